// The opening show with parts of its scene missing: a step whose object is missing does
// nothing, and the rest of the show still runs and hands over at the green signal.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "game/frontend/ButtonsFlags.h"
#include "game/speed/StartCameraAnim.h"
#include "support/GameStatics.h"

namespace {

constexpr float kFrame = 1.0f / 60;

TEST(OpeningShowParts, MissingObjectsSkipTheirStepsAndTheShowStillHandsOver) {
  vmtest::resetGameStatics();
  vm::Engine engine;
  vm::World& w = engine.world();
  w.beginBuild();
  // A camera with no shots and no driver's view to glide to, a throttle with no place to rise
  // to; beside it a show with nothing at all.
  vm::GameObject& cam = w.create("DriverCamera");
  const vm::Vec3 camAt{1, 2, 3};
  cam.transform().setPosition(camAt);
  cam.transform().setEulerAngles({0, 90, 0});
  const vm::Quat camTurn = cam.transform().rotation();
  vm::GameObject& bar = w.create("Throttle");
  bar.transform().setPosition({5, 0, 0});
  auto& throttle = bar.addComponent<vm::Slider>();
  auto& show = w.create("Show").addComponent<game::StartCameraAnim>();
  show.MainCam = &cam;
  show.slider = &throttle;
  w.create("EmptyShow").addComponent<game::StartCameraAnim>();
  w.activate();
  ASSERT_TRUE(game::ButtonsFlags::isCamCountAnim);

  engine.step(kFrame);
  EXPECT_FALSE(throttle.interactable);
  while (engine.time().time < 17.5 - kFrame) {
    engine.step(kFrame);
    ASSERT_TRUE(game::ButtonsFlags::isCamCountAnim) << engine.time().time;
  }
  EXPECT_TRUE(game::StartCameraAnim::camAnimlerp);  // the glide runs, with nothing to move
  EXPECT_TRUE(show.AccBarUp);
  for (int i = 0; i < 3; ++i) engine.step(kFrame);

  EXPECT_FALSE(game::ButtonsFlags::isCamCountAnim);
  EXPECT_FALSE(game::StartCameraAnim::camAnimlerp);
  EXPECT_FALSE(show.AccBarUp);
  EXPECT_TRUE(throttle.interactable);
  EXPECT_EQ(camAt, cam.transform().position());
  EXPECT_GT(std::abs(glm::dot(camTurn, cam.transform().rotation())), 1 - 1e-6f);
  EXPECT_EQ(vm::Vec3(5, 0, 0), bar.transform().position());
  vmtest::resetGameStatics();
}

}  // namespace
