// The free-look drag, through the engine's input.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "game/frontend/MoveCamera.h"

namespace {

using game::MoveCamera;
using vm::Vec2;
using vm::Vec3;

class FreeLook : public ::testing::Test {
 protected:
  void SetUp() override {
    vm::World& w = engine.world();
    w.beginBuild();
    view = &w.create("Main Camera");
    view->transform().setPosition({3, 2, 1});
    look = &view->addComponent<MoveCamera>();
    body = &w.create("CabView");
    look->cam = body;
    w.activate();
    step();
  }
  void step(int frames = 1) {
    for (int k = 0; k < frames; ++k) engine.step(1.0f / 60);
  }
  vm::InputState& input() { return engine.input(); }
  Vec3 angles() const { return view->transform().eulerAngles(); }

  vm::Engine engine;  // 1280 x 720
  vm::GameObject* view = nullptr;
  vm::GameObject* body = nullptr;
  MoveCamera* look = nullptr;
  const Vec2 centre{640, 360};
};

TEST_F(FreeLook, HoldingAwayFromTheTouchDownKeepsTurning) {
  EXPECT_FLOAT_EQ(4, look->sensitivity);
  input().pointerDown(centre);
  step();
  EXPECT_TRUE(look->isRotating);
  EXPECT_EQ(Vec3(640, 360, 0), look->mouseOrigin);

  // A tenth of the screen width to the right: 0.4 degrees of yaw every frame.
  input().pointerMove(centre + Vec2{128, 0});
  step(10);
  EXPECT_NEAR(4, angles().y, 1e-3f);
  EXPECT_NEAR(0, glm::length(view->transform().position() - Vec3{3, 2, 1}), 1e-5f);

  // Lifting the finger ends the drag.
  input().pointerUp(centre + Vec2{128, 0});
  step(5);
  EXPECT_FALSE(look->isRotating);
  EXPECT_NEAR(4, angles().y, 1e-3f);
}

TEST_F(FreeLook, DraggingUpPitchesAboutTheViewsOwnRight) {
  input().pointerDown(centre);
  step();
  input().pointerMove(centre + Vec2{0, 72});  // a tenth of the height up
  step(5);
  // -(0.1 x 4) degrees per frame about the right axis: the view tilts up.
  EXPECT_NEAR(360 - 2, angles().x, 1e-3f);
  EXPECT_NEAR(0, vm::math::wrapAngle(angles().y + 180) - 180, 1e-3f);
}

struct BodyCase {
  Vec3 before;  // local Euler angles of the cab view
  float yaw;    // after one drag frame (pitch and roll zeroed)
};

TEST_F(FreeLook, TheCabViewKeepsOnlyItsYawWithin45Degrees) {
  const BodyCase cases[] = {
      {{20, 60, 5}, 45}, {{0, 350, 0}, -10}, {{10, 200, 30}, -45}, {{0, 30, 0}, 30}};
  input().pointerDown(centre);
  step();
  for (const auto& c : cases) {
    body->transform().setLocalEulerAngles(c.before);
    step();
    EXPECT_NEAR(1,
                std::abs(glm::dot(vm::math::euler(0, c.yaw, 0), body->transform().localRotation())),
                1e-6f)
        << c.before.x << " " << c.before.y << " " << c.before.z;
  }
}

TEST_F(FreeLook, ADragStartedWhileOffDoesNotTurnUntilTheNextTouch) {
  look->enabled = false;
  input().pointerDown(centre);
  step();
  look->enabled = true;
  input().pointerMove(centre + Vec2{128, 0});
  step(10);
  EXPECT_FALSE(look->isRotating);
  EXPECT_NEAR(0, angles().y, 1e-4f);

  input().pointerUp(centre);
  step();
  input().pointerDown(centre);
  step();
  input().pointerMove(centre + Vec2{128, 0});
  step(10);
  EXPECT_NEAR(4, angles().y, 1e-3f);
}

TEST_F(FreeLook, SwitchedOffItDoesNothing) {
  input().pointerDown(centre);
  step();
  look->enabled = false;
  input().pointerMove(centre + Vec2{128, 0});
  step(10);
  EXPECT_NEAR(0, angles().y, 1e-4f);
  EXPECT_TRUE(look->isRotating);  // untouched while off
}

}  // namespace
