/*
 * Builds the subsystems, runs them through each frame in a fixed order and tracks which engine is
 * current. Live engines form a doubly linked list from gNewest, while previous_ separately records
 * who was current when each was built. The destructor mends both, so engines can be destroyed in
 * any order.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/ui/UiSystem.h"

namespace vm {

namespace {
Engine* gCurrent = nullptr;
Engine* gNewest = nullptr;  // the live engines, newest first through olderLive_
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)), world_(this) {
  previous_ = gCurrent;
  gCurrent = this;
  olderLive_ = gNewest;
  if (gNewest) gNewest->newerLive_ = this;
  gNewest = this;
  Random::seed(config_.seed);
  services_ = std::make_unique<Services>(*this);
  physics_ = std::make_unique<Physics>(*this);
  input_ = std::make_unique<InputState>(*this);
  ui_ = std::make_unique<UiSystem>(*this);
  animation_ = std::make_unique<AnimationSystem>(*this);
  audio_ = std::make_unique<AudioSystem>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
  render_ = std::make_unique<RenderWorld>();
}

Engine::~Engine() {
  // The objects go first, kept ones too, while every subsystem they may leave still exists and
  // this is the engine they reach.
  Engine* const restore = gCurrent == this ? previous_ : gCurrent;
  // Code run by the teardown must get this engine from current(), even if another was current;
  // restore was chosen before this line overwrites gCurrent.
  gCurrent = this;
  world_.clearScene();
  world_.teardown();
  scheduler_.clear();
  // No engine may be left pointing back at this one.
  if (olderLive_) olderLive_->newerLive_ = newerLive_;
  if (newerLive_) newerLive_->olderLive_ = olderLive_;
  if (gNewest == this) gNewest = olderLive_;
  // With A, B and C built in that order, destroying B changes C's previous_ from B to A, so C's
  // own end later makes A current.
  for (Engine* e = gNewest; e; e = e->olderLive_)
    if (e->previous_ == this) e->previous_ = previous_;
  gCurrent = restore;
}

Engine& Engine::current() {
  if (!gCurrent) throw std::logic_error("no engine is running");
  return *gCurrent;
}

Engine* Engine::currentOrNull() {
  return gCurrent;
}

void Engine::makeCurrent() {
  gCurrent = this;
}

void Engine::step(float frameSeconds) {
  // Put back at the end, so stepping one engine inside another's frame leaves the outer one
  // current.
  Engine* outer = gCurrent;
  gCurrent = this;
  input_->beginFrame();
  time_.advance(frameSeconds);
  // Services receive the unscaled delta, whereas animation and audio below receive deltaTime.
  services_->tick(time_.unscaledDeltaTime);
  world_.runPendingStarts();
  scheduler_.runDue(time_.time, time_.frameCount);
  physics_->step();
  ui_->processPointer();
  world_.runUpdates();
  animation_->step(time_.deltaTime);
  audio_->step(time_.deltaTime);
  scheduler_.runEndOfFrame(time_.time, time_.frameCount);
  world_.flushDestroys();
  scenes_->endOfFrame();
  input_->endFrame();
  gCurrent = outer;
}

void Engine::quit() {
  world_.applicationQuit();
}

}  // namespace vm
