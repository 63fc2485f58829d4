/*
 * Enters trigger volumes in a fresh sound scene and checks which audio sources start and stop.
 * Most cases create a volume by name or tag, start some loops, drain the log, enter the volume and
 * compare the ordered list of actions that results. The handler also reads static game state, the
 * speed in tLerp and the sound switch, so a case that depends on either sets it before entering.
 * Clips are drawn from sets, so the checks accept a name prefix or look up the drawn index
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "SoundFixture.h"

using namespace soundfixture;

namespace {

// Starts every loop and clip that a crash or a level end silences.
void startEverything(SoundScene& s) {
  for (const char* name : {"trainAmbience", "TunnelAmb", "stationAmb", "vacate", "MindGap0"})
    s.source(name).play();
  // Drains the log of these starts, so that the list a test takes later holds only what its volume
  // caused.
  s.take();
}

}  // namespace

TEST(SoundTriggers, SignalsDrawAMindTheGapClip) {
  for (const char* name : {"SignalTrigger", "SignalTriggerUnder"}) {
    SoundScene scene;
    vm::GameObject& v = scene.volume(name);
    scene.enter(v);
    const Lines heard = scene.takeActions();
    ASSERT_EQ(heard.size(), 1u) << name;
    // The draw can land on any clip, so the expected name is built from the index the handler left
    // behind, which is valid only after the entry.
    EXPECT_EQ(heard[0], "MindGap" + std::to_string(game::SoundController::MindGapIndex) + " play");
  }
  SoundScene scene;
  scene.enter(scene.volume("Signal", "SignalTrigger"));  // a tag, not the name
  EXPECT_TRUE(scene.takeActions().empty());
}

// The platform check volume silences the train only above 5 km/h on the rounded readout.
TEST(SoundTriggers, ExplodedNeedsAReadoutAboveFive) {
  struct Speed {
    float tLerp;
    bool crash;
  };
  // The speed in km/h is tLerp times 100: 0.054 gives 5.4, which reads 5 and stays quiet, while
  // 0.055 gives 5.5, which reads 6 and crashes.
  const Speed kSpeeds[] = {
      {0, false},      {0.05f, false},  // 5 km/h
      {0.051f, false},                  // 5.1 rounds down
      {0.054f, false}, {0.055f, true},  // 5.5 rounds to the even 6
      {0.06f, true},   {0.4f, true},
  };
  for (const Speed& sp : kSpeeds) {
    SoundScene scene;
    vm::GameObject& v = scene.volume("PlatformCheck", "Exploded");
    startEverything(scene);
    game::GameManagerAD::tLerp = sp.tLerp;
    scene.enter(v);
    const Lines heard = scene.takeActions();
    if (!sp.crash) {
      EXPECT_TRUE(heard.empty()) << sp.tLerp;
      continue;
    }
    // Five stops and one game-over clip. The assertion ends the test on a shorter list, before the
    // fixed indices below could run past its end.
    ASSERT_EQ(heard.size(), 6u) << sp.tLerp;
    EXPECT_EQ(Lines(heard.begin(), heard.begin() + 5),
              (Lines{"trainAmbience stop", "TunnelAmb stop", "stationAmb stop", "MindGap0 stop",
                     "vacate stop"}))
        << sp.tLerp;
    EXPECT_TRUE(heard[5] == "GameOverSounds0 play" || heard[5] == "GameOverSounds1 play");
  }
}

// No speed is set here, unlike in the platform check, yet the same five stops and one game-over
// clip are expected.
TEST(SoundTriggers, TheWrongTrackEndCrashesAtAnySpeed) {
  SoundScene scene;
  vm::GameObject& v = scene.volume("TrackEndDanger1");
  startEverything(scene);
  scene.enter(v);
  const Lines heard = scene.takeActions();
  ASSERT_EQ(heard.size(), 6u);
  EXPECT_EQ(heard[4], "vacate stop");
  // rfind with position 0 can match only at the start, so this accepts whichever game-over clip
  // was drawn.
  EXPECT_EQ(heard[5].rfind("GameOverSounds", 0), 0u);
}

// The crash stops the mind-the-gap clip drawn last, not always the first.
TEST(SoundTriggers, TheCrashStopsTheMindTheGapClipDrawnLast) {
  SoundScene scene;
  // The list is reversed so that index and clip number disagree: index 0 holds MindGap1. Code that
  // built the name from the index, or stopped a fixed clip, would give a different answer.
  scene.sounds->MindGap = {&scene.source("MindGap1"), &scene.source("MindGap0")};
  vm::GameObject& signal = scene.volume("SignalTrigger");
  vm::GameObject& end = scene.volume("TrackEndDanger1");
  scene.enter(signal);
  // Read after the signal entry, which makes the draw, and before the crash, which has to stop
  // this same clip.
  const int drawn = game::SoundController::MindGapIndex;
  const std::string clip = scene.sounds->MindGap[static_cast<size_t>(drawn)]->gameObject().name();
  EXPECT_EQ(scene.takeActions(), Lines{clip + " play"});
  scene.enter(end);
  const Lines heard = scene.takeActions();
  EXPECT_NE(std::find(heard.begin(), heard.end(), clip + " stop"), heard.end());
}

TEST(SoundTriggers, TunnelEntryAndExitSwapTheLoopsOnlyWithSoundOn) {
  struct Case {
    bool sound;
    const char* tag;
    bool trainPlays, tunnelPlays;
  };
  const Case kCases[] = {
      {true, "UnderStart", false, true},
      {true, "UnderEnd", true, false},
      {false, "UnderStart", false, false},
      {false, "UnderEnd", false, false},
  };
  for (const Case& c : kCases) {
    SoundScene scene;
    game::MainMenu::isSound = c.sound;
    vm::GameObject& v = scene.volume("Tunnel", c.tag);
    vm::AudioSource& train = scene.source("trainAmbience");
    vm::AudioSource& tunnel = scene.source("TunnelAmb");
    // Full volume beforehand means that the 0.4 checked below must have been set by the entry.
    train.volume = tunnel.volume = 1;
    // Both loops run before the entry, so a false in the table means that one was silenced. With
    // sound off both rows expect silence: the old loop stops but no new one starts.
    train.play();
    tunnel.play();
    scene.enter(v);
    const std::string what = std::string(c.tag) + (c.sound ? " on" : " off");
    EXPECT_EQ(train.isPlaying(), c.trainPlays) << what;
    EXPECT_EQ(tunnel.isPlaying(), c.tunnelPlays) << what;
    // With sound off neither loop plays and this falls to the tunnel by default; the condition
    // below keeps its volume from being checked.
    vm::AudioSource& started = c.trainPlays ? train : tunnel;
    if (c.trainPlays || c.tunnelPlays) {
      EXPECT_FLOAT_EQ(started.volume, 0.4f) << what;
    }
  }
}

TEST(SoundTriggers, LevelEndsPlayTheJingleFirstThenSilenceTheLoops) {
  struct End {
    bool byTag;
    const char* key;
  };
  const End kEnds[] = {
      {true, "Level1End"},
      {false, "EEEEEEEEEE (3) Level2End"},
      {false, "BBBBBBBBBBBBBBBBBBBBBBB (8) Level3 Completed"},
      {false, "EEEEEEEEEEE (5) L4 Completed"},
  };
  for (const End& e : kEnds) {
    SoundScene scene;
    // One argument gives the volume a name only, two give it a name and a tag, so each key is
    // tried on the side where the handler looks for it.
    vm::GameObject& v = e.byTag ? scene.volume("End", e.key) : scene.volume(e.key);
    startEverything(scene);
    scene.enter(v);
    const Lines heard = scene.takeActions();
    ASSERT_EQ(heard.size(), 5u) << e.key;
    EXPECT_EQ(heard[0].rfind("levelCompleteSounds", 0), 0u) << e.key;
    EXPECT_EQ(Lines(heard.begin() + 1, heard.end()),
              (Lines{"trainAmbience stop", "TunnelAmb stop", "stationAmb stop", "MindGap0 stop"}))
        << e.key;
    // A level end leaves this clip running, whereas a crash stops it too.
    EXPECT_TRUE(scene.source("vacate").isPlaying()) << e.key;
  }
  SoundScene scene;
  scene.enter(scene.volume("Level1End"));  // a tag key as a name
  EXPECT_TRUE(scene.takeActions().empty());
}

// A volume that matches several keys gets every effect, in the handler's order.
TEST(SoundTriggers, EveryMatchingComparisonTakesEffectInOrder) {
  SoundScene scene;
  vm::GameObject& a = scene.volume("SignalTrigger", "Level1End");
  vm::GameObject& b = scene.volume("NextQuenvaleTr", "UnderStart");
  vm::GameObject& c = scene.volume("TrackEndDanger1", "Exploded");
  // Only the train loop runs, so the level end below logs no stop for the tunnel and station
  // loops, which were already silent.
  scene.source("trainAmbience").play();
  scene.take();

  scene.enter(a);
  const std::string gap = "MindGap" + std::to_string(game::SoundController::MindGapIndex);
  Lines heard = scene.takeActions();
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[0], gap + " play");
  EXPECT_EQ(heard[1].rfind("levelCompleteSounds", 0), 0u);
  EXPECT_EQ(heard[2], "trainAmbience stop");
  // The name starts this clip and the tag's level end stops it again within the same entry, so the
  // order of the comparisons shows in the log.
  EXPECT_EQ(heard[3], gap + " stop");

  scene.enter(b);
  // The train loop was stopped by the previous entry, so the tunnel start has no train stop beside
  // it.
  EXPECT_EQ(scene.takeActions(), (Lines{"NextStationEnglish play", "TunnelAmb play"}));

  // Fast enough to crash: both the speed-tested and the unconditional branch run.
  scene.run(2);
  scene.take();
  game::GameManagerAD::tLerp = 0.5f;
  scene.enter(c);
  heard = scene.takeActions();
  int gameOvers = 0;
  // Each comparison adds 0 or 1. Counting by prefix still gives 2 when both branches draw the same
  // clip.
  for (const std::string& h : heard) gameOvers += h.rfind("GameOverSounds", 0) == 0;
  EXPECT_EQ(gameOvers, 2);
}
