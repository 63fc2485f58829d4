/*
 * Finds the HUD and platform objects by name once per scene load, then answers questions from the
 * kept pointers. After a load, refresh has to run before the queries, which would otherwise use
 * the earlier scene's objects. Whether an object is active is asked at each query, not stored. A
 * missing object gives a default value instead of a failure.
 */
#include "app/autopilot/Sight.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/StationNames.h"

namespace app::autopilot {

namespace {

// By Control, in its order.
constexpr const char* kControlNames[] = {
    scenes::names::kThrottle,          scenes::names::kStopButton,
    scenes::names::kSwitchLever,       scenes::hud::kDoorOpenButton,
    scenes::hud::kDoorCloseButton,     scenes::hud::kWorkZoneHint,
    scenes::panels::kWatchVideoButton, scenes::panels::kGameOverWatchVideo,
    scenes::panels::kTimeUpWatchVideo, scenes::panels::kBurnedWatchVideo,
    scenes::panels::kGameOverRetry,    scenes::panels::kTimeUpRetry,
    scenes::panels::kBurnedRetry,      scenes::panels::kRetryButton,
};
// Catches a missing or extra name, but not two swapped ones, which would make one control answer
// for another.
static_assert(std::size(kControlNames) == static_cast<size_t>(Control::Count));

constexpr const char* kPanelNames[] = {scenes::panels::kLevelCompletePanel,
                                       scenes::hud::kBrokenGlass};
static_assert(std::size(kPanelNames) == static_cast<size_t>(Panel::Count));

constexpr const char* kWatchedNames[] = {
    scenes::station::kBoardGroup, scenes::station::kUnderBoardGroup, scenes::station::kChildCarrier,
    scenes::station::kChild, scenes::station::kToyOnGround};
static_assert(std::size(kWatchedNames) == static_cast<size_t>(Watched::Count));

vm::Text* textOf(vm::Engine& e, const char* name) {
  vm::GameObject* o = e.world().findAny(name);
  return o ? o->getComponent<vm::Text>() : nullptr;
}

bool activeObject(const vm::GameObject* o) {
  return o && o->activeInHierarchy();
}

}  // namespace

const char* Sight::nameOf(Control c) {
  return kControlNames[index(c)];
}

void Sight::refresh(vm::Engine& e) {
  // The load count is the key, so loading the same scene again renews the pointers too. An object
  // created after the lookup is not found until the next load.
  if (e.scenes().loadCount() == loads_) return;
  loads_ = e.scenes().loadCount();
  readout_ = textOf(e, scenes::names::kSpeedometer);
  limit_ = textOf(e, scenes::hud::kLimitText);
  station_ = textOf(e, scenes::hud::kStationNameText);
  clock_ = textOf(e, scenes::hud::kTimerText);
  for (size_t i = 0; i < controls_.size(); ++i) controls_[i] = e.world().findAny(kControlNames[i]);
  for (size_t i = 0; i < panels_.size(); ++i) panels_[i] = e.world().findAny(kPanelNames[i]);
  for (size_t i = 0; i < watched_.size(); ++i) watched_[i] = e.world().findAny(kWatchedNames[i]);
}

// Reads the digits at the start: "45 km/h" gives 45. Hidden text, text with no leading number and
// a number too large for an int give 0, so a caller cannot tell these from a shown zero.
int Sight::numberIn(const vm::Text* t) {
  if (!t || !t->gameObject().activeInHierarchy()) return 0;
  const std::string& s = t->text;
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// "1:05" gives 65. A hidden clock, or text without a number on both sides of the colon, gives no
// value, so that it is not taken for a clock that has run down to 0.
std::optional<int> Sight::secondsLeft() const {
  if (!clock_ || !clock_->gameObject().activeInHierarchy()) return std::nullopt;
  const std::string& s = clock_->text;
  const size_t colon = s.find(':');
  if (colon == std::string::npos) return std::nullopt;
  int m = 0, sec = 0;
  if (std::from_chars(s.data(), s.data() + colon, m).ec != std::errc{} ||
      std::from_chars(s.data() + colon + 1, s.data() + s.size(), sec).ec != std::errc{})
    return std::nullopt;
  return m * 60 + sec;
}

// The view points into the text object's own string, so a caller that compares it with a later
// frame must keep a copy.
std::string_view Sight::stationName() const {
  if (!station_ || !station_->gameObject().activeInHierarchy()) return {};
  return station_->text;
}

float Sight::throttleValue() const {
  const vm::GameObject* o = controls_[index(Control::Throttle)];
  const auto* s = o ? o->getComponent<vm::Slider>() : nullptr;
  return s ? s->value() : 0;
}

float Sight::throttleTop() const {
  const vm::GameObject* o = controls_[index(Control::Throttle)];
  const auto* s = o ? o->getComponent<vm::Slider>() : nullptr;
  // Without a slider the top is 1, which leaves throttle fractions unclipped.
  return s ? s->maxValue : 1;
}

// Says nothing of what may lie on top of the control; reachable() tests that.
bool Sight::clickable(Control c) const {
  vm::GameObject* o = controls_[index(c)];
  if (!activeObject(o)) return false;
  auto* s = o->getComponent<vm::Selectable>();
  return s && s->canReact();
}

bool Sight::reachable(vm::Engine& engine, Control c) const {
  if (!clickable(c)) return false;
  vm::GameObject* o = controls_[index(c)];
  vm::Vec2 at{0};
  // A slider is aimed at where its knob stands now, since that point moves with the value; other
  // controls are aimed at through their rectangle.
  if (const auto* slider = o->getComponent<vm::Slider>())
    at = vm::ui::pointOnSlider(*slider, slider->value());
  else if (const auto* rt = o->getComponent<vm::RectTransform>())
    at = vm::ui::screenPointOf(*rt);
  const vm::UiHit hit = engine.ui().raycast(at);
  // The hit must be this same object: when something drawn over it takes the ray, the control
  // counts as out of reach.
  return hit.selectable && &hit.selectable->gameObject() == o;
}

bool Sight::shown(Panel p) const {
  return activeObject(panels_[index(p)]);
}
bool Sight::shown(Watched w) const {
  return activeObject(watched_[index(w)]);
}

// Read even while the object is inactive. A missing one gives the origin each time, so comparing
// two frames shows no movement.
vm::Vec3 Sight::positionOf(Watched w) const {
  const vm::GameObject* o = watched_[index(w)];
  return o ? o->transform().position() : vm::Vec3{0};
}

}  // namespace app::autopilot
