// The ambience of a stop as the player hears it: the door-close press hands the station's
// ambience back to the train's, and the in-game sound switch changes only what starts next.
#include "FlowFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/frontend/MainMenu.h"

using namespace flow_test;

namespace {

class StopAmbience : public Flow {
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
};

TEST_F(StopAmbience, TheDoorCloseBringsBackTheTrainUnlessTheSoundWasSwitchedOff) {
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
