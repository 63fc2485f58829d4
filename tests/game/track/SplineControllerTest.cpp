// Markers under a root become the interpolator's nodes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "game/track/GameManagerAD.h"
#include "game/track/MarkerOrder.h"
#include "game/track/SplineController.h"
#include "game/track/SplineInterpolator.h"
#include "game/track/TrackFixture.h"
#include "support/VecExpect.h"

namespace {

using game::eOrientationMode;
using game::SplineController;
using game::SplineError;
using game::SplineInterpolator;
using vm::Vec3;

// A root "Track" with named markers, and a rig with an interpolator (no throttle: the tests
// set the speed fraction directly) and a controller, configured before the scene wakes.
class ControllerScene {
 public:
  // The world is left in its build phase, and run() activates it, so a test can still change
  // AutoClose, AutoStart or a marker in between. The statics are reset first because the motion
  // classes keep state in static members, which outlive any one engine.
  explicit ControllerScene(const std::vector<std::pair<std::string, Vec3>>& markers) {
    trackfixture::resetMotionStatics();
    vm::World& w = engine.world();
    w.beginBuild();
    root = &w.create("Track");
    for (const auto& [name, pos] : markers) {
      vm::GameObject& m = w.create(name, &root->transform());
      m.transform().setPosition(pos);
    }
    vm::GameObject& rig = w.create("TrainCamera");
    interp = &rig.addComponent<SplineInterpolator>();
    ctl = &rig.addComponent<SplineController>();
    ctl->SplineRoot = root;
  }
  // Several tests leave newSliderValue at 1; without this reset the next test would begin with the
  // train at speed.
  ~ControllerScene() { trackfixture::resetMotionStatics(); }

  // The result of find is dereferenced unchecked, so the name must be one of the markers given to
  // the constructor. Inactive markers are found too.
  vm::GameObject& at(const std::string& name) { return root->transform().find(name)->gameObject(); }
  // Wakes the scene and takes one step, in which the controller's start runs. The speed fraction
  // is still 0 then, so path time stays at 0.
  void run() {
    engine.world().activate();
    engine.step(0.25f);
  }
  std::vector<std::string> order() const {
    std::vector<std::string> names;
    for (vm::GameObject* m : ctl->mTransforms) names.push_back(m->name());
    return names;
  }
  // Once the interpolator has started, the list includes the outer nodes, which repeat the time of
  // their neighbour at either end.
  std::vector<float> nodeTimes() const {
    std::vector<float> times;
    for (const auto& n : interp->mNodes) times.push_back(n->Time);
    return times;
  }

  vm::Engine engine;
  vm::GameObject* root = nullptr;
  SplineInterpolator* interp = nullptr;
  SplineController* ctl = nullptr;
};

// The legs differ in length: 10, about 14.1, 14.1 and 18.0, then 5 from P4 back to P0. Equal node
// times therefore show that time is divided by the number of legs, not by distance.
const std::vector<std::pair<std::string, Vec3>> kFive = {{"P0", {0, 0, 0}},
                                                         {"P1", {10, 0, 0}},
                                                         {"P2", {20, 0, 10}},
                                                         {"P3", {10, 0, 20}},
                                                         {"P4", {0, 0, 5}}};

TEST(SplineController, MarkersAreFollowedInTextOrder) {
  ControllerScene s(
      {{"P1", {1, 0, 0}}, {"P2", {2, 0, 0}}, {"P10", {10, 0, 0}}, {"p15", {15, 0, 0}}});
  s.ctl->AutoClose = false;
  s.run();
  // Not numeric, and case is looked at last: by character code "p15" would come after "P2".
  EXPECT_EQ((std::vector<std::string>{"P1", "P10", "p15", "P2"}), s.order());
  // Four markers and one outer node at each end make six, so the markers sit at indices 1 to 4.
  ASSERT_EQ(6u, s.interp->mNodes.size());
  expectVec({1, 0, 0}, s.interp->mNodes[1]->Point);
  expectVec({10, 0, 0}, s.interp->mNodes[2]->Point);
  expectVec({15, 0, 0}, s.interp->mNodes[3]->Point);
  expectVec({2, 0, 0}, s.interp->mNodes[4]->Point);
}

TEST(SplineController, MarkerNamesCompareAsTextNotByCharacterCode) {
  struct Case {
    const char* before;
    const char* after;
  };
  // Case decides only between names that are otherwise equal: "ab" precedes "AB", but "AB"
  // precedes "abc" because the shorter text wins first. Underscore and space sort before digits,
  // and the non-ASCII name sorts after "Z".
  const Case cases[] = {
      {"P1", "P10"}, {"P10", "P2"}, {"a1", "B2"},        {"b", "B"},    {"ab", "AB"},
      {"AB", "abc"}, {"P_1", "P1"}, {"Mark 2", "Mark2"}, {"M09", "m1"}, {"Z", "\xc3\xa9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " < " + c.after);
    EXPECT_TRUE(game::markerNameLess(c.before, c.after));
    EXPECT_FALSE(game::markerNameLess(c.after, c.before));
  }
  // A name is not less than itself, as the strict ordering of a standard sort requires.
  EXPECT_FALSE(game::markerNameLess("P1", "P1"));
}

// Five markers on an open track have four legs, so a duration of 10 gives steps of 10 / 4 = 2.5.
TEST(SplineController, OpenTrackSpansTheDurationAndEndsOnTheLastMarker) {
  ControllerScene s(kFive);
  s.ctl->AutoClose = false;
  s.run();
  EXPECT_EQ((std::vector<float>{0, 0, 2.5f, 5, 7.5f, 10, 10}), s.nodeTimes());
  EXPECT_EQ("Once", s.interp->mState);
  EXPECT_TRUE(s.interp->mRotations);

  // The remembered speed and the last reading must both be 1, or the speed would still be blending
  // towards its target. At 1, path time advances by the frame time, and 40 steps of 0.25 s cover
  // the whole 10 s.
  s.interp->lastSliderValue = 1;
  SplineInterpolator::newSliderValue = 1;
  for (int k = 0; k < 40; ++k) s.engine.step(0.25f);
  EXPECT_EQ("Stopped", s.interp->mState);
  EXPECT_EQ(10, s.interp->mCurrentTime);
  expectVec({0, 0, 5}, s.interp->transform().position());
}

// Closing the track adds a fifth leg, so the step is 10 / 5 = 2. The eight nodes are five markers,
// the joining point and two outer nodes. P0 to P4 points along +z and the first leg is 10 long,
// giving (0, 0, 10); the closing leg is 5 long, giving (5, 0, 0).
TEST(SplineController, ClosedTrackAddsTheJoiningPointAndBothOuterNodes) {
  ControllerScene s(kFive);
  s.run();
  EXPECT_EQ((std::vector<float>{0, 0, 2, 4, 6, 8, 10, 10}), s.nodeTimes());
  const auto& n = s.interp->mNodes;
  ASSERT_EQ(8u, n.size());
  // First outer node: from P0 toward the last marker, by the length of the first leg.
  expectVec({0, 0, 10}, n[0]->Point);
  for (size_t k = 0; k < 5; ++k) expectVec(kFive[k].second, n[k + 1]->Point);
  expectVec({0, 0, 0}, n[6]->Point);  // the joining point is P0 again
  // Last outer node: from P0 along the first leg, by the length of the closing leg.
  expectVec({5, 0, 0}, n[7]->Point);
}

TEST(SplineController, TangentNodesFaceTheNextMarker) {
  for (bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "closed" : "open");
    ControllerScene s(kFive);
    s.at("P4").transform().setRotation(vm::math::euler(0, 30, 0));
    s.ctl->OrientationMode = eOrientationMode::TANGENT;
    s.ctl->AutoClose = closed;
    s.ctl->AutoStart = false;
    s.run();
    // With AutoStart off the nodes are filled in here without starting the interpolator. An open
    // list has no outer node in front at this stage, unlike the started lists above, so its
    // markers begin at index 0.
    s.ctl->SetupSplineInterpolator(*s.interp, s.ctl->mTransforms);
    const size_t first = closed ? 1 : 0;  // the closed list starts with its outer node
    for (size_t c = 0; c < 5; ++c) {
      const vm::Quat rot = s.interp->mNodes[first + c]->Rot;
      // Every marker but the last looks along its outgoing leg. The last one looks at P0 on a
      // closed track, here (0, 0, -1), and keeps its own rotation of 30 degrees on an open one,
      // having no next marker.
      Vec3 expected;
      if (c < 4)
        expected = glm::normalize(kFive[c + 1].second - kFive[c].second);
      else if (closed)
        expected = glm::normalize(kFive[0].second - kFive[4].second);
      else
        expected = vm::math::euler(0, 30, 0) * vm::math::kForward;
      expectVec(expected, rot * vm::math::kForward);
      // All markers lie at height 0, so facing along a leg must not tilt the up direction.
      expectVec({0, 1, 0}, rot * vm::math::kUp);
    }
  }
}

TEST(SplineController, NodeRotationsAreTheMarkersOwn) {
  ControllerScene s(kFive);
  s.at("P2").transform().setRotation(vm::math::euler(10, 20, 30));
  s.ctl->AutoClose = false;
  s.ctl->AutoStart = false;
  s.run();
  s.ctl->SetupSplineInterpolator(*s.interp, s.ctl->mTransforms);
  const vm::Quat q = s.interp->mNodes[2]->Rot;
  // q and -q are the same rotation, so the absolute dot product is compared with 1 instead of the
  // components.
  EXPECT_NEAR(1, std::abs(glm::dot(vm::math::euler(10, 20, 30), q)), 1e-6f);
}

// Leaving out P2 gives four markers and three legs, hence steps of 10 / 3. Hiding switches off
// each marker itself as well as the root, which is why activeSelf is checked and not
// activeInHierarchy.
TEST(SplineController, InactiveMarkersAreNotTrackAndMarkersAreHidden) {
  ControllerScene s(kFive);
  s.at("P2").setActive(false);
  s.ctl->AutoClose = false;
  s.run();
  EXPECT_EQ((std::vector<std::string>{"P0", "P1", "P3", "P4"}), s.order());
  EXPECT_EQ((std::vector<float>{0, 0, 10.0f / 3, 20.0f / 3, 10, 10}), s.nodeTimes());
  EXPECT_FALSE(s.root->activeSelf());
  for (const char* name : {"P0", "P1", "P2", "P3", "P4"}) EXPECT_FALSE(s.at(name).activeSelf());
}

// Markers are still collected with AutoStart off; the interpolator just receives no nodes until
// FollowSpline is called.
TEST(SplineController, SwitchesLeaveTheMarkersAndTheInterpolatorAlone) {
  ControllerScene s(kFive);
  s.ctl->HideOnExecute = false;
  s.ctl->AutoStart = false;
  s.run();
  EXPECT_TRUE(s.root->activeInHierarchy());
  EXPECT_TRUE(s.at("P3").activeInHierarchy());
  EXPECT_EQ(5u, s.ctl->mTransforms.size());
  EXPECT_EQ("Reset", s.interp->mState);
  EXPECT_TRUE(s.interp->mNodes.empty());

  // Following again restarts from path time 0.
  s.ctl->FollowSpline();
  s.interp->lastSliderValue = 1;
  SplineInterpolator::newSliderValue = 1;
  for (int k = 0; k < 6; ++k) s.engine.step(0.25f);
  // Six steps of 0.25 s are exact in binary floating point, so 1.5 can be compared without a
  // tolerance. A time above 0 is needed to show that the second FollowSpline rewinds.
  ASSERT_EQ(1.5f, s.interp->mCurrentTime);
  s.ctl->FollowSpline();
  EXPECT_EQ(0, s.interp->mCurrentTime);
  EXPECT_EQ("Once", s.interp->mState);
}

// Hiding goes through SplineRoot as well, so the marker root stays active although HideOnExecute
// keeps its default.
TEST(SplineController, WithoutARootNothingStarts) {
  ControllerScene s(kFive);
  s.ctl->SplineRoot = nullptr;
  s.run();
  EXPECT_FALSE(s.ctl->GetTransforms().has_value());
  EXPECT_TRUE(s.ctl->mTransforms.empty());
  EXPECT_EQ("Reset", s.interp->mState);
  EXPECT_TRUE(s.root->activeSelf());
}

TEST(SplineController, ASingleOpenMarkerIsRefusedByTheInterpolator) {
  ControllerScene s({{"P0", {0, 0, 0}}});
  s.ctl->AutoClose = false;
  // The error has to reach the test: from a start run by the engine it would be caught and logged,
  // as the next test shows.
  s.ctl->AutoStart = false;
  s.run();
  try {
    s.ctl->FollowSpline();
    ADD_FAILURE() << "no error";
  } catch (const SplineError& e) {
    EXPECT_STREQ("Invalid number of points", e.what());
  }
}

TEST(SplineController, ARefusalAtStartEndsOnlyThatStartWithOneLogLine) {
  // The log is static, so lines from earlier tests are cleared before the exact comparison below,
  // and this test's line is cleared after it.
  vm::Debug::resetStatics();
  vm::Debug::setEcho(false);
  {
    ControllerScene s({{"P0", {0, 0, 0}}});
    s.ctl->AutoClose = false;
    s.run();  // the engine calls start, which follows the spline
    s.engine.step(0.25f);
    // The second step still counts, so the failed start did not stop the engine.
    EXPECT_EQ(s.engine.time().frameCount, 2);
  }
  EXPECT_EQ(vm::Debug::lines(),
            (std::vector<std::string>{"SplineController on \"TrainCamera\" failed "
                                      "in start: Invalid number of points"}));
  vm::Debug::resetStatics();
}

}  // namespace
