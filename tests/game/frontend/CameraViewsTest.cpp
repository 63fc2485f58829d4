/*
 * Checks the angle helpers of the free-look camera, the button that moves the camera from view to
 * view, and a material that scrolls with game time. The scenes are built by hand: objects and
 * their references are set up between beginBuild and activate, and frames are stepped after that.
 * The view tests share a fixture whose camera carries the free-look component, because a switch of
 * view also turns that component on or off. They depend on static route state, which the fixture
 * resets before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "game/frontend/MoveCamera.h"
#include "game/frontend/MultipleCamera.h"
#include "game/frontend/Ofset.h"
#include "game/route/MainGamePlay.h"
#include "support/VecExpect.h"

namespace {

using game::MainGamePlay;
using game::MoveCamera;
using game::MultipleCamera;

// Same orientation, whatever the sign of the quaternion.
void expectSameRotation(const vm::Quat& expected, const vm::Quat& actual) {
  // The dot product of two unit quaternions is the cosine of half the angle between them, and q
  // and -q are the same rotation, so both 1 and -1 count as equal.
  EXPECT_NEAR(1.0f, std::abs(glm::dot(expected, actual)), 1e-5f);
}

struct ClampCase {
  float angle, min, max, expected;
};

TEST(MoveCameraAngles, ClampAngleTakesAnglesAsSignedDegrees) {
  // Angle and bounds are all brought to signed degrees before the comparison: 200 becomes -160 and
  // stops at -45, and a low bound of 315 becomes -45, which lets 30 through.
  const ClampCase cases[] = {
      {350, -45, 45, -10},  {200, -45, 45, -45}, {60, -45, 45, 45},   {10, -45, 45, 10},
      {-370, -45, 45, -10}, {725, -45, 45, 5},   {315, -45, 45, -45}, {30, 315, 45, 30},
      {0, 45, -45, 45},  // a range upside down: the low bound is tested first
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(c.expected, MoveCamera::ClampAngle(c.angle, c.min, c.max))
        << "ClampAngle(" << c.angle << ", " << c.min << ", " << c.max << ")";
  EXPECT_FLOAT_EQ(350, MoveCamera::NormalizeAngle(-10));
  // A full turn stays 360 and does not become 0, while 730 loses two turns and gives 10.
  EXPECT_FLOAT_EQ(360, MoveCamera::NormalizeAngle(360));
  EXPECT_FLOAT_EQ(10, MoveCamera::NormalizeAngle(730));
}

class MultipleCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainGamePlay::resetStatics();
    vm::World& w = engine.world();
    w.beginBuild();
    cam = &w.create("Main Camera");
    look = &cam->addComponent<MoveCamera>();
    for (int k = 0; k < 5; ++k) {
      vm::GameObject& m = w.create("View" + std::to_string(k));
      m.transform().setPosition({10.0f * k, 2, -5});
      // Position and yaw differ for each marker, so a camera placed at the wrong one fails the
      // comparison.
      m.transform().setRotation(vm::math::euler(20, 40.0f * k, 0));
      markers.push_back(&m);
    }
    front = &w.create("CamFront");
    front->transform().setPosition({0, 3, 40});
    views = &w.create("Views").addComponent<MultipleCamera>();
    views->Cam = cam;
    views->NewCameraPosition = markers;
    views->CamFront = front;
    w.activate();
    engine.step(1.0f / 60);
  }
  void TearDown() override { MainGamePlay::resetStatics(); }

  vm::Engine engine;
  vm::GameObject* cam = nullptr;
  MoveCamera* look = nullptr;
  std::vector<vm::GameObject*> markers;
  vm::GameObject* front = nullptr;
  MultipleCamera* views = nullptr;
};

TEST_F(MultipleCameraTest, PressesVisitTheViewsAfterTheFirstInTurn) {
  EXPECT_EQ(0, views->i);
  EXPECT_EQ(4, views->Max);
  // Five markers give a highest index of 4, and the press after it goes to 1: view 0 is where the
  // camera starts and is not visited again.
  for (int expected : {1, 2, 3, 4, 1, 2}) {
    // Switched off by hand before each press, so finding it on afterwards shows that the press did
    // it.
    look->enabled = false;
    views->SwitchCamera();
    ASSERT_EQ(expected, views->i);
    expectVec(markers[expected]->transform().position(), cam->transform().position());
    if (expected == 3) {
      expectSameRotation(vm::math::kIdentity, cam->transform().localRotation());
    } else {
      // The marker rotation's components taken as degrees.
      vm::Quat q = markers[expected]->transform().rotation();
      // The components lie between -1 and 1, so the camera turns by less than a degree on each
      // axis: for View1 about 0.16 and 0.34, not the marker's 20 and 40.
      expectSameRotation(vm::math::euler(q.x, q.y, q.z), cam->transform().localRotation());
    }
    EXPECT_TRUE(look->enabled) << "view " << expected;
  }
}

TEST_F(MultipleCameraTest, UndergroundTheFrontViewLooksBackWithoutFreeLook) {
  MainGamePlay::isUnderground = true;
  views->SwitchCamera();
  views->SwitchCamera();
  EXPECT_TRUE(look->enabled);

  views->SwitchCamera();
  EXPECT_EQ(3, views->i);
  // Underground, view 3 takes its place from the front object and not from its own marker.
  expectVec(front->transform().position(), cam->transform().position());
  expectSameRotation(vm::math::euler(0, 180, 0), cam->transform().localRotation());
  EXPECT_FALSE(look->enabled);
  // A further frame shows that nothing in the update turns free look back on.
  engine.step(1.0f / 60);
  EXPECT_FALSE(look->enabled);

  views->SwitchCamera();
  EXPECT_EQ(4, views->i);
  expectVec(markers[4]->transform().position(), cam->transform().position());
  EXPECT_TRUE(look->enabled);
}

TEST(Ofset, ScrollsItsOwnMaterialWithGameTime) {
  vm::Engine engine;
  vm::World& w = engine.world();
  w.beginBuild();
  auto shared = vm::Material::make("Screen");
  vm::GameObject& screen = w.create("Screen");
  auto& rend = screen.addComponent<vm::MeshRenderer>(nullptr, shared);
  auto& scroll = screen.addComponent<game::Ofset>();
  scroll.scrollSpeed = 0.25f;
  w.activate();

  vm::Time::setTimeScale(0.5f);
  // Forty frames of 0.1 s are 4 s of real time, or 2 s at half speed, which at 0.25 per second
  // moves the offset by 0.5.
  for (int k = 0; k < 40; ++k) engine.step(0.1f);

  // The test never assigns this field, so the component must have found the renderer on its own
  // object.
  EXPECT_EQ(&rend, scroll.rend);
  EXPECT_NEAR(2.0f * 0.25f, rend.material->mainTextureOffset.x, 1e-5f);  // 2 s of game time
  EXPECT_FLOAT_EQ(0, rend.material->mainTextureOffset.y);
  EXPECT_FLOAT_EQ(0, shared->mainTextureOffset.x);  // the shared material stays still
}

}  // namespace
