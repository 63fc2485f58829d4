#include "scenes/builders/LevelHud.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "game/frontend/Blink.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Names.h"

namespace scenes {

namespace ui {

vm::GameObject& canvas(vm::World& w, const char* name) {
  vm::GameObject& c = w.create(name);
  c.addComponent<vm::Canvas>();
  c.addComponent<vm::RectTransform>().fillParent();
  return c;
}

vm::GameObject& node(vm::World& w, const char* name, vm::GameObject& parent, vm::Vec2 anchor,
                     vm::Vec2 position, vm::Vec2 size) {
  vm::GameObject& o = w.create(name, &parent.transform());
  o.addComponent<vm::RectTransform>().place(anchor, position, size);
  return o;
}

vm::GameObject& fill(vm::World& w, const char* name, vm::GameObject& parent) {
  vm::GameObject& o = w.create(name, &parent.transform());
  o.addComponent<vm::RectTransform>().fillParent();
  return o;
}

vm::Image& image(vm::GameObject& o, vm::Color c, bool blocks) {
  auto& img = o.addComponent<vm::Image>();
  img.color = c;
  img.raycastTarget = blocks;
  return img;
}

namespace {
vm::Text& textOn(vm::GameObject& o, std::string_view text, int fontSize, vm::Color c,
                 vm::TextAnchor align) {
  auto& t = o.addComponent<vm::Text>();
  t.text = std::string(text);
  t.fontSize = fontSize;
  t.color = c;
  t.alignment = align;
  t.raycastTarget = false;
  return t;
}
}  // namespace

vm::Text& label(vm::World& w, const char* name, vm::GameObject& parent, vm::Vec2 anchor,
                vm::Vec2 position, vm::Vec2 size, std::string_view text, int fontSize, vm::Color c,
                vm::TextAnchor align) {
  return textOn(node(w, name, parent, anchor, position, size), text, fontSize, c, align);
}

vm::Button& button(vm::World& w, const char* name, vm::GameObject& parent, vm::Vec2 anchor,
                   vm::Vec2 position, vm::Vec2 size, std::string_view caption, vm::Color c,
                   int fontSize) {
  vm::GameObject& o = node(w, name, parent, anchor, position, size);
  auto& b = o.addComponent<vm::Button>();
  b.targetGraphic = &image(o, c, true);
  textOn(o, caption, fontSize, palette::kText, vm::TextAnchor::MiddleCenter);
  return b;
}

vm::GameObject& modal(vm::World& w, const char* name, vm::GameObject& parent, const char* titleName,
                      std::string_view title, vm::Color backdrop) {
  vm::GameObject& p = fill(w, name, parent);
  image(p, backdrop, true);
  label(w, titleName, p, {0.5f, 1}, {0, -70}, {900, 80}, title, 56);
  return p;
}

vm::CanvasGroup& clickGroup(vm::GameObject& o) {
  if (auto* g = o.getComponent<vm::CanvasGroup>()) return *g;
  return o.addComponent<vm::CanvasGroup>();
}

}  // namespace ui

namespace {

using namespace ui;

// Points at the throttle for a few seconds after "GO!", then ends the message.
std::shared_ptr<const vm::AnimatorController> handHintController() {
  static const auto c = [] {
    auto g = std::make_shared<vm::AnimatorController>();
    auto clip = std::make_shared<vm::AnimationClip>("Point", hud::kHandHintSeconds, false);
    clip->event(hud::kHandHintSeconds, hud::kHideGoEvent);
    g->addState("Point", clip);
    return g;
  }();
  return c;
}
namespace pal = ui::palette;

constexpr vm::Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr vm::Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f};
constexpr vm::Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

void hide(vm::GameObject& o) {
  o.setActive(false);
}

// The route controller and the opening show switch clicks through canvas groups: on the
// whole canvas during the show, and on each driving control.
void clickGroupsOnDrivingControls(const Hud& hud) {
  clickGroup(*hud.canvas);
  if (hud.throttle) clickGroup(hud.throttle->gameObject());
  if (hud.stopButton) clickGroup(hud.stopButton->gameObject());
  if (hud.cameraButton) clickGroup(hud.cameraButton->gameObject());
}

// Top left: pause (inside the group the licence burn switches off) and the sound toggles.
void pauseAndSound(vm::World& w, vm::GameObject& c) {
  vm::GameObject& group = node(w, hud::kPauseGroup, c, kTopLeft, {20, -20}, {90, 90});
  clickGroup(group);
  vm::Button& pause = button(w, hud::kPauseButton, group, kCentre, {0, 0}, {90, 90}, texts::kPause,
                             pal::kNeutral, 40);
  clickGroup(pause.gameObject());

  button(w, hud::kMuteButton, c, kTopLeft, {125, -20}, {90, 90}, texts::kSoundOn, pal::kNeutral,
         18);
  hide(button(w, hud::kUnMuteButton, c, kTopLeft, {125, -20}, {90, 90}, texts::kSoundOff,
              pal::kNeutral, 18)
           .gameObject());
}

// The running total, and the change panel with its shown and rest positions: it slides in
// from the left edge to below the pause and sound buttons and the total, clear of the limit
// sign beside them.
void score(vm::World& w, vm::GameObject& c) {
  vm::GameObject& panel = node(w, hud::kScorePanel, c, kTopLeft, {230, -20}, {180, 90});
  image(panel, pal::kBox, false);
  label(w, hud::kXpWord, panel, kTop, {0, -4}, {170, 30}, texts::kXp, 22, pal::kDimText);
  label(w, hud::kScoreTotal, panel, kBottom, {0, 6}, {170, 50}, texts::kNoScore, 38);

  constexpr vm::Vec2 kChangeSize{300, 100};
  constexpr vm::Vec2 kShown{20, -120}, kRest{-330, -120};
  node(w, hud::kScoreChangeShownPos, c, kTopLeft, kShown, kChangeSize);
  node(w, hud::kScoreChangeRestPos, c, kTopLeft, kRest, kChangeSize);
  vm::GameObject& change = node(w, hud::kScoreChange, c, kTopLeft, kRest, kChangeSize);
  image(change, pal::kBox, false);
  label(w, hud::kScoreChangeAmount, change, kTopLeft, {10, -6}, {120, 44}, texts::kNoScore, 34);
  label(w, hud::kScoreChangeXp, change, kTopLeft, {130, -6}, {60, 44}, texts::kXp, 24);
  label(w, hud::kScoreGainedLost, change, kTopRight, {-10, -6}, {100, 44}, "", 24);
  label(w, hud::kScoreReason, change, kBottom, {0, 6}, {290, 40}, "", 22);
  hide(change);
}

// Top centre: limit sign, the speed words around the speedometer, the over-speed line, the
// signal lamp, the station name and the speed hint.
void speedAndStation(vm::World& w, vm::GameObject& c) {
  vm::GameObject& sign = node(w, hud::kLimitSign, c, kTop, {-165, -30}, {100, 100});
  image(sign, {1, 1, 1, 0.95f}, false);
  label(w, hud::kLimitText, sign, kCentre, {0, 0}, {90, 90}, texts::kStartLimit, 44,
        vm::Color::green());
  label(w, hud::kMaxWord, c, kTop, {-165, -132}, {100, 26}, texts::kMax, 20, pal::kDimText);

  label(w, hud::kSpeedWord, c, kTop, {0, -18}, {200, 30}, texts::kSpeed, 22, pal::kDimText);
  label(w, hud::kKmphWord, c, kTop, {0, -127}, {200, 28}, texts::kKmph, 20, pal::kDimText);
  label(w, hud::kOverSpeed, c, kTop, {0, -165}, {400, 40}, texts::kOneSpace, 32, pal::kWarning);

  // The route controller swaps the lamp's sprite: red while the train must stand.
  vm::GameObject& lamp = node(w, hud::kSignalLamp, c, kTop, {170, -30}, {60, 60});
  image(lamp, vm::Color::white(), false).sprite = hud::kLampRedSprite;

  // The opening show holds the holder back; the panel itself waits, hidden, for a station
  // volume to fill it, so that it is never up empty.
  vm::GameObject& holder = node(w, hud::kNextStation, c, kTop, {0, -215}, {440, 46});
  vm::GameObject& station = node(w, hud::kStationNamePanel, holder, kCentre, {0, 0}, {440, 46});
  image(station, pal::kBox, false);
  label(w, hud::kStationNameText, station, kCentre, {0, 0}, {430, 44}, "", 28);
  hide(station);
  label(w, hud::kKeepEye, c, kTop, {0, -265}, {440, 30}, texts::kKeepEye, 22, pal::kDimText);
  label(w, hud::kErrorMsg, c, kTop, {0, -300}, {700, 34}, "", 24, pal::kWarning);
}

// Top right: the leg-timer clock (shown when the opening show ends), the stand-in label the
// show hides, and the large countdown of the last 30 seconds, low on the right between the door
// buttons and the throttle, so that it stays clear of them, the hints, the last-station banner
// and the station name.
void timer(vm::World& w, vm::GameObject& c) {
  vm::GameObject& panel = node(w, hud::kTimerPanel, c, kTopRight, {-220, -20}, {170, 90});
  image(panel, pal::kBox, false);
  label(w, hud::kTimeWord, panel, kTop, {0, -4}, {160, 30}, texts::kTime, 22, pal::kDimText);
  label(w, hud::kTimerText, panel, kBottom, {0, 6}, {160, 50}, texts::kNoTime, 38);
  hide(panel);
  label(w, hud::kTimerStandby, c, kTopRight, {-220, -20}, {170, 90}, texts::kNoTime, 38,
        pal::kDimText);
  hide(label(w, hud::kOnScreenTimer, c, kCentre, {332, -143}, {200, 110}, "", 96, pal::kWarning)
           .gameObject());
}

// The start signal and the five countdown steps of the opening show, centre screen. The signal
// stands beside its message line and comes and goes with it. The message sits on a box of its
// own: bare, it was lost against the pale horizon and the station behind it.
void startSignal(vm::World& w, vm::GameObject& c) {
  vm::GameObject& message = node(w, hud::kSignalMessage, c, kCentre, {0, -10}, {500, 64});
  image(message, {pal::kBox.r, pal::kBox.g, pal::kBox.b, 0.6f}, false);
  textOn(message, "", 44, pal::kText, vm::TextAnchor::MiddleCenter);
  // Left of the message, clear of the station panel above and the brake below.
  vm::GameObject& signal = node(w, hud::kStartSignal, message, kCentre, {-330, 60}, {64, 170});
  image(signal, {0.05f, 0.05f, 0.05f, 0.9f}, false);
  // Red stands lit as the scene loads; the show lights yellow, then green.
  image(node(w, hud::kSignalRed, signal, kTop, {0, -6}, {48, 48}), vm::Color::red(), false);
  vm::GameObject& yellow = node(w, hud::kSignalYellow, signal, kCentre, {0, 0}, {48, 48});
  image(yellow, vm::Color::yellow(), false);
  hide(yellow);
  vm::GameObject& green = node(w, hud::kSignalGreen, signal, kBottom, {0, 6}, {48, 48});
  image(green, vm::Color::green(), false);
  hide(green);
  hide(message);

  for (int i = 0; i < 5; ++i)
    hide(label(w, hud::kCountdownSteps[i], c, kCentre, {0, 0}, {300, 200}, hud::kCountdownDigits[i],
               150)
             .gameObject());
}

// Bottom: horn, the brake and reverse words, the switch lever with its prompt, the door
// buttons with their countdown, the work-zone hint and the driver's name.
void bottomControls(vm::World& w, vm::GameObject& c) {
  vm::Button& horn =
      button(w, names::kHornButton, c, kBottomLeft, {30, 30}, {100, 100}, texts::kHorn, pal::kGold);
  clickGroup(horn.gameObject());
  label(w, hud::kBrakeWord, c, kBottomLeft, {150, 118}, {170, 30}, texts::kBrake, 22);
  // Under the throttle, and carried with it while the opening show keeps it below the screen.
  vm::GameObject* throttle = w.findAny(names::kThrottle);
  label(w, hud::kRevWord, throttle ? *throttle : c, kBottomRight,
        throttle ? vm::Vec2{0, -38} : vm::Vec2{-110, 172}, {90, 30}, texts::kRev, 20,
        pal::kDimText);
  vm::GameObject& blink = node(w, hud::kStopBlink, c, kBottomLeft, {140, 140}, {190, 190});
  image(blink, {1, 0.9f, 0.2f, 0.45f}, false);
  // On and off every 0.3 s of game time while shown (a frozen game holds it).
  auto& blinking = blink.addComponent<game::Blink>();
  blinking.imageToToggle = blink.getComponent<vm::Image>();
  blinking.startDelay = blinking.interval = 0.3f;
  hide(blink);

  // The lever rests in the middle; the player holds it at either end at a switch point.
  vm::GameObject& leverObj = node(w, names::kSwitchLever, c, kBottom, {0, 30}, {320, 80});
  auto& lever = leverObj.addComponent<vm::Scrollbar>();
  lever.targetGraphic = &image(leverObj, {0.2f, 0.2f, 0.25f, 0.85f}, true);
  lever.direction = vm::SlideDirection::LeftToRight;
  lever.size = 0.25f;
  vm::GameObject& handle = fill(w, hud::kSwitchLeverHandle, leverObj);
  image(handle, pal::kGold, true);
  lever.handleRect = handle.getComponent<vm::RectTransform>();
  lever.setValueWithoutNotify(game::constants::kLeverRest);
  clickGroup(leverObj);
  hide(label(w, hud::kSwitchTrackPrompt, c, kBottom, {0, 120}, {560, 40}, texts::kSwitchTrack, 26,
             pal::kGold)
           .gameObject());

  // The second holder draws nothing: the open press hides both buttons, and a backdrop would
  // stand empty under the countdown until the close button comes.
  vm::GameObject& frame = node(w, hud::kDoorFrame, c, kBottom, {0, 170}, {460, 110});
  image(frame, vm::Color{0, 0, 0, 0}, false);
  hide(frame);
  vm::GameObject& doors = node(w, hud::kDoorButtons, c, kBottom, {0, 170}, {460, 110});
  clickGroup(doors);
  button(w, hud::kDoorOpenButton, doors, kLeft, {10, 0}, {210, 90}, texts::kOpenDoors, pal::kGo);
  hide(button(w, hud::kDoorCloseButton, doors, {1, 0.5f}, {-10, 0}, {210, 90}, texts::kCloseDoors,
              pal::kDanger)
           .gameObject());
  label(w, hud::kDoorCountdown, doors, kTop, {0, 40}, {200, 36}, "", 28);
  hide(doors);

  hide(button(w, hud::kWorkZoneHint, c, kCentre, {0, -40}, {460, 80}, texts::kWorkZoneHint,
              pal::kGold, 22)
           .gameObject());

  vm::GameObject& driver = node(w, hud::kDriverPanel, c, kBottomRight, {-20, 20}, {240, 50});
  image(driver, pal::kBox, false);
  label(w, hud::kDriverName, driver, kCentre, {0, 0}, {230, 46}, "", 24);
  label(w, hud::kFpsCounter, c, kBottomRight, {-20, 76}, {140, 26}, "", 18, pal::kDimText,
        vm::TextAnchor::MiddleRight);
}

// The licence card rests off the left edge and slides in after a speed-camera punch.
void licence(vm::World& w, vm::GameObject& c) {
  constexpr vm::Vec2 kSize{300, 170}, kIn{20, 50}, kOut{-320, 50};
  node(w, hud::kLicenceInPos, c, kLeft, kIn, kSize);
  node(w, hud::kLicenceOutPos, c, kLeft, kOut, kSize);
  vm::GameObject& card = node(w, hud::kLicence, c, kLeft, kOut, kSize);
  image(card, {0.92f, 0.88f, 0.75f, 1}, false);
  label(w, hud::kLicenceTitle, card, kTop, {0, -8}, {280, 40}, texts::kLicenceTitle, 28,
        {0.15f, 0.15f, 0.2f, 1});
  for (int i = 0; i < 5; ++i) {
    vm::GameObject& hole = node(w, hud::kLicenceHoles[i], card, kBottomLeft,
                                {20.0f + 56.0f * static_cast<float>(i), 30}, {36, 36});
    image(hole, {0.1f, 0.1f, 0.1f, 1}, false);
    hide(hole);
  }
}

// Full-screen overlays, off at load.
void overlays(vm::World& w, vm::GameObject& c) {
  for (auto [name, colour] :
       {std::pair{hud::kBrokenGlass, pal::kGlass}, std::pair{hud::kCameraFlash, pal::kFlash},
        std::pair{hud::kTouchFlash, pal::kTouchFlash}}) {
    vm::GameObject& o = fill(w, name, c);
    image(o, colour, false);
    hide(o);
  }
}

}  // namespace

void buildLevelHud(vm::World& w, const Hud& h) {
  vm::GameObject& c = *h.canvas;
  // The opening show raises the throttle to where it stands now.
  if (h.throttle) {
    const vm::RectTransform& t = *h.throttle->gameObject().getComponent<vm::RectTransform>();
    node(w, hud::kThrottleHome, c, t.anchorMin, t.anchoredPosition, t.sizeDelta);
    // A hand beside the throttle, with a graph the show switches on once the signal is green.
    vm::GameObject& hand = node(w, hud::kThrottleHand, c, t.anchorMin,
                                t.anchoredPosition + vm::Vec2{-t.sizeDelta.x - 20, 140}, {70, 70});
    image(hand, vm::Color::white(), false).sprite = hud::kHandSprite;
    hand.addComponent<vm::Animator>(handHintController());
  }
  clickGroupsOnDrivingControls(h);
  pauseAndSound(w, c);
  score(w, c);
  speedAndStation(w, c);
  timer(w, c);
  startSignal(w, c);
  bottomControls(w, c);
  licence(w, c);
  overlays(w, c);
}

}  // namespace scenes
