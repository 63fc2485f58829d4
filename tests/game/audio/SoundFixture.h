#pragma once
// A small driving scene for the sound tests: a "Sounds" root holding one source per sound
// field of the SoundController (lists with two each), the rig "TrainCamera" with a kinematic
// body and the controller, and volumes laid along +z that the rig drives through.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioManagerSt.h"
#include "game/audio/AudioManagerTr.h"
#include "game/audio/SoundBinding.h"
#include "game/audio/SoundController.h"
#include "game/frontend/MainMenu.h"
#include "game/track/GameManagerAD.h"
#include "support/SoundSourceNames.h"

namespace soundfixture {

inline void resetSoundStatics() {
  game::SoundController::resetStatics();
  game::MainMenu::resetStatics();
  game::GameManagerAD::resetStatics();
  game::AudioManager::resetStatics();
  game::AudioManagerSt::resetStatics();
  game::AudioManagerTr::resetStatics();
}

// The objects a level scene's builder puts under "Sounds".
inline const std::vector<std::string>& kSingleSounds = soundnames::kSingleSources;
inline const std::vector<std::string>& kSoundLists = soundnames::kSourceLists;

// Remembers when the rig last entered a volume.
struct EntryClock : vm::Behaviour {
  float enteredAt = -1;
  void onTriggerEnter(vm::GameObject&) override { enteredAt = vm::Time::time(); }
};

class SoundScene {
 public:
  static constexpr float kFrame = 0.1f;
  static constexpr float kStep = 1.0f;  // metres the rig moves per frame while driving

  explicit SoundScene(std::uint64_t seed = 7) {
    resetSoundStatics();
    vm::Random::seed(seed);
    vm::World& w = engine.world();
    w.beginBuild();
    soundsRoot = &w.create(std::string(game::kSoundsRoot));
    for (const std::string& name : kSingleSounds) addSound(name);
    for (const std::string& list : kSoundLists)
      for (int i = 0; i < 2; ++i) addSound(list + std::to_string(i));

    rig = &w.create("TrainCamera");
    rig->addComponent<vm::BoxCollider>().size = {2, 2, 2};
    rig->addComponent<vm::Rigidbody>();
    clock = &rig->addComponent<EntryClock>();
    sounds = &rig->addComponent<game::SoundController>();
    lastPassenger = &w.create("LastPassenger");
    sounds->LastPassenger = lastPassenger;
    game::wireSounds(*sounds, w);
    w.activate();
    step();
  }
  ~SoundScene() { resetSoundStatics(); }

  vm::AudioSource& source(const std::string& name) {
    return *soundsRoot->transform().find(name)->gameObject().getComponent<vm::AudioSource>();
  }

  // A thin volume across the track, 20 m beyond the last one.
  vm::GameObject& volume(const std::string& name, const std::string& tag = "Untagged") {
    vm::GameObject& v = engine.world().create(name);
    v.setTag(tag);
    nextZ_ += 20;
    v.transform().setPosition({0, 0, nextZ_});
    auto& box = v.addComponent<vm::BoxCollider>();
    box.size = {6, 4, 0.2f};
    return v;
  }
  // Drives the rig through `v`; returns the game time of the frame in which it entered.
  float enter(vm::GameObject& v) {
    clock->enteredAt = -1;
    while (rig->transform().position().z < v.transform().position().z + 2) {
      rig->transform().setPosition(rig->transform().position() + vm::Vec3{0, 0, kStep},
                                   vm::Move::Driven);
      step();
    }
    return clock->enteredAt;
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(kFrame);
  }
  void run(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f)); }

  // Starts, stops and ends since the last take(), as "seconds-after-base object action".
  std::vector<std::string> take(float base = 0) {
    std::vector<std::string> out;
    char t[32];
    for (const vm::AudioRecord& r : engine.audio().records()) {
      std::snprintf(t, sizeof t, "%.1f", r.time - base + 0.0f);
      out.push_back(std::string(t) + " " + r.object + " " + std::string(vm::toString(r.action)));
    }
    engine.audio().clearRecords();
    return out;
  }
  // The same, without times.
  std::vector<std::string> takeActions() {
    std::vector<std::string> out;
    for (const vm::AudioRecord& r : engine.audio().records())
      out.push_back(r.object + " " + std::string(vm::toString(r.action)));
    engine.audio().clearRecords();
    return out;
  }

  vm::Engine engine;
  vm::GameObject* soundsRoot = nullptr;
  vm::GameObject* rig = nullptr;
  EntryClock* clock = nullptr;
  game::SoundController* sounds = nullptr;
  vm::GameObject* lastPassenger = nullptr;

 private:
  void addSound(const std::string& name) {
    vm::GameObject& o = engine.world().create(name, &soundsRoot->transform());
    auto& s = o.addComponent<vm::AudioSource>();
    s.clip = vm::AudioClip::make(name, 100.0f);  // outlasts every test
    s.loop = name == "trainAmbience" || name == "stationAmb" || name == "TunnelAmb";
  }
  float nextZ_ = 0;
};

using Lines = std::vector<std::string>;

}  // namespace soundfixture
