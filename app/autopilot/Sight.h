#pragma once
// What the driver sees of a level scene: the speed readout, the limit sign, the station named
// on the HUD, the clock, which controls would take a touch and which panels are up, and the
// people on the platform. Objects are looked up once per scene load; reading them each frame
// is a few pointer reads and one short number parse.
#include <array>
#include <optional>
#include <string_view>

#include "engine/math/Math.h"

namespace vm {
class Engine;
class GameObject;
class Text;
}  // namespace vm

namespace app::autopilot {

// The controls and panels the driver works with, each a HUD or panel object by name.
enum class Control {
  Throttle,
  StopButton,
  SwitchLever,
  DoorOpen,
  DoorClose,
  WorkZoneHint,
  WatchVideo,          // the continue offer
  GameOverWatchVideo,  // the failure panels' own offers
  TimeUpWatchVideo,
  BurnedWatchVideo,
  GameOverRetry,
  TimeUpRetry,
  BurnedRetry,
  Retry,
  Count
};

enum class Panel { LevelComplete, BrokenGlass, Count };  // BrokenGlass: a crash

// A person or group on the platform the driver watches while the doors are open.
enum class Watched { Boarders, UnderBoarders, ChildCarrier, Child, ToyOnGround, Count };

class Sight {
 public:
  // Looks everything up again when the engine has loaded a scene since the last call.
  void refresh(vm::Engine& engine);

  int readout() const { return numberIn(readout_); }  // km/h; 0 when not shown
  int limitSign() const { return numberIn(limit_); }  // km/h on the sign
  std::string_view stationName() const;               // on the HUD, or empty
  std::optional<int> secondsLeft() const;             // the leg's clock ("m:ss"), when shown
  float throttleValue() const;                        // where the throttle's knob stands
  float throttleTop() const;                          // as far as it goes now
  // Would take a touch now: shown, interactable, and no group above refuses it.
  bool clickable(Control c) const;
  // Clickable and not covered: a touch at its centre (the throttle: at its knob) reaches it.
  // A hit test of the whole canvas: for the moment of touching only.
  bool reachable(vm::Engine& engine, Control c) const;
  bool shown(Panel p) const;
  bool shown(Watched w) const;
  vm::Vec3 positionOf(Watched w) const;  // world position; zero when missing
  vm::GameObject* object(Control c) const { return controls_[index(c)]; }
  long sceneLoads() const { return loads_; }

  static const char* nameOf(Control c);

 private:
  template <class E>
  static size_t index(E e) {
    return static_cast<size_t>(e);
  }
  static int numberIn(const vm::Text* t);

  long loads_ = -1;
  vm::Text* readout_ = nullptr;
  vm::Text* limit_ = nullptr;
  vm::Text* station_ = nullptr;
  vm::Text* clock_ = nullptr;
  std::array<vm::GameObject*, static_cast<size_t>(Control::Count)> controls_{};
  std::array<vm::GameObject*, static_cast<size_t>(Panel::Count)> panels_{};
  std::array<vm::GameObject*, static_cast<size_t>(Watched::Count)> watched_{};
};

}  // namespace app::autopilot
