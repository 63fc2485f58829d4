// The opening show of a level: the shots and countdown, the signal from red through yellow to
// green, and the throttle handed over at 17.5 s, checked against the clock of the show.
#include "FlowFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/frontend/ButtonsFlags.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MoveCamera.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/cTimer.h"
#include "game/speed/StartCameraAnim.h"

using namespace flow_test;

namespace {

class OpeningShow : public Flow {
 protected:
  OpeningShow() { begin(); }
  void begin() {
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
  // The countdown step on screen (0: none, -1: more than one).
  int countdownStep() const {
    int on = 0;
    for (int i = 1; i <= 5; ++i)
      if (shown("Countdown" + std::to_string(i))) on = on ? -1 : i;
    return on;
  }
  std::string lamp() const { return obj("SignalLamp")->getComponent<vm::Image>()->sprite; }
  bool hudTakesTouches() const {
    return obj("Canvas")->getComponent<vm::CanvasGroup>()->blocksRaycasts;
  }
  vm::Vec3 camera() const { return obj("DriverCamera")->transform().position(); }
  vm::Vec2 at(const char* n) const {
    return vm::ui::screenPointOf(*obj(n)->getComponent<vm::RectTransform>());
  }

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
  const vm::Vec2 revUnderThrottle = at("RevWord") - at("Throttle");
  EXPECT_LT(at("RevWord").y, 0) << "the reverse word stands alone while the throttle is away";

  // The three shots and the countdown, 1.5 s apart, one step of it on screen at a time.
  const char* shots[] = {"camAnim1", "camAnim2", "camAnim3"};
  const vm::Vec3 angles[] = {
      {18.83859f, 23.33159f, 0}, {19.86993f, 329.1871f, 0}, {17.97919f, 343.2819f, 0}};
  vm::Vec3 glideFrom{};
  for (int i = 0; i < 4; ++i) {
    until(1.5f * static_cast<float>(i + 1) - kFrame);
    EXPECT_EQ(countdownStep(), i + 1) << i;
    if (i == 3) glideFrom = camera();
    until(1.5f * static_cast<float>(i + 1));
    EXPECT_EQ(countdownStep(), i + 2) << i;
    if (i < 3) {
      EXPECT_LT(vm::math::distance(camera(), obj(shots[i])->transform().position()), 1e-3f) << i;
      const vm::Quat turn = obj("DriverCamera")->transform().localRotation();
      EXPECT_GT(std::abs(glm::dot(turn, vm::math::euler(angles[i]))), 1 - 1e-6f) << i;
    }
  }
  const vm::Vec3 seat = obj("camOrignalPos")->transform().position();
  // The view turns back at its own rate, a whole frame's time of the way each frame: a
  // second into the glide (1 - 1/60)^60 of the turn is left, while (1 - 0.5/60)^60 of the way.
  const vm::Quat seatTurn = obj("camOrignalPos")->transform().rotation();
  auto turnLeft = [&] {
    const float d = std::abs(glm::dot(obj("DriverCamera")->transform().rotation(), seatTurn));
    return 2 * std::acos(std::min(1.0f, d));
  };
  const float turnAtGlide = turnLeft(), wayAtGlide = vm::math::distance(camera(), seat);
  ASSERT_GT(turnAtGlide, 0.1f);
  until(7);
  EXPECT_NEAR(turnLeft() / turnAtGlide, 0.3642f, 0.003f);
  EXPECT_NEAR(vm::math::distance(camera(), seat) / wayAtGlide, 0.6053f, 0.003f);

  until(7.5f);
  EXPECT_EQ(countdownStep(), 0);
  EXPECT_TRUE(shown("StartSignal"));
  EXPECT_TRUE(shown("SignalRed"));
  EXPECT_EQ(text("SignalMessage"), "Wait for Green Signal!");
  // A beep with each shot, the whoosh with the last beep as the glide starts, then the
  // station ambience as the throttle rises.
  const std::pair<std::string, double> heard[] = {{"beep", 1.5}, {"beep", 3}, {"beep", 4.5},
                                                  {"whoosh", 6}, {"beep", 6}, {"stationAmb", 7.5}};
  std::vector<std::pair<std::string, double>> played;
  for (const vm::AudioRecord& r : engine.audio().records())
    if (r.action == vm::AudioAction::Play &&
        (r.object == "beep" || r.object == "whoosh" || r.object == "stationAmb"))
      played.emplace_back(r.object, r.time - start);
  ASSERT_EQ(played.size(), std::size(heard));
  for (std::size_t i = 0; i < played.size(); ++i) {
    EXPECT_EQ(played[i].first, heard[i].first) << i;
    EXPECT_NEAR(played[i].second, heard[i].second, 1e-3) << i;
  }
  // The throttle rises into its place within the first second.
  until(8.5f);
  EXPECT_LT(glm::length(at("Throttle") - at("AccBarPos")), 1.0f);
  // Its reverse word travels with it.
  EXPECT_LT(glm::length(at("RevWord") - at("Throttle") - revUnderThrottle), 0.01f);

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
  EXPECT_FALSE(shown("SignalYellow"));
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
  const vm::Animator* hand = obj("ThrottleHand")->getComponent<vm::Animator>();
  EXPECT_TRUE(hand->enabled);
  seconds(4.1f);
  EXPECT_FALSE(shown("SignalMessage"));
  EXPECT_FALSE(shown("StartSignal"));
  EXPECT_FALSE(shown("ThrottleHand"));
  EXPECT_FALSE(hand->enabled);
}

// Nothing else in the scene hands over early: on every frame of the show the HUD pieces stay
// hidden, free look stays off and the throttle and the HUD refuse touches; all come back on
// the green signal.
TEST_F(OpeningShow, EveryFrameUntilGreenTheHudAndFreeLookAreHeldBack) {
  const auto* look = obj("DriverCamera")->getComponent<game::MoveCamera>();
  ASSERT_NE(look, nullptr);
  const char* heldBack[] = {"TimerPanel",  "KeepEyeHint",  "NextStation",
                            "DriverPanel", "ThrottleHand", "SignalGreen"};
  for (int frame = 0; engine.time().time < start + 17.5f - kFrame / 2; ++frame) {
    for (const char* n : heldBack) ASSERT_FALSE(shown(n)) << n << ", frame " << frame;
    ASSERT_FALSE(look->enabled) << "frame " << frame;
    ASSERT_FALSE(throttle().interactable) << "frame " << frame;
    ASSERT_FALSE(hudTakesTouches()) << "frame " << frame;
    ASSERT_TRUE(game::ButtonsFlags::isCamCountAnim) << "frame " << frame;
    engine.step(kFrame);
  }
  for (const char* n : heldBack) EXPECT_TRUE(shown(n)) << n;
  EXPECT_TRUE(look->enabled);
  EXPECT_TRUE(throttle().interactable);
}

// As the throttle rises the station ambience starts softly, or, with the sound off, is stopped
// and silenced; until then the show leaves it as it is.
TEST_F(OpeningShow, AtTheRiseTheStationAmbiencePlaysSoftlyOrIsSilenced) {
  struct {
    bool sound;
    bool playing;
    float volume;
  } const cases[] = {{true, true, 0.2f}, {false, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sound ? "sound on" : "sound off");
    begin();
    game::MainMenu::isSound = c.sound;
    auto* amb = obj("stationAmb")->getComponent<vm::AudioSource>();
    amb->stop();
    if (!c.sound) amb->play();
    amb->volume = 1;
    until(7.5f - kFrame);
    EXPECT_EQ(amb->isPlaying(), !c.sound);
    EXPECT_EQ(amb->volume, 1);
    until(7.5f);
    EXPECT_EQ(amb->isPlaying(), c.playing);
    EXPECT_FLOAT_EQ(amb->volume, c.volume);
  }
}

// The show runs on game time: frozen, it waits, and takes up again where it stood.
TEST_F(OpeningShow, AFrozenGameHoldsTheShowAndItsGlideWhereTheyAre) {
  until(10);
  vm::Time::setTimeScale(0);
  const vm::Vec3 held = camera();
  seconds(5);  // past the yellow light's time, in frames
  EXPECT_EQ(camera(), held);
  EXPECT_FALSE(shown("SignalYellow"));
  EXPECT_EQ(text("SignalMessage"), "Wait for Green Signal!");
  vm::Time::setTimeScale(1);
  until(12.5f - kFrame);  // game time
  EXPECT_FALSE(shown("SignalYellow"));
  until(12.5f);
  EXPECT_TRUE(shown("SignalYellow"));
  EXPECT_FALSE(tap("PauseButton")) << "the HUD took a touch during the show";
  until(17.5f);
  EXPECT_TRUE(shown("SignalGreen"));
}

// Leaving in the middle of the glide: the next show starts with the camera still until its
// first shot, as the first one did.
TEST_F(OpeningShow, ASceneLeftMidGlideLeavesNoGlideToTheNextShow) {
  until(8);
  ASSERT_TRUE(game::StartCameraAnim::camAnimlerp);
  begin();
  EXPECT_FALSE(game::StartCameraAnim::camAnimlerp);
  const vm::Vec3 still = camera();
  until(1.5f - kFrame);
  EXPECT_EQ(camera(), still);
}

// The show is the same in both modes; only the leg clock differs. Its first leg is started by
// the route controller, which starts after the show has halted the clock, so in Timer Mode
// the first allowance runs from the scene's first frame, behind the hidden clock.
struct ModeCase {
  const char* name;
  bool free;
  const char* clockAtGo;  // the clock when the signal turns green
};

class OpeningShowInMode : public OpeningShow, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(OpeningShowInMode, HandsOverAtTheSameTimeAndShowsTheLegClock) {
  game::LoadingScreen::isFreeMode = GetParam().free;
  game::LoadingScreen::isTimerMode = !GetParam().free;
  begin();
  until(17.5f - 3 * kFrame);
  EXPECT_FALSE(dragThrottle());
  EXPECT_FALSE(shown("TimerPanel"));
  until(17.5f);
  EXPECT_TRUE(shown("TimerPanel"));
  EXPECT_EQ(text("TimerText"), GetParam().clockAtGo);
  EXPECT_TRUE(dragThrottle());
}

INSTANTIATE_TEST_SUITE_P(Modes, OpeningShowInMode,
                         ::testing::Values(ModeCase{"Timer", false, "1:13"},
                                           ModeCase{"Free", true, "--:--"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
