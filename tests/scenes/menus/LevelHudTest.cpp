// The level HUD and panels: built over the driving controls as a level scene has them.
#include <gtest/gtest.h>

#include <vector>

#include "SceneFixture.h"
#include "engine/ui/Graphic.h"
#include "scenes/builders/Hud.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/LevelHud.h"
#include "scenes/builders/Panels.h"

using namespace menus_test;

namespace {

class LevelHud : public SceneTest {
 protected:
  LevelHud() {
    build([](vm::World& w) {
      scenes::Hud hud = scenes::buildHud(w);
      scenes::buildLevelHud(w, hud);
      scenes::buildLevelPanels(w, hud);
    });
  }
  // A HUD word (the speed-limit hint, the clock) under one of the panel's lines would read
  // through into it: where any lies under a line, the backdrop must all but hide it.
  void expectHudWordsHiddenUnderLines(const vm::GameObject& panel) const {
    const float alpha = panel.getComponent<vm::Image>()->color.a;
    for (const auto& line : world.objects()) {
      const auto* t = line->getComponent<vm::Text>();
      if (!t || !under(*line, panel)) continue;
      const vm::Rect a = t->rectTransform()->screenRect();
      for (const auto& word : world.objects()) {
        const auto* h = word->getComponent<vm::Text>();
        if (!h || h->text.empty() || h->text == " " || underAPanel(*word)) continue;
        const vm::Rect b = h->rectTransform()->screenRect();
        const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
        const float ht = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
        if (w > 0.5f && ht > 0.5f) {
          EXPECT_GE(alpha, 0.9f) << word->name() << " reads through into " << line->name();
        }
      }
    }
  }
  bool underAPanel(const vm::GameObject& o) const {
    for (const char* p :
         {"PausePanel", "GameOverPanel", "SaveMePanel", "TimeUpPanel", "LicenceBurnedPanel",
          "LevelCompletePanel", "BadgeBoard", "LastStationPanel"})
      if (under(o, get(p))) return true;
    return false;
  }
  std::vector<vm::Selectable*> drivingControls() const {
    std::vector<vm::Selectable*> out;
    for (const char* n : {"Throttle", "StopButton", "SwitchLever", "HornButton", "CameraButton",
                          "PauseButton", "MuteButton"})
      out.push_back(get(n).getComponent<vm::Selectable>());
    return out;
  }
};

// Every object the game code, run scripts and the autopilot look for, with its widget and
// its state as the level loads.
constexpr Expect kLevelNames[] = {
    // Driving controls and the canvas groups through which their clicks are switched.
    {"Throttle", Kind::Slider, At::Shown},
    {"StopButton", Kind::Button, At::Shown},
    {"CameraButton", Kind::Button, At::Shown},
    {"SwitchLever", Kind::Scrollbar, At::Shown},
    {"HornButton", Kind::Button, At::Shown},
    {"Pause", Kind::CanvasGroup, At::Shown},
    {"PauseButton", Kind::Button, At::Shown},
    {"MuteButton", Kind::Button, At::Shown},
    {"UnMuteButton", Kind::Button, At::Hidden},
    {"Speedometer", Kind::Text, At::Shown},
    {"AccBarPos", Kind::Object, At::Shown},
    {"ThrottleHand", Kind::Image, At::Shown},
    // Doors: holders hidden; the open button is ready inside, the close button is not.
    {"DoorButtons", Kind::CanvasGroup, At::Hidden},
    {"DoorButtonsFrame", Kind::Image, At::Hidden},
    {"DoorOpenButton", Kind::Button, At::Inside},
    {"DoorCloseButton", Kind::Button, At::Hidden},
    {"DoorCloseCountdown", Kind::Text, At::Inside},
    // Speed.
    {"SpeedLimitSign", Kind::Image, At::Shown},
    {"SpeedLimitText", Kind::Text, At::Shown},
    {"OverSpeed", Kind::Text, At::Shown},
    {"StopButtonBlink", Kind::Image, At::Hidden},
    {"KeepEyeHint", Kind::Text, At::Shown},
    // Score and licence.
    {"ScoreTotal", Kind::Text, At::Shown},
    {"ScoreChange", Kind::Image, At::Hidden},
    {"ScoreChangeAmount", Kind::Text, At::Inside},
    {"ScoreChangeXP", Kind::Text, At::Inside},
    {"ScoreGainedLost", Kind::Text, At::Inside},
    {"ScoreReason", Kind::Text, At::Inside},
    {"ScoreChangeShownPos", Kind::Object, At::Shown},
    {"ScoreChangeRestPos", Kind::Object, At::Shown},
    {"Licence", Kind::Image, At::Shown},
    {"LicenceHole1", Kind::Image, At::Hidden},
    {"LicenceHole2", Kind::Image, At::Hidden},
    {"LicenceHole3", Kind::Image, At::Hidden},
    {"LicenceHole4", Kind::Image, At::Hidden},
    {"LicenceHole5", Kind::Image, At::Hidden},
    {"LicenceInPos", Kind::Object, At::Shown},
    {"LicenceOutPos", Kind::Object, At::Shown},
    // Leg timer.
    {"TimerPanel", Kind::Image, At::Hidden},
    {"TimerText", Kind::Text, At::Inside},
    {"TimerStandby", Kind::Text, At::Shown},
    {"OnScreenTimer", Kind::Text, At::Hidden},
    // Opening show and signal lamps.
    {"Countdown1", Kind::Text, At::Hidden},
    {"Countdown2", Kind::Text, At::Hidden},
    {"Countdown3", Kind::Text, At::Hidden},
    {"Countdown4", Kind::Text, At::Hidden},
    {"Countdown5", Kind::Text, At::Hidden},
    // The start signal comes and goes with its message.
    {"StartSignal", Kind::Image, At::Inside},
    {"SignalRed", Kind::Image, At::Inside},
    {"SignalYellow", Kind::Image, At::Hidden},
    {"SignalGreen", Kind::Image, At::Hidden},
    {"SignalMessage", Kind::Text, At::Hidden},
    {"SignalLamp", Kind::Image, At::Shown},
    // Station, driver, prompts, overlays.
    {"StationNamePanel", Kind::Image, At::Hidden},
    {"StationNameText", Kind::Text, At::Inside},
    {"DriverName", Kind::Text, At::Shown},
    {"SwitchTrackPrompt", Kind::Text, At::Hidden},
    {"WorkZoneHint", Kind::Button, At::Hidden},
    {"BrokenGlass", Kind::Image, At::Hidden},
    {"CameraFlash", Kind::Image, At::Hidden},
    {"errorMsg", Kind::Text, At::Shown},
    {"FpsCounter", Kind::Text, At::Shown},
    // Panels, all hidden.
    {"PausePanel", Kind::Image, At::Hidden},
    {"PauseTip", Kind::Text, At::Inside},
    {"ResumeButton", Kind::Button, At::Inside},
    {"HomeButton", Kind::Button, At::Inside},
    {"LevelSelectButton", Kind::Button, At::Inside},
    {"GameOverPanel", Kind::Image, At::Hidden},
    {"DerailExplanation", Kind::Text, At::Inside},
    {"GameOverMessage", Kind::Text, At::Inside},
    {"GameOverWatchVideoButton", Kind::Button, At::Inside},
    {"GameOverRetryButton", Kind::Button, At::Inside},
    {"SaveMePanel", Kind::Image, At::Hidden},
    {"WatchVideoButton", Kind::Button, At::Inside},
    {"RetryButton", Kind::Button, At::Inside},
    {"TimeUpPanel", Kind::Image, At::Hidden},
    {"TimeUpMessage", Kind::Text, At::Inside},
    {"TimeUpWatchVideoButton", Kind::Button, At::Hidden},
    {"TimeUpRetryButton", Kind::Button, At::Inside},
    {"LicenceBurnedPanel", Kind::Image, At::Hidden},
    {"LicenceBurnedMessage", Kind::Text, At::Inside},
    {"LicenceBurnedWatchVideoButton", Kind::Button, At::Hidden},
    {"LicenceBurnedRetryButton", Kind::Button, At::Inside},
    {"LevelCompletePanel", Kind::Image, At::Hidden},
    {"LevelCompleteMessage", Kind::Text, At::Inside},
    {"LevelCompleteScore", Kind::Text, At::Inside},
    {"NextLevelButton", Kind::Button, At::Inside},
    {"BadgeBoard", Kind::Image, At::Hidden},
    {"LastStationPanel", Kind::Image, At::Hidden},
    // Holders that components are found on by name; they must be active to be found.
    {"AchievementScript", Kind::Object, At::Shown},
    {"videoAdsObj", Kind::Object, At::Shown},
};

}  // namespace

TEST_F(LevelHud, EveryNamedObjectExistsOnceWithItsWidgetAndLoadState) {
  expectTable(kLevelNames);
  expectUniqueNames();
}

TEST_F(LevelHud, ControlsWhoseClicksAreSwitchedCarryAGroupThatStopsThem) {
  // The route controller and the licence burn switch these controls' clicks off through
  // the canvas group on (or around) each one.
  struct Case {
    const char* group;
    const char* control;
  };
  for (const Case& c : {Case{"Throttle", "Throttle"}, Case{"StopButton", "StopButton"},
                        Case{"SwitchLever", "SwitchLever"}, Case{"HornButton", "HornButton"},
                        Case{"CameraButton", "CameraButton"}, Case{"PauseButton", "PauseButton"},
                        Case{"Pause", "PauseButton"}, Case{"Canvas", "HornButton"}}) {
    SCOPED_TRACE(c.group);
    auto& control = *get(c.control).getComponent<vm::Selectable>();
    widget<vm::CanvasGroup>(c.group).blocksRaycasts = false;
    expectCovered({&control});
    widget<vm::CanvasGroup>(c.group).blocksRaycasts = true;
    expectReachable({&control});
  }
}

TEST_F(LevelHud, AtLoadTheDrivingControlsAreTheVisibleOnesEachTappableWithoutOverlap) {
  const auto controls = visibleControls();
  EXPECT_EQ(namesOf(controls), namesOf(drivingControls()));
  expectReachable(controls);
  expectNoOverlap(controls);
}

TEST_F(LevelHud, DoorButtonsAndTheWorkZoneHintAppearClearOfTheDrivingControls) {
  // The stop shows both holders with the open button; the open press swaps it for close.
  show("DoorButtonsFrame");
  show("DoorButtons");
  expectReachable({&widget<vm::Button>("DoorOpenButton")});
  expectNoOverlap(visibleControls());
  show("DoorOpenButton", false);
  show("DoorCloseButton");
  expectReachable({&widget<vm::Button>("DoorCloseButton")});
  expectNoOverlap(visibleControls());

  show("DoorButtons", false);
  show("WorkZoneHint");
  expectReachable({&widget<vm::Button>("WorkZoneHint")});
  expectNoOverlap(visibleControls());
}

TEST_F(LevelHud, EachPanelCoversTheHudAndOffersItsButtons) {
  struct Case {
    const char* panel;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {"PausePanel", {"HomeButton", "LevelSelectButton", "ResumeButton"}},
      {"GameOverPanel",
       {"GameOverHomeButton", "GameOverReportButton", "GameOverRetryButton",
        "GameOverWatchVideoButton"}},
      {"SaveMePanel", {"RetryButton", "WatchVideoButton"}},
      // The video is offered on the continue panel; these two offer only the ways out.
      {"TimeUpPanel", {"TimeUpHomeButton", "TimeUpReportButton", "TimeUpRetryButton"}},
      {"LicenceBurnedPanel",
       {"LicenceBurnedHomeButton", "LicenceBurnedReportButton", "LicenceBurnedRetryButton"}},
      {"LevelCompletePanel",
       {"LevelCompleteHomeButton", "LevelCompleteReportButton", "LevelCompleteRetryButton",
        "NextLevelButton"}},
      {"BadgeBoard",
       {"BadgeBoardCloseButton", "LegendaryBadge", "MasterBadge", "MiniBadge1", "MiniBadge2",
        "MiniBadge3", "PerfectionistBadge", "ResetGameButton", "RookieBadge", "VeteranBadge"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    show(c.panel);
    const auto controls = visibleControls(&get(c.panel));
    EXPECT_EQ(namesOf(controls), c.buttons);
    expectReachable(controls);
    expectNoOverlap(controls);
    expectCovered(drivingControls());
    expectHudWordsHiddenUnderLines(get(c.panel));
    show(c.panel, false);
  }
}

// The failure panels hide their watch-video button: the buttons left close up in the middle.
TEST_F(LevelHud, APanelsButtonRowStaysCentredOnTheButtonsShown) {
  const auto expectCentred = [&](const char* panel) {
    engine.step(1.0f / 60);
    const auto row = visibleControls(&get(panel));
    float left = 1280, right = 0, y = 0;
    for (vm::Selectable* s : row) {
      const vm::Rect r = s->rectTransform()->screenRect();
      if (s->gameObject().name().find("Report") != std::string::npos) continue;
      left = std::min(left, r.xMin());
      right = std::max(right, r.xMax());
      y = r.y;
    }
    EXPECT_NEAR((left + right) / 2, 640, 1) << panel << ": " << left << " to " << right;
    for (vm::Selectable* s : row) {
      if (s->gameObject().name().find("Report") == std::string::npos) {
        EXPECT_FLOAT_EQ(s->rectTransform()->screenRect().y, y) << s->gameObject().name();
      }
    }
    expectNoOverlap(row);
  };
  for (const char* panel : {"TimeUpPanel", "LicenceBurnedPanel", "GameOverPanel", "PausePanel"}) {
    show(panel);
    expectCentred(panel);
    show(panel, false);
  }
  // A derailment's panel as the route controller leaves it, then with the video offered.
  show("GameOverPanel");
  show("GameOverWatchVideoButton", false);
  expectCentred("GameOverPanel");
  show("GameOverWatchVideoButton");
  expectCentred("GameOverPanel");
  EXPECT_EQ(visibleControls(&get("GameOverPanel")).size(), 4u);
}

TEST_F(LevelHud, TheLastStationBannerLeavesTheDoorButtonsFree) {
  show("LastStationPanel");
  show("DoorButtons");
  expectReachable({&widget<vm::Button>("DoorOpenButton")});
}

TEST_F(LevelHud, SlidingPiecesRestOffScreenAndSlideIntoFullView) {
  // The licence card and the score-change panel move between two marker positions.
  struct Case {
    const char* piece;
    const char* rest;
    const char* shown;
  };
  for (const Case& c : {Case{"Licence", "LicenceOutPos", "LicenceInPos"},
                        Case{"ScoreChange", "ScoreChangeRestPos", "ScoreChangeShownPos"}}) {
    SCOPED_TRACE(c.piece);
    show(c.piece);
    auto& piece = widget<vm::RectTransform>(c.piece);
    EXPECT_EQ(piece.anchoredPosition, widget<vm::RectTransform>(c.rest).anchoredPosition);
    EXPECT_FALSE(onScreen(piece.screenRect()));
    piece.anchoredPosition = widget<vm::RectTransform>(c.shown).anchoredPosition;
    EXPECT_TRUE(wholeOnScreen(piece.screenRect()));
    // Shown, it must not take the taps meant for the controls under it.
    expectReachable(drivingControls());
  }
}

TEST_F(LevelHud, PiecesThatComeAndGoStayClearOfWhatIsUpWithThem) {
  // The score change at its shown place, and the last-30-seconds countdown, which can come up
  // during a stop with the door buttons, the last-station banner, the station name and the
  // hints.
  struct Case {
    const char* piece;
    const char* shownAt;  // the mark it slides to, or null where it stands
    std::vector<const char*> clearOf;
  };
  const Case cases[] = {
      {"ScoreChange",
       "ScoreChangeShownPos",
       {"PauseButton", "MuteButton", "ScorePanel", "SpeedLimitSign", "MaxWord", "SpeedWord",
        "StationNamePanel", "KeepEyeHint", "errorMsg"}},
      {"OnScreenTimer",
       nullptr,
       {"DoorButtonsFrame", "DoorCloseCountdown", "StationNamePanel", "KeepEyeHint", "errorMsg",
        "WorkZoneHint", "LastStationPanel", "Throttle", "RevWord", "DriverPanel", "FpsCounter"}},
  };
  for (const Case& c : cases) {
    auto& piece = widget<vm::RectTransform>(c.piece);
    if (c.shownAt) piece.anchoredPosition = widget<vm::RectTransform>(c.shownAt).anchoredPosition;
    const vm::Rect a = piece.screenRect();
    EXPECT_TRUE(wholeOnScreen(a)) << c.piece;
    for (const char* other : c.clearOf) {
      const vm::Rect b = rectOf(other);
      const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
      const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
      EXPECT_FALSE(w > 0.5f && h > 0.5f) << c.piece << " covers " << other;
    }
  }
  // The licence card slides in below the score change.
  auto& licence = widget<vm::RectTransform>("Licence");
  licence.anchoredPosition = widget<vm::RectTransform>("LicenceInPos").anchoredPosition;
  EXPECT_LE(licence.screenRect().yMax(), rectOf("ScoreChange").yMin());
}

TEST_F(LevelHud, LabelsStartWithTheirFixedWords) {
  struct Case {
    const char* name;
    const char* text;
  };
  for (const Case& c :
       {Case{"SpeedLimitText", "60"}, Case{"OverSpeed", " "},
        Case{"KeepEyeHint", "Keep Eye on Max Speed Limit"}, Case{"SpeedWord", "Speed"},
        Case{"TimeWord", "Time"}, Case{"XPWord", "XP"}, Case{"MaxWord", "Max"},
        Case{"KmphWord", "KMPH"}, Case{"BrakeWord", "Brake"}, Case{"RevWord", "REV"},
        Case{"PurpleUpScore", "00 XP"}, Case{"GreenDownScore", "00 XP"}, Case{"TotalScore", "00"},
        Case{"BadgeName", "No Badge"},
        Case{"BadgeMessage", "Your Objective is to become a Legendary Driver."}})
    EXPECT_EQ(widget<vm::Text>(c.name).text, c.text) << c.name;
  EXPECT_EQ(widget<vm::Text>("SpeedLimitText").color, vm::Color::green());
  EXPECT_FLOAT_EQ(widget<vm::Scrollbar>("SwitchLever").value(), 0.5f);  // the rest position
}

// The opening show's messages are read over the pale horizon and the first station: they
// stand on a box of their own, drawn under the words.
TEST_F(LevelHud, TheStartSignalMessagesStandOnABoxUnderTheirWords) {
  vm::GameObject* message = world.findAny("SignalMessage");
  ASSERT_NE(message, nullptr);
  std::vector<vm::Graphic*> drawn;
  message->getComponents(drawn);
  ASSERT_EQ(drawn.size(), 2u);
  auto* box = dynamic_cast<vm::Image*>(drawn[0]);
  ASSERT_NE(box, nullptr) << "the box is drawn first";
  EXPECT_GE(box->color.a, 0.5f);
  EXPECT_NE(dynamic_cast<vm::Text*>(drawn[1]), nullptr);
}

// Labels do not wrap: each of the words a label takes in play fits its box (the pause panel's
// tips ran past theirs).
TEST_F(LevelHud, EveryLabelFitsItsBoxTheStartMessagesAndTipsToo) {
  expectTextsFit();
  auto& message = widget<vm::Text>("SignalMessage");
  for (const char* words : {"Wait for Green Signal!", "Get Ready!", "GO! GO! GO!"}) {
    message.text = words;
    expectTextsFit();
  }
  auto& tip = widget<vm::Text>("PauseTip");
  for (const char* words : scenes::texts::kTips) {
    tip.text = words;
    expectTextsFit();
  }
}

namespace {

TEST_F(LevelHud, TheStopButtonHighlightBlinksWhileShown) {
  show("StopButtonBlink");
  const auto& image = widget<vm::Image>("StopButtonBlink");
  std::vector<bool> lit;
  for (int i = 0; i < 72; ++i) {  // 1.2 s: two on-and-off periods
    engine.step(1.0f / 60);
    lit.push_back(image.enabled);
  }
  // Lit for 0.3 s, then dark for 0.3 s, and again.
  EXPECT_TRUE(lit[5]);
  EXPECT_FALSE(lit[25]);
  EXPECT_TRUE(lit[41]);
  EXPECT_FALSE(lit[61]);
}

}  // namespace
