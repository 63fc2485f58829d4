#pragma once
// A driver that plays a level the way a careful player does, through the same pointer path as
// a person (drags on the throttle and the lever, presses of the stop button, taps on the door
// buttons, hints and panels), never by writing the game's state. It sees only the HUD and the
// people on the platform (Sight), and knows the line as a driver knows the route
// (RouteKnowledge): it reckons its own position from the speed readout and the clock, and
// takes a fix wherever the HUD shows a station's name or a new limit.
//
// It watches every frame, engaged or not, so that it can take the train over at any moment;
// engaged, it also acts.
#include <optional>

#include "app/autopilot/RouteKnowledge.h"
#include "app/autopilot/Sight.h"
#include "app/headless/ScriptDriver.h"

namespace vm {
class Engine;
}

namespace app {
class RunScriptWriter;
}

namespace app::autopilot {

class Autopilot {
 public:
  // Standing: in a platform; Leaving: the doors closed, waiting for the controls.
  enum class Phase { Driving, Standing, Leaving };

  // Drives the level of whatever scene is loaded, reading its line when the scene loads.
  Autopilot() = default;
  explicit Autopilot(RouteKnowledge route);

  // One frame, before the engine steps it: watch, and while engaged decide and play this
  // frame's inputs. `scriptTime` is the run-script clock of the frame (what a recording says).
  void frame(vm::Engine& engine, double scriptTime);
  // Engaging takes the train as it is; disengaging lets go of everything held.
  void setEngaged(vm::Engine& engine, bool engaged);
  bool engaged() const { return engaged_; }
  // The level is complete, the line has run out, or the run is lost (only a retry is left).
  bool done() const { return done_; }
  // The line could not be read: nothing to drive by.
  bool lost() const { return route_.line.empty(); }
  // Every input it plays is also written here.
  void recordTo(RunScriptWriter* writer) { recorder_ = writer; }

  float position() const { return s_; }  // reckoned rig chainage, metres
  size_t nextStop() const { return next_; }
  Phase phase() const { return phase_; }
  const RouteKnowledge& route() const { return route_; }

 private:
  void restart();
  void learnRoute(const std::string& scene);
  void watch(vm::Engine& engine);
  void act(vm::Engine& engine, double t);
  void drive(vm::Engine& engine, double t);
  void stand(vm::Engine& engine, double t);
  bool handleFailure(vm::Engine& engine, double t);
  bool boardingDone() const;
  bool runningOut() const;
  void play(vm::Engine& engine, ScriptAction a, double t);
  bool tap(vm::Engine& engine, Control c, double t);  // false: it could not be reached
  void setThrottle(vm::Engine& engine, float v, double t);
  void letGo(vm::Engine& engine, double t);

  RouteKnowledge route_;
  Sight sight_;
  ScriptDriver hands_{{}, "autopilot"};
  RunScriptWriter* recorder_ = nullptr;
  bool engaged_ = true;
  double lastTime_ = 0;  // script time of the latest frame
  bool done_ = false;

  // Reckoning.
  float s_ = 0;
  int lastReadout_ = 0;
  int lastSign_ = -1;
  std::string lastStation_;
  size_t next_ = 0;  // index of the next stop
  Phase phase_ = Phase::Driving;

  // Hands.
  bool braking_ = false;
  bool slowing_ = false;  // coasting down the slowing curve of a limit ahead
  double lastTap_ = -1e9;
  double lastOffer_ = -1e9;  // when a video was last taken up

  // Platform watch (game time).
  double standingClock_ = 0;
  double closeShownAt_ = -1;
  vm::Vec3 boarders_{0}, underBoarders_{0}, carrier_{0}, child_{0};
  bool boardersMoved_ = false;
  double boardersStillSince_ = 0;
  double childStillSince_ = 0;
};

}  // namespace app::autopilot
