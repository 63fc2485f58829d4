#pragma once
// The engine: one world of objects and the subsystems that act on it, stepped one frame at a
// time by Engine::step. Only the front end reads a clock; everything else passes frame times.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "engine/record/EventList.h"
#include "engine/record/MissingNames.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace vm {

class Physics;
class InputState;
class UiSystem;
class AnimationSystem;
class AudioSystem;
class SceneManager;
class Services;
class RenderWorld;

struct EngineConfig {
  std::uint64_t seed = 1;
  std::filesystem::path dataDir;  // empty: the user's data directory
  int screenWidth = 1280;
  int screenHeight = 720;
  bool headless = true;
  int prefsMaxPages = 0;  // the preference store's size cap in pages; 0: none
  int prefsBusyTimeoutMs = PrefsStore::kBusyTimeoutMs;  // its wait on another program's lock
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that game code talks to through the static facades (Time, Input, ...).
  static Engine& current();
  static Engine* currentOrNull();
  void makeCurrent();

  // One frame, in this order: advance time; pending start()s; due delayed calls and routines;
  // trigger detection and onTriggerEnter; UI pointer events; every update(); animators;
  // end of frame (end-of-frame routines, destroys, a requested scene load).
  void step(float frameSeconds);
  // Calls onApplicationQuit on every behaviour.
  void quit();

  const EngineConfig& config() const { return config_; }
  World& world() { return world_; }
  TimeState& time() { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Physics& physics() { return *physics_; }
  InputState& input() { return *input_; }
  UiSystem& ui() { return *ui_; }
  AnimationSystem& animation() { return *animation_; }
  AudioSystem& audio() { return *audio_; }
  SceneManager& scenes() { return *scenes_; }
  Services& services() { return *services_; }
  RenderWorld& render() { return *render_; }
  // What the game announced, and the names its lookups missed, in this engine's run.
  EventList& events() { return events_; }
  MissingNames& missing() { return missing_; }

 private:
  EngineConfig config_;
  TimeState time_;
  Scheduler scheduler_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<AnimationSystem> animation_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<RenderWorld> render_;
  EventList events_;
  MissingNames missing_;
  World world_;  // last member: its objects go first, while the subsystems still exist
  Engine* previous_ = nullptr;  // current when this one was made; current again when it goes
  Engine* olderLive_ = nullptr;
  Engine* newerLive_ = nullptr;
};

}  // namespace vm
