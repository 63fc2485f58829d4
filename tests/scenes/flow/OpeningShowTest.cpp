// The opening show of a level: the shots and countdown, the signal from red through yellow to
// green, and the throttle handed over at 17.5 s, checked against the clock of the show.
#include "FlowFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/frontend/ButtonsFlags.h"
#include "game/frontend/MainMenu.h"
#include "game/speed/StartCameraAnim.h"

using namespace flow_test;

namespace {

class OpeningShow : public Flow {
 protected:
  OpeningShow() {
    load("L1");
    frames(1);  // the show starts in the first frame
    start = engine.time().time;
  }
  // To the first frame at least `t` seconds into the show (half a frame's leeway for rounding).
  void until(float t) {
    while (engine.time().time < start + t - kFrame / 2) engine.step(kFrame);
  }
  vm::Slider& throttle() const { return *obj("Throttle")->getComponent<vm::Slider>(); }
  // Presses the throttle and drags it to 0.5; true if it moved.
  bool dragThrottle() {
    const float before = throttle().value();
    engine.input().pointerDown(vm::ui::pointOnSlider(throttle(), before));
    engine.input().pointerMove(vm::ui::pointOnSlider(throttle(), 0.5f));
    engine.step(kFrame);
    engine.input().pointerUp(vm::ui::pointOnSlider(throttle(), 0.5f));
    engine.step(kFrame);
    return throttle().value() != before;
  }
  std::string lamp() const { return obj("SignalLamp")->getComponent<vm::Image>()->sprite; }
  bool hudTakesTouches() const {
    return obj("Canvas")->getComponent<vm::CanvasGroup>()->blocksRaycasts;
  }
  vm::Vec3 camera() const { return obj("DriverCamera")->transform().position(); }

  double start = 0;
};

TEST_F(OpeningShow, TheSignalTurnsAndTheThrottleComesAliveOnTheShowsClock) {
  EXPECT_TRUE(shown("Countdown1"));
  EXPECT_FALSE(shown("StartSignal"));
  EXPECT_FALSE(shown("TimerPanel"));
  EXPECT_FALSE(shown("KeepEyeHint"));
  EXPECT_FALSE(shown("ThrottleHand"));
  EXPECT_EQ(lamp(), "LampRed");
  EXPECT_FALSE(hudTakesTouches());
  EXPECT_TRUE(game::ButtonsFlags::isCamCountAnim);

  // The three shots and the countdown, 1.5 s apart.
  const char* shots[] = {"camAnim1", "camAnim2", "camAnim3"};
  for (int i = 0; i < 3; ++i) {
    until(1.5f * static_cast<float>(i + 1) - kFrame);
    EXPECT_TRUE(shown(std::string("Countdown") + std::to_string(i + 1))) << i;
    until(1.5f * static_cast<float>(i + 1));
    EXPECT_TRUE(shown(std::string("Countdown") + std::to_string(i + 2))) << i;
    EXPECT_LT(vm::math::distance(camera(), obj(shots[i])->transform().position()), 1e-3f) << i;
  }
  const vm::Vec3 glideFrom = camera();
  const vm::Vec3 seat = obj("camOrignalPos")->transform().position();

  until(7.5f);
  EXPECT_FALSE(shown("Countdown5"));
  EXPECT_TRUE(shown("StartSignal"));
  EXPECT_TRUE(shown("SignalRed"));
  EXPECT_EQ(text("SignalMessage"), "Wait for Green Signal!");
  // The throttle rises into its place within the first second.
  until(8.5f);
  const auto at = [this](const char* n) {
    return vm::ui::screenPointOf(*obj(n)->getComponent<vm::RectTransform>());
  };
  EXPECT_LT(glm::length(at("Throttle") - at("AccBarPos")), 1.0f);

  until(12.5f - kFrame);
  EXPECT_FALSE(shown("SignalYellow"));
  until(12.5f);
  EXPECT_TRUE(shown("SignalYellow"));
  EXPECT_FALSE(shown("SignalRed"));
  EXPECT_EQ(text("SignalMessage"), "Get Ready!");

  until(17.5f - 3 * kFrame);
  EXPECT_FALSE(dragThrottle()) << "the throttle took a press before the green signal";
  EXPECT_FALSE(hudTakesTouches());
  until(17.5f);
  EXPECT_TRUE(shown("SignalGreen"));
  EXPECT_EQ(text("SignalMessage"), "GO! GO! GO!");
  EXPECT_EQ(lamp(), "LampGreen");
  EXPECT_TRUE(hudTakesTouches());
  EXPECT_FALSE(game::ButtonsFlags::isCamCountAnim);
  EXPECT_FALSE(game::StartCameraAnim::camAnimlerp);
  for (const char* n : {"TimerPanel", "KeepEyeHint", "NextStation", "ThrottleHand"})
    EXPECT_TRUE(shown(n)) << n;
  EXPECT_FALSE(shown("TimerStandby"));
  // About 99.7% of the way back to the driver's seat: 1 - (1 - 0.5/60)^690 at 60 fps.
  const float left = vm::math::distance(camera(), seat) / vm::math::distance(glideFrom, seat);
  EXPECT_NEAR(left, 0.0031f, 0.0005f);
  EXPECT_TRUE(dragThrottle());

  // The pointing hand ends the message after its few seconds, signal and all.
  seconds(4.1f);
  EXPECT_FALSE(shown("SignalMessage"));
  EXPECT_FALSE(shown("StartSignal"));
  EXPECT_FALSE(shown("ThrottleHand"));
}

TEST_F(OpeningShow, WithSoundOffTheStationAmbienceIsStoppedAndSilenced) {
  game::MainMenu::isSound = false;
  auto* amb = obj("stationAmb")->getComponent<vm::AudioSource>();
  amb->play();
  until(7.5f + kFrame);
  EXPECT_FALSE(amb->isPlaying());
  EXPECT_EQ(amb->volume, 0);
}

}  // namespace
