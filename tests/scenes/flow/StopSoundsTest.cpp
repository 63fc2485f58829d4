// A stop as the player hears it: the door clips on their delays, the door-close press handing
// the station's ambience back to the train's, and the in-game sound switch changing only what
// starts next.
#include <optional>
#include <string_view>

#include "FlowFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/frontend/MainMenu.h"

using namespace flow_test;

namespace {

class StopSounds : public Flow {
 protected:
  vm::AudioSource& source(const char* name) const {
    return *obj(name)->getComponent<vm::AudioSource>();
  }
  // Taps `button` as soon as it is shown, within `budget` seconds.
  bool tapWhenShown(const char* button, float budget) {
    for (int i = 0; i < static_cast<int>(budget * 60); ++i) {
      if (shown(button) && tap(button)) return true;
      frames(1);
    }
    return false;
  }
  // The game time of the first play, at or after `from`, of a source whose name starts with
  // `prefix`.
  std::optional<double> firstPlay(std::string_view prefix, double from) const {
    for (const vm::AudioRecord& r : engine.audio().records())
      if (r.action == vm::AudioAction::Play && r.time >= from - 1e-6 &&
          std::string_view(r.object).substr(0, prefix.size()) == prefix)
        return r.time;
    return std::nullopt;
  }
};

// The door sound with each press; "stand away" as the doors have opened, 4 s after the open
// press; "please stand away" 5 s after the close press.
TEST_F(StopSounds, TheDoorClipsComeOnTheirDelays) {
  load("L1");
  ASSERT_TRUE(driveToFirstStop());
  ASSERT_TRUE(tapWhenShown("DoorOpenButton", 10));
  const double opened = engine.time().time;
  ASSERT_TRUE(tapWhenShown("DoorCloseButton", 10));
  const double closed = engine.time().time;
  seconds(6);
  const struct {
    std::string_view clip;
    double press, after;
  } heard[] = {{"DOS", opened, 0},
               {"standAway", opened, 4},
               {"DOS", closed, 0},
               {"plzStandAway", closed, 5}};
  for (const auto& h : heard) {
    const std::optional<double> at = firstPlay(h.clip, h.press - 3 * kFrame);
    ASSERT_TRUE(at) << h.clip;
    EXPECT_NEAR(h.press + h.after, *at, 2 * kFrame) << h.clip;
  }
}

TEST_F(StopSounds, TheDoorCloseBringsBackTheTrainUnlessTheSoundWasSwitchedOff) {
  for (bool muted : {false, true}) {
    SCOPED_TRACE(muted ? "switched off at the stop" : "sound on");
    load("L1");
    ASSERT_TRUE(driveToFirstStop());
    frames(1);
    EXPECT_TRUE(source("stationAmb").isPlaying());
    EXPECT_FALSE(source("trainAmbience").isPlaying());
    if (muted) {
      ASSERT_TRUE(tap("MuteButton"));
      EXPECT_FALSE(game::MainMenu::isSound);
      EXPECT_TRUE(shown("UnMuteButton"));
      EXPECT_FALSE(shown("MuteButton"));
      EXPECT_TRUE(source("stationAmb").isPlaying()) << "what plays goes on";
    }
    ASSERT_TRUE(tapWhenShown("DoorOpenButton", 10));
    ASSERT_TRUE(tapWhenShown("DoorCloseButton", 10));
    EXPECT_FALSE(source("stationAmb").isPlaying());
    EXPECT_EQ(!muted, source("trainAmbience").isPlaying());
    EXPECT_FLOAT_EQ(muted ? 0.0f : 0.4f, source("trainAmbience").volume);
  }
}

}  // namespace
