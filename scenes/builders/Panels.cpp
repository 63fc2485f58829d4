#include "scenes/builders/Panels.h"

#include <initializer_list>
#include <iterator>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/builders/ButtonRow.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/LevelHud.h"

namespace scenes {

namespace {

using namespace ui;
namespace pal = ui::palette;
using namespace panels;

constexpr vm::Vec2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0};

struct ButtonLayout {
  const char* name;
  std::string_view caption;
  vm::Color colour;
};

// One row of equal buttons with its centre line `y` above the panel's middle, centred on the
// buttons shown.
void buttonRow(vm::World& w, vm::GameObject& panel, float y,
               std::initializer_list<ButtonLayout> row) {
  auto& layout = panel.addComponent<ButtonRow>();
  for (const ButtonLayout& b : row)
    if (layout.count < ButtonRow::kMaxButtons)
      layout.buttons[layout.count++] =
          button(w, b.name, panel, kCentre, {0, y}, {layout.width, 90}, b.caption, b.colour, 28)
              .rectTransform();
  layout.update();
}

// A message line in the middle of a panel, wide enough for the longest tip.
void message(vm::World& w, vm::GameObject& panel, const char* name, float y,
             std::string_view text = "") {
  label(w, name, panel, kCentre, {0, y}, {1160, 50}, text, 32, pal::kDimText);
}

vm::GameObject& hidden(vm::GameObject& o) {
  o.setActive(false);
  return o;
}

void pausePanel(vm::World& w, vm::GameObject& c) {
  vm::GameObject& p = modal(w, kPausePanel, c, kPauseTitle, texts::kPaused);
  message(w, p, kPauseTip, 120, texts::kTips[0]);
  buttonRow(w, p, -40,
            {{kResumeButton, texts::kResume, pal::kGo},
             {kHomeButton, texts::kHome, pal::kNeutral},
             {kLevelSelectButton, texts::kLevelSelect, pal::kButton}});
  hidden(p);
}

// Crash without a video, or derailment: the explanation line says what went wrong (a
// derailment writes over the crash's words).
void gameOverPanel(vm::World& w, vm::GameObject& c) {
  vm::GameObject& p = modal(w, kGameOverPanel, c, kGameOverTitle, texts::kGameOver);
  message(w, p, kDerailExplanation, 140, texts::kCrashExplanation);
  message(w, p, kGameOverMessage, 80);
  buttonRow(w, p, -60,
            {{kGameOverWatchVideo, texts::kWatchVideo, pal::kGold},
             {kGameOverRetry, texts::kRetry, pal::kButton},
             {kGameOverHome, texts::kHome, pal::kNeutral}});
  hidden(p);
}

void saveMePanel(vm::World& w, vm::GameObject& c) {
  vm::GameObject& p = modal(w, kSaveMePanel, c, kSaveMeTitle, texts::kContinue);
  message(w, p, kSaveMeMessage, 100, texts::kContinueOffer);
  buttonRow(w, p, -40,
            {{kWatchVideoButton, texts::kWatchVideo, pal::kGold},
             {kRetryButton, texts::kRetry, pal::kButton}});
  hidden(p);
}

// Time up and licence burned share a shape: a message, watch video, retry, home. Their watch
// buttons start hidden: the video is offered on the continue panel, and a failure past the
// limit on continues shows these panels with the retry button only.
void offerPanel(vm::World& w, vm::GameObject& c, const char* name, const char* title,
                std::string_view titleText, const char* messageName, const char* watch,
                const char* retry, const char* home) {
  vm::GameObject& p = modal(w, name, c, title, titleText);
  message(w, p, messageName, 100);
  buttonRow(w, p, -40,
            {{watch, texts::kWatchVideo, pal::kGold},
             {retry, texts::kRetry, pal::kButton},
             {home, texts::kHome, pal::kNeutral}});
  if (vm::GameObject* b = w.findAny(watch)) hidden(*b);
  p.getComponent<ButtonRow>()->update();
  hidden(p);
}

void levelCompletePanel(vm::World& w, vm::GameObject& c) {
  vm::GameObject& p = modal(w, kLevelCompletePanel, c, kLevelCompleteTitle, texts::kLevelComplete,
                            {0.03f, 0.12f, 0.06f, pal::kBackdrop.a});
  label(w, kLevelCompleteMessage, p, kCentre, {0, 150}, {1000, 60}, "", 44, pal::kGold);
  label(w, kLevelCompleteScore, p, kCentre, {0, 80}, {600, 60}, "", 44);
  buttonRow(w, p, -60,
            {{kNextLevelButton, texts::kNextLevel, pal::kGo},
             {kLevelCompleteRetry, texts::kRetry, pal::kButton},
             {kLevelCompleteHome, texts::kHome, pal::kNeutral}});
  hidden(p);
}

// "Report" below the buttons of each panel a run ends on.
void reportButtons(vm::World& w) {
  static constexpr const char* kPanels[] = {kLevelCompletePanel, kGameOverPanel, kTimeUpPanel,
                                            kBurnedPanel};
  static_assert(std::size(kPanels) == std::size(kReportButtons));
  for (size_t i = 0; i < std::size(kPanels); ++i)
    if (vm::GameObject* p = w.findAny(kPanels[i]))
      button(w, kReportButtons[i], *p, kCentre, {0, -190}, {260, 70}, texts::kReport, pal::kNeutral,
             26);
}

// A banner, not a panel: the doors still have to be worked at the last stop.
void lastStationBanner(vm::World& w, vm::GameObject& c) {
  vm::GameObject& b = node(w, kLastStationPanel, c, kTop, {0, -330}, {760, 56});
  image(b, pal::kBox, false);
  label(w, kLastStationText, b, kCentre, {0, 0}, {740, 50}, texts::kLastStation, 28, pal::kGold);
  hidden(b);
}

}  // namespace

vm::GameObject& buildBadgeBoard(vm::World& w, vm::GameObject& parent) {
  using namespace badges;
  // Solid: on the last level's end it lies over the HUD, on the menu over the menu.
  vm::GameObject& board =
      modal(w, kBoard, parent, kTitle, texts::kBadgeBoardTitle, pal::kSolidBackdrop);

  // The four lines and the total, as a column on the left.
  constexpr vm::Vec2 kTopLeft{0, 1};
  for (int i = 0; i < 4; ++i) {
    const float y = -170.0f - 62.0f * static_cast<float>(i);
    label(w, kLineWords[i], board, kTopLeft, {100, y}, {280, 50}, texts::kLineTitles[i], 28,
          pal::kDimText, vm::TextAnchor::MiddleLeft);
    label(w, kLineScores[i], board, kTopLeft, {390, y}, {200, 50}, texts::kNoLevelScore, 30,
          pal::kText, vm::TextAnchor::MiddleRight);
  }
  label(w, kTotalWord, board, kTopLeft, {100, -430}, {280, 50}, texts::kTotal, 30, pal::kGold,
        vm::TextAnchor::MiddleLeft);
  label(w, kTotalScore, board, kTopLeft, {390, -430}, {200, 50}, texts::kNoTotal, 34, pal::kGold,
        vm::TextAnchor::MiddleRight);

  // The badge earned, its name and message, and the three small marks beside it.
  vm::GameObject& badge = node(w, kContainer, board, kTopLeft, {760, -150}, {200, 200});
  image(badge, vm::Color::white(), false).sprite = kNoBadgeSprite;
  label(w, kBadgeName, board, kTopLeft, {660, -360}, {400, 44}, texts::kNoBadge, 34, pal::kGold);
  // Sized for the longest message, the Legendary one.
  label(w, kMessage, board, kTopLeft, {600, -410}, {640, 60}, texts::kObjective, 20, pal::kDimText);
  for (int i = 0; i < 3; ++i) {
    vm::Button& mark =
        button(w, kMiniBadges[i], board, kTopLeft, {1000, -150.0f - 70.0f * static_cast<float>(i)},
               {60, 60}, "", pal::kGold);
    mark.interactable = false;
  }

  // The five badges, lowest first; a badge is earned when its button is interactable.
  for (int i = 0; i < 5; ++i) {
    vm::Button& b =
        button(w, kBadgeButtons[i], board, kBottom, {-400.0f + 200.0f * static_cast<float>(i), 150},
               {170, 90}, texts::kBadgeCaptions[i], pal::kPurple, 24);
    b.interactable = false;
  }

  button(w, kResetButton, board, {0, 0}, {40, 30}, {240, 80}, texts::kReset, pal::kDanger)
      .interactable = false;
  button(w, kCloseButton, board, {1, 0}, {-40, 30}, {240, 80}, texts::kClose, pal::kNeutral);
  return hidden(board);
}

vm::GameObject& buildLineErrorPanel(vm::World& w, vm::GameObject& c) {
  vm::GameObject& p = modal(w, kLineErrorPanel, c, kLineErrorTitle, texts::kLineError,
                            {0.20f, 0.03f, 0.03f, 0.92f});
  message(w, p, kLineErrorMessage, 80);
  buttonRow(w, p, -60, {{kLineErrorBack, texts::kBack, pal::kNeutral}});
  return p;
}

vm::GameObject& buildAchievementHolder(vm::World& w) {
  return w.create(kAchievementScript);
}

vm::GameObject& buildVideoAdsHolder(vm::World& w) {
  return w.create(kVideoAdsObj);
}

void buildLevelPanels(vm::World& w, const Hud& hud) {
  vm::GameObject& c = *hud.canvas;
  lastStationBanner(w, c);
  pausePanel(w, c);
  gameOverPanel(w, c);
  saveMePanel(w, c);
  offerPanel(w, c, kTimeUpPanel, kTimeUpTitle, texts::kTimeUp, kTimeUpMessage, kTimeUpWatchVideo,
             kTimeUpRetry, kTimeUpHome);
  offerPanel(w, c, kBurnedPanel, kBurnedTitle, texts::kLicenceBurned, kBurnedMessage,
             kBurnedWatchVideo, kBurnedRetry, kBurnedHome);
  levelCompletePanel(w, c);
  reportButtons(w);
  buildBadgeBoard(w, c);
  buildAchievementHolder(w);
  buildVideoAdsHolder(w);
}

}  // namespace scenes
