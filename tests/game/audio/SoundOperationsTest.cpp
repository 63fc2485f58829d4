#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SoundFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace soundfixture;
using game::SoundController;

namespace {

// The list index of the one clip `heard` says was played.
int playedIndex(const Lines& heard, const std::string& list) {
  if (heard.size() != 1 || heard[0].rfind(list, 0) != 0) return -1;
  return std::stoi(heard[0].substr(list.size()));
}

}  // namespace

// Each drawing operation plays exactly one clip of its own list, every clip can come up, and
// the two that remember their draw store the index of the clip played.
TEST(SoundOperations, RandomClipsAreDrawnFromTheWholeListAndStored) {
  struct Op {
    void (SoundController::*play)();
    const char* list;
    int* stored;
  };
  const Op kOps[] = {
      {&SoundController::standAwaySounds, "standAway", nullptr},
      {&SoundController::plzStandAwaySounds, "plzStandAway", nullptr},
      {&SoundController::MindGapRand, "MindGap", &SoundController::MindGapIndex},
      {&SoundController::TimeUPSounds, "TimeupSounds", &SoundController::TimeupIndex},
      {&SoundController::LevelCompleteSounds, "levelCompleteSounds", nullptr},
      {&SoundController::GameOverSn, "GameOverSounds", nullptr},
  };
  for (const Op& op : kOps) {
    SoundScene scene(11);
    // Three clips, so that a draw that leaves out the last one shows.
    auto& extra =
        scene.engine.world().create(std::string(op.list) + "2", &scene.soundsRoot->transform());
    extra.addComponent<vm::AudioSource>().clip = vm::AudioClip::make("extra", 100);
    game::wireSounds(*scene.sounds, scene.engine.world());
    scene.take();
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
      (scene.sounds->*op.play)();
      const int played = playedIndex(scene.takeActions(), op.list);
      ASSERT_GE(played, 0) << op.list;
      seen.insert(played);
      if (op.stored) {
        EXPECT_EQ(*op.stored, played) << op.list;
      }
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << op.list;
  }
}

TEST(SoundOperations, TheSameSeedDrawsTheSameClips) {
  auto draws = [](std::uint64_t seed) {
    SoundScene scene(seed);
    std::string out;
    for (int i = 0; i < 12; ++i) {
      scene.sounds->MindGapRand();
      out += std::to_string(SoundController::MindGapIndex);
    }
    return out;
  };
  EXPECT_EQ(draws(3), draws(3));
  EXPECT_NE(draws(3), draws(4));
}

// A new scene's controller forgets the last draw, so a crash before any signal stops the first
// clip; the time-up index is only reset with the statics.
TEST(SoundOperations, CreationResetsTheMindTheGapIndexOnly) {
  SoundController::MindGapIndex = 1;
  SoundController::TimeupIndex = 1;
  vm::Engine engine;
  auto& obj = engine.world().create("TrainCamera");
  obj.addComponent<SoundController>();
  engine.step(0.1f);
  EXPECT_EQ(SoundController::MindGapIndex, 0);
  EXPECT_EQ(SoundController::TimeupIndex, 1);
  SoundController::resetStatics();
  EXPECT_EQ(SoundController::TimeupIndex, 0);
}

// A list left empty by the scene draws nothing instead of reading past its end.
TEST(SoundOperations, EmptyListsPlayNothing) {
  SoundScene scene;
  SoundController& s = *scene.sounds;
  s.MindGap.clear();
  s.GameOverSounds.clear();
  s.TimeupSounds.clear();
  SoundController::TimeupIndex = 1;
  s.MindGapRand();
  s.GameOverSn();
  s.TimeUPSounds();
  EXPECT_EQ(SoundController::TimeupIndex, 1);
  scene.enter(scene.volume("TrackEndDanger1"));
  EXPECT_TRUE(scene.takeActions().empty());
}

TEST(SoundOperations, StationAmbienceGivesWayToTheTrainOnlyWithSoundOn) {
  for (bool sound : {true, false}) {
    SoundScene scene;
    game::MainMenu::isSound = sound;
    vm::AudioSource& train = scene.source("trainAmbience");
    vm::AudioSource& station = scene.source("stationAmb");
    train.play();
    station.play();
    scene.sounds->tramb();
    EXPECT_FALSE(station.isPlaying());
    EXPECT_EQ(train.isPlaying(), sound);
    EXPECT_FLOAT_EQ(train.volume, sound ? 0.4f : 0.0f);
  }
}

// The HUD's controls reach the controller through the pointer path.
class SoundControls : public ::testing::Test {
 protected:
  void SetUp() override {
    vm::World& w = scene.engine.world();
    auto& canvas = w.create("Canvas");
    canvas.addComponent<vm::RectTransform>().fillParent();
    canvas.addComponent<vm::Canvas>();
    auto control = [&](const char* name, vm::Vec2 at) -> vm::GameObject& {
      auto& o = w.create(name, &canvas.transform());
      auto& rt = o.addComponent<vm::RectTransform>();
      rt.place({0, 0}, at, {100, 100});
      rt.pivot = {0.5f, 0.5f};
      o.addComponent<vm::Image>();
      return o;
    };
    horn = &control("HornButton", kHorn).addComponent<vm::Button>();
    mute = &control("MuteButton", kMute).addComponent<vm::Button>();
    unmute = &control("UnMuteButton", kMute).addComponent<vm::Button>();
    unmute->gameObject().setActive(false);
    game::bindSoundControls(*scene.sounds, horn, mute, unmute);
    scene.step();
    scene.take();
  }
  void down(vm::Vec2 p) {
    scene.engine.input().pointerDown(p);
    scene.step();
  }
  void up(vm::Vec2 p) {
    scene.engine.input().pointerUp(p);
    scene.step();
  }
  void tap(vm::Vec2 p) {
    down(p);
    up(p);
  }

  static constexpr vm::Vec2 kHorn{200, 200};
  static constexpr vm::Vec2 kMute{1100, 600};
  SoundScene scene;
  vm::Button* horn = nullptr;
  vm::Button* mute = nullptr;
  vm::Button* unmute = nullptr;
};

TEST_F(SoundControls, TheHornSoundsWhileHeld) {
  down(kHorn);
  EXPECT_TRUE(scene.source("horn").isPlaying());
  scene.run(1);
  EXPECT_TRUE(scene.source("horn").isPlaying());
  up(kHorn);
  EXPECT_FALSE(scene.source("horn").isPlaying());
  EXPECT_EQ(scene.takeActions(), (Lines{"horn play", "horn stop"}));
}

// Muting changes the buttons and the switch only: what plays goes on, and the next ambience
// loop to start stays silent.
TEST_F(SoundControls, MuteAndUnMuteSwapTheButtonsAndTheSoundSwitch) {
  EXPECT_EQ(scene.sounds->MuteBtn, &mute->gameObject());
  EXPECT_EQ(scene.sounds->UnMuteBtn, &unmute->gameObject());
  scene.source("trainAmbience").play();
  scene.source("horn").play();
  tap(kMute);
  EXPECT_FALSE(game::MainMenu::isSound);
  EXPECT_FALSE(mute->gameObject().activeSelf());
  EXPECT_TRUE(unmute->gameObject().activeSelf());
  EXPECT_TRUE(scene.source("trainAmbience").isPlaying());
  EXPECT_TRUE(scene.source("horn").isPlaying());

  scene.enter(scene.volume("Tunnel", "UnderStart"));
  EXPECT_FALSE(scene.source("TunnelAmb").isPlaying());

  tap(kMute);  // the unmute button now sits where the mute button was
  EXPECT_TRUE(game::MainMenu::isSound);
  EXPECT_TRUE(mute->gameObject().activeSelf());
  EXPECT_FALSE(unmute->gameObject().activeSelf());
  scene.enter(scene.volume("TunnelExit", "UnderEnd"));
  EXPECT_TRUE(scene.source("trainAmbience").isPlaying());
}

// The scene's sound objects fill the fields named after them, lists in index order up to the
// first missing index; fields without an object are left alone.
TEST(SoundBinding, FieldsAreFilledFromTheSoundsObjectsByName) {
  SoundScene scene;
  SoundController& s = *scene.sounds;
  EXPECT_EQ(s.Ivorsendia, &scene.source("Ivorsendia"));
  EXPECT_EQ(s.Rosswyck4, &scene.source("Rosswyck4"));
  EXPECT_EQ(s.horn, &scene.source("horn"));
  EXPECT_EQ(s.MindGap,
            (SoundController::Sources{&scene.source("MindGap0"), &scene.source("MindGap1")}));
  EXPECT_EQ(s.levelCompleteSounds.size(), 2u);

  vm::World& w = scene.engine.world();
  w.destroy(scene.source("MindGap0").gameObject());
  w.destroy(scene.source("vacate").gameObject());
  vm::AudioSource* oldVacate = s.vacate;
  scene.step();
  game::wireSounds(s, w);
  EXPECT_TRUE(s.MindGap.empty());
  EXPECT_EQ(s.vacate, oldVacate);
}

// Sound off holds back only the ambience loops: announcements, the door-sequence and signal
// clips, the horn and the jingles still play, and their sources' volumes decide what is heard.
TEST(SoundOperations, WithSoundOffOnlyTheLoopsHoldBack) {
  SoundScene scene;
  game::MainMenu::isSound = false;
  vm::GameObject& station = scene.volume("NextMillvarnTownTr");
  vm::GameObject& signal = scene.volume("SignalTrigger");
  vm::GameObject& tunnel = scene.volume("Tunnel", "UnderStart");
  vm::GameObject& end = scene.volume("End", "Level1End");
  scene.take();

  const float t = scene.enter(station);
  scene.run(6.5f);
  EXPECT_EQ(scene.take(t),
            (Lines{"0.0 NextStationEnglish play", "1.6 MillvarnTown play", "6.0 vacate play"}));

  scene.enter(signal);
  scene.enter(tunnel);
  scene.enter(end);
  SoundController& s = *scene.sounds;
  s.standAwaySounds();
  s.plzStandAwaySounds();
  s.PlayHorn();
  s.GameOverSn();
  s.TimeUPSounds();
  std::set<std::string> played;
  for (const std::string& h : scene.takeActions())
    if (h.size() > 5 && h.compare(h.size() - 5, 5, " play") == 0)
      played.insert(h.substr(0, h.find_first_of("0123456789 ")));
  EXPECT_EQ(played,
            (std::set<std::string>{"MindGap", "levelCompleteSounds", "standAway", "plzStandAway",
                                   "horn", "GameOverSounds", "TimeupSounds"}));
}
