#pragma once
// A level scene run headless the way a player plays it: a fixed seed, a fixed frame time, and
// every control reached through the engine's pointer path (press, drag, release, tap at the
// control's centre). Every component's statics start from their class-initial values.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "NameIndex.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/ScratchDir.h"
#include "scenes/lines/Line.h"

namespace vm {
class AudioBackend;
class Selectable;
}  // namespace vm

namespace scenario {

inline constexpr float kFrame = 1.0f / 30;

class LevelRun {
 public:
  struct Options {
    std::uint64_t seed = 1;
    bool timerMode = true;
    // Installed before the scene loads (a sound device, say); not owned.
    std::function<void(vm::Engine&)> beforeLoad;
    // Runs after every frame (a sound player's update, say).
    std::function<void()> afterFrame;
    float frame = kFrame;  // seconds per frame
    // Each input as a run-script line, timed so that `sim` at 1/frame fps replays it.
    std::vector<std::string>* script = nullptr;
  };
  static Options freeMode() {
    Options o;
    o.timerMode = false;
    return o;
  }

  LevelRun(int level, Options options);
  explicit LevelRun(int level) : LevelRun(level, Options{}) {}
  ~LevelRun();
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  void step(int frames = 1);
  // Frames of kFrame for `seconds` of unscaled time.
  void run(float seconds);
  // Steps until `done` holds (checked after each frame); false if `seconds` ran out first.
  bool runUntil(const std::function<bool()>& done, float seconds);

  // Through the pointer path. The throttle: press at its handle, drag so that its value lands
  // on v, release, all in one frame. The lever: press at its handle and hold it at v.
  void dragThrottle(float v);
  void holdLever(float v);
  void releaseLever();
  bool leverHeld() const { return leverHeld_; }
  // A press and release at the centre of the named control, in the next frame.
  void tap(const std::string& name);
  // A press at the centre of the named control, held until release().
  void press(const std::string& name);
  void release();
  bool pressing() const { return pressing_; }
  // A tap at the control's centre would reach it and it would respond.
  bool usable(const std::string& name) const;

  vm::GameObject* find(const std::string& name) const;  // active objects only
  vm::GameObject* findAny(const std::string& name) const;
  // The text of the named label, shown or not; "<no label NAME>" when there is none.
  std::string text(const std::string& name) const;
  // The rig's place along the line's own track, metres.
  float chainage() const;
  double gameTime() const { return engine.time().time; }
  float frame() const { return options_.frame; }
  const std::vector<vm::AudioRecord>& sounds() const { return engine.audio().records(); }

  // Called after every frame, in the order added: tests note what they watch for as it happens.
  std::vector<std::function<void()>> watchers;

  vmtest::ScratchDir scratch;
  mutable vm::Engine engine;  // read by the const queries too
  scenes::lines::Line line;

 private:
  void note(const std::string& action);

  NameIndex names_{engine.world()};
  Options options_;
  long frames_ = 0;  // stepped so far
  vm::Vec2 leverPoint_{0};
  bool leverHeld_ = false;
  vm::Vec2 pressPoint_{0};
  std::string pressName_;
  bool pressing_ = false;
};

}  // namespace scenario
