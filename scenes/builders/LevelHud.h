#pragma once
// The level HUD beyond the driving controls: horn, switch lever, door buttons, pause, sound
// toggles, score and licence, leg timer, speed limit sign and over-speed line, signal lamps
// and the opening countdown, station and driver names, overlays. Also the small widget kit
// that the panel, menu and selection builders share.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "scenes/builders/Hud.h"

namespace vm {
class Button;
class CanvasGroup;
class Image;
}  // namespace vm

namespace scenes {

// Adds the rest of the level HUD to the canvas of `hud`, and gives the driving controls whose
// clicks the route controller switches their canvas groups.
void buildLevelHud(vm::World& world, const Hud& hud);

namespace ui {

// Placeholder colours, readable on the driving view and on plain panel backgrounds.
namespace palette {
// Dark enough that the HUD's own words (the speed-limit hint, the clock, the countdown) do not
// read through into a panel's lines, light enough that the driving view still shows behind.
inline constexpr vm::Color kBackdrop{0.02f, 0.03f, 0.08f, 0.93f};
// For panels whose lines would run into the labels under them: the menu's, the badge board.
inline constexpr vm::Color kSolidBackdrop{0.05f, 0.06f, 0.12f, 1};
inline constexpr vm::Color kMenuBackground{0.10f, 0.12f, 0.22f, 1};
inline constexpr vm::Color kSplash{0.16f, 0.05f, 0.24f, 1};
inline constexpr vm::Color kBox{0.12f, 0.14f, 0.20f, 0.90f};
inline constexpr vm::Color kButton{0.20f, 0.45f, 0.85f, 1};
inline constexpr vm::Color kGo{0.15f, 0.65f, 0.30f, 1};
inline constexpr vm::Color kDanger{0.80f, 0.20f, 0.18f, 1};
inline constexpr vm::Color kNeutral{0.40f, 0.42f, 0.48f, 1};
inline constexpr vm::Color kPurple{0.50f, 0.25f, 0.70f, 1};
inline constexpr vm::Color kGreen{0.15f, 0.60f, 0.35f, 1};
inline constexpr vm::Color kGold{0.90f, 0.72f, 0.20f, 1};
inline constexpr vm::Color kText{1, 1, 1, 1};
inline constexpr vm::Color kDimText{0.80f, 0.82f, 0.88f, 1};
inline constexpr vm::Color kWarning{1, 0.15f, 0.10f, 1};
inline constexpr vm::Color kFlash{1, 1, 1, 0.85f};
inline constexpr vm::Color kTouchFlash{1, 1, 1, 0.08f};  // a touch lights the view faintly
inline constexpr vm::Color kGlass{0.85f, 0.90f, 1, 0.35f};
}  // namespace palette

// A root object with a 1280x720 reference canvas covering the screen.
vm::GameObject& canvas(vm::World& w, const char* name);
// A widget anchored at one point of its parent (its pivot at the same point), in canvas units.
vm::GameObject& node(vm::World& w, const char* name, vm::GameObject& parent, vm::Vec2 anchor,
                     vm::Vec2 position, vm::Vec2 size);
// A widget stretched over its whole parent.
vm::GameObject& fill(vm::World& w, const char* name, vm::GameObject& parent);
// A plain rectangle on `o`; `blocks` makes it take presses (panels), otherwise they pass.
vm::Image& image(vm::GameObject& o, vm::Color c, bool blocks);
// A label that presses pass through.
vm::Text& label(vm::World& w, const char* name, vm::GameObject& parent, vm::Vec2 anchor,
                vm::Vec2 position, vm::Vec2 size, std::string_view text, int fontSize,
                vm::Color c = palette::kText, vm::TextAnchor align = vm::TextAnchor::MiddleCenter);
// A button with its own background and a centred caption on the same object.
vm::Button& button(vm::World& w, const char* name, vm::GameObject& parent, vm::Vec2 anchor,
                   vm::Vec2 position, vm::Vec2 size, std::string_view caption, vm::Color c,
                   int fontSize = 26);
// A full-screen panel that takes every press on it, with a title line near its top.
vm::GameObject& modal(vm::World& w, const char* name, vm::GameObject& parent, const char* titleName,
                      std::string_view title, vm::Color backdrop = palette::kBackdrop);
// The canvas group through which a control's clicks are switched (added once).
vm::CanvasGroup& clickGroup(vm::GameObject& o);

}  // namespace ui

}  // namespace scenes
