#pragma once
// How a level scene hands its driving controls to the route controller, so that the scene
// builders and the tests bind them the same way.
namespace vm {
class Button;
class Scrollbar;
class Slider;
}  // namespace vm

namespace game {

class DoorCloseTimer;
class MainGamePlay;
class passengerMovement;

// Seconds shown by the door-close countdown, started by the door-open press.
inline constexpr float kDoorCloseCountdown = 5;

// Any control may be null.
struct RouteControlsInScene {
  vm::Slider* throttle = nullptr;
  vm::Scrollbar* lever = nullptr;
  vm::Button* doorOpen = nullptr;
  vm::Button* doorClose = nullptr;
  vm::Button* retry = nullptr;            // back to the level selection
  vm::Button* home = nullptr;             // back to the main menu
  vm::Button* nextLevel = nullptr;        // from the level-complete panel
  passengerMovement* boarding = nullptr;  // takes the door-close press
  DoorCloseTimer* closeCountdown = nullptr;
  float closeCountdownSeconds = kDoorCloseCountdown;  // from the open press
};

// The throttle's press turns off free-look and releases the stop hold (so the train moves once
// the player takes the throttle after a stop); its release turns free-look back on. The lever's
// press and release do the same, the release springing it back to the centre. The door buttons
// open (showing and starting the door-close countdown) and close; each stop's door times are
// logged.
void bindRouteControls(MainGamePlay& route, const RouteControlsInScene& controls);

}  // namespace game
