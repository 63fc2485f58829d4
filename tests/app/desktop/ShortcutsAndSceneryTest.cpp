// In-process parts of the desktop front end that need no window: the keyboard shortcuts work
// the HUD through the pointer path, and the procedural scenery follows the scene's track.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/desktop/KeyboardShortcuts.h"
#include "app/desktop/Scenery.h"
#include "app/headless/Sim.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/frontend/MultipleCamera.h"
#include "game/route/MainGamePlay.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SplineInterpolator.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/Registry.h"
#include "scenes/builders/Sounds.h"
#include "support/GameStatics.h"

namespace {

using app::Shortcut;

// Loads the test track into a new engine for each test and runs one frame. A test sends keys
// through keys_, then calls step() so that the engine handles the resulting pointer input; keys_
// remembers a held key between calls.
class TestTrack : public ::testing::Test {
 protected:
  TestTrack() : engine_(config()) {
    // Statics outlive an engine, so whatever an earlier test in the same process left in them is
    // cleared before the scene loads.
    game::MainGamePlay::resetStatics();
    game::GameManagerAD::resetStatics();
    game::SplineInterpolator::resetStatics();
    scenes::registerAll();
    engine_.scenes().loadNow("test-track");
    step();
  }
  static vm::EngineConfig config() {
    vm::EngineConfig c;
    // The process id keeps test processes running side by side out of each other's data.
    c.dataDir = std::filesystem::temp_directory_path() /
                ("veldmark-shortcuts-" + std::to_string(::getpid()));
    return c;
  }
  void step() { engine_.step(1.0f / 60); }
  // Null means either that no object has this name or that it lacks the component.
  template <class T>
  T* on(const char* name) {
    vm::GameObject* o = engine_.world().find(name);
    return o ? o->getComponent<T>() : nullptr;
  }

  vm::Engine engine_;
  app::KeyboardShortcuts keys_;
};

TEST_F(TestTrack, ThrottleKeysStepTheSliderWithinItsRange) {
  auto* throttle = on<vm::Slider>(scenes::names::kThrottle);
  ASSERT_NE(throttle, nullptr);
  for (int i = 0; i < 3; ++i) {
    // The first call is a fresh press and the next two are auto-repeats, which must step the
    // slider as well: three steps of 0.1 reach 0.3.
    keys_.keyDown(engine_, Shortcut::ThrottleUp, i > 0);
    step();
  }
  EXPECT_FLOAT_EQ(throttle->value(), 0.3f);
  keys_.keyDown(engine_, Shortcut::ThrottleDown, false);
  step();
  EXPECT_FLOAT_EQ(throttle->value(), 0.2f);
  // From 0.2 the bottom is reached after two steps; the other three repeats push against the end
  // and must not go past it.
  for (int i = 0; i < 5; ++i) {
    keys_.keyDown(engine_, Shortcut::ThrottleDown, true);
    step();
  }
  EXPECT_FLOAT_EQ(throttle->value(), throttle->minValue);
  // A key step must not leave the slider grabbed once it is done.
  EXPECT_FALSE(throttle->isPressed());
}

TEST_F(TestTrack, SpaceHoldsTheStopButtonUntilReleased) {
  auto* stop = on<vm::Button>(scenes::names::kStopButton);
  ASSERT_NE(stop, nullptr);
  keys_.keyDown(engine_, Shortcut::Brake, false);
  step();
  EXPECT_TRUE(stop->isPressed());
  // The game's own flag must follow the widget, which shows that the press went through the
  // button's handlers.
  EXPECT_TRUE(game::GameManagerAD::isStopBtnPressed);
  EXPECT_TRUE(keys_.holdsPointer());
  // Auto-repeat and other keys while it is held change nothing.
  keys_.keyDown(engine_, Shortcut::Brake, true);
  // Space already holds the pointer, so the camera key is dropped and the view index stays 0. With
  // the pointer free, the same key moves it to 1, as the next test shows.
  keys_.keyDown(engine_, Shortcut::Camera, false);
  step();
  EXPECT_TRUE(stop->isPressed());
  EXPECT_EQ(on<game::MultipleCamera>(scenes::names::kCameraViews)->i, 0);
  // Only the release of the holding key frees the pointer, and the button sees it in the following
  // step.
  keys_.keyUp(engine_, Shortcut::Brake);
  step();
  EXPECT_FALSE(stop->isPressed());
  EXPECT_FALSE(keys_.holdsPointer());
}

TEST_F(TestTrack, TapKeysPressTheNamedButtonAndMissingOnesDoNothing) {
  keys_.keyDown(engine_, Shortcut::Camera, false);
  step();
  EXPECT_EQ(on<game::MultipleCamera>(scenes::names::kCameraViews)->i, 1);
  // The test track has no horn, doors, lever or pause button.
  for (Shortcut s : {Shortcut::Horn, Shortcut::DoorOpen, Shortcut::DoorClose, Shortcut::Pause,
                     Shortcut::LeverLeft, Shortcut::LeverRight}) {
    keys_.keyDown(engine_, s, false);
    EXPECT_FALSE(keys_.holdsPointer());
    // The input frame is opened and closed by hand instead of through step(), so that the event
    // list can be inspected in between. A key without a widget must leave it empty.
    engine_.input().beginFrame();
    EXPECT_TRUE(engine_.input().events().empty()) << int(s);
    engine_.input().endFrame();
  }
}

// H holds the horn as a finger on its button does: sounding from the key's press to its
// release (a press and release in one frame would never be heard).
TEST(L1Keys, HSoundsTheHornUntilTheKeyIsLetGo) {
  // This test runs outside the fixture, so it resets the game's statics itself, before the engine
  // exists and again at the end.
  vmtest::resetGameStatics();
  vm::Engine engine;
  scenes::registerAll();
  engine.scenes().loadNow("L1");
  for (int i = 0; i < 18 * 60; ++i) engine.step(1.0f / 60);  // past the opening show
  vm::AudioSource* horn = scenes::soundSource(engine.world(), "horn");
  ASSERT_NE(horn, nullptr);
  app::KeyboardShortcuts keys;
  keys.keyDown(engine, Shortcut::Horn, false);
  // Thirty frames are half a second, and the check below asks for more than 0.4 s of playback. If
  // a repeat restarted the sound, its time would fall back towards 0 and fail that check.
  for (int i = 0; i < 30; ++i) {
    engine.step(1.0f / 60);
    keys.keyDown(engine, Shortcut::Horn, true);  // the key's auto-repeat
  }
  EXPECT_TRUE(horn->isPlaying());
  EXPECT_GT(horn->time, 0.4f);
  keys.keyUp(engine, Shortcut::Horn);
  engine.step(1.0f / 60);
  EXPECT_FALSE(horn->isPlaying());
  EXPECT_FALSE(keys.holdsPointer());
  vmtest::resetGameStatics();
}

TEST_F(TestTrack, SceneryLaysTrackAlongTheMarkersAndPutsATrainOnTheRig) {
  const app::Scenery s = app::buildScenery(engine_.world());
  int trains = 0;
  // Starts inside out, so the first track piece sets both corners. If no piece were named Track,
  // the bounds would stay inverted and the checks on the line's points would fail.
  vm::Bounds all{vm::Vec3{1e9f}, vm::Vec3{-1e9f}};
  for (const auto& p : s.pieces) {
    // One material for each submesh, in every piece.
    ASSERT_EQ(p.materials.size(), p.mesh->subMeshCount());
    trains += p.followsRig;
    // The train is counted but kept out of the bounds, which are to cover the laid track alone.
    if (p.followsRig || p.mesh->name != "Track") continue;
    all.min = glm::min(all.min, p.mesh->bounds.min);
    all.max = glm::max(all.max, p.mesh->bounds.max);
  }
  EXPECT_EQ(trains, 1);
  // The loop's line lies within the laid track, which stays at rail height and below.
  const auto lines = app::trackLines(engine_.world());
  // Must be fatal, since lines.front() below needs a line to exist.
  ASSERT_EQ(lines.size(), 1u);
  for (const vm::Vec3& p : lines.front()) {
    EXPECT_GE(p.x, all.min.x);
    EXPECT_LE(p.x, all.max.x);
    EXPECT_GE(p.z, all.min.z);
    EXPECT_LE(p.z, all.max.z);
  }
  EXPECT_LE(all.max.y, 0.01f);

  // A rig with a model of its own gets no second train.
  vm::GameObject* rig = engine_.world().find(scenes::names::kTrainCamera);
  // The body is a child of the rig, which is how the scenery can tell that the rig has a model
  // already.
  vm::GameObject& body = engine_.world().create("Body", &rig->transform());
  body.addComponent<vm::MeshRenderer>(std::make_shared<const vm::Mesh>(vm::Mesh::box({3, 4, 20})),
                                      vm::Material::make("Body"));
  int after = 0;
  // The loop binds to a member of the temporary Scenery, which keeps the whole temporary alive
  // until the loop ends.
  for (const auto& p : app::buildScenery(engine_.world()).pieces) after += p.followsRig;
  EXPECT_EQ(after, 0);
}

TEST_F(TestTrack, TrackTheSceneLaysItselfIsNotLaidAgain) {
  // Builds the scenery anew on each call, so the count reflects the slab present at that moment.
  auto pieces = [&](const char* name) {
    int n = 0;
    for (const auto& p : app::buildScenery(engine_.world()).pieces) n += p.mesh->name == name;
    return n;
  };
  ASSERT_GT(pieces("Track"), 0);
  // A slab under the rails, over all of the loop or over its left half only.
  vm::Bounds loop{vm::Vec3{1e9f}, vm::Vec3{-1e9f}};
  const auto lines = app::trackLines(engine_.world());
  for (const vm::Vec3& p : lines.front()) {
    loop.min = glm::min(loop.min, p);
    loop.max = glm::max(loop.max, p);
  }
  // The loop must be nearly level, because one flat slab at a single height has to lie along all
  // of it.
  ASSERT_LT(loop.max.y - loop.min.y, 0.1f);
  struct Case {
    float coverage;
    bool laid;
  };
  // Half coverage must still get the track laid; only a slab along the whole loop stands in for
  // it.
  for (const Case c : {Case{0.5f, true}, Case{1.0f, false}}) {
    SCOPED_TRACE(c.coverage);
    // The 20 added is a margin of 10 on each side. For a loop 100 wide, full coverage gives 120
    // and half gives 60.
    const vm::Vec3 size{(loop.size().x + 20) * c.coverage, 0.3f, loop.size().z + 20};
    vm::GameObject& slab = engine_.world().create("Ballast");
    // The slab's left edge stays 10 outside the loop in both cases. With a width of 60 it ends 50
    // into a loop 100 wide, so the right half lies bare.
    slab.transform().setPosition({loop.min.x - 10 + size.x / 2, loop.max.y, loop.center().z});
    slab.addComponent<vm::MeshRenderer>(std::make_shared<const vm::Mesh>(vm::Mesh::box(size)),
                                        vm::Material::make("Ballast"));
    EXPECT_EQ(pieces("Track") > 0, c.laid);
    // The slab replaces track only; the ground is still built, once.
    EXPECT_EQ(pieces("Ground"), 1);
    // A slab left behind would also lie under the next case's loop and blur what that case
    // measures.
    engine_.world().destroy(slab);
    step();
  }
}

// The counterpart of the test track: this level brings its own track, so the scenery must add
// none.
TEST(LevelScenery, LevelsLayTheirOwnTrackAndGetNoSecondOne) {
  scenes::registerAll();
  vm::EngineConfig config;
  config.dataDir = std::filesystem::temp_directory_path() /
                   ("veldmark-level-scenery-" + std::to_string(::getpid()));
  vm::Engine engine(config);
  engine.scenes().loadNow(app::levelSceneName(1));
  engine.step(1.0f / 60);
  const app::Scenery s = app::buildScenery(engine.world());
  // Without this, a scenery with no pieces at all would pass the loop below.
  ASSERT_FALSE(s.pieces.empty());
  for (const auto& p : s.pieces) EXPECT_NE(p.mesh->name, "Track");
}

}  // namespace
