#include <gtest/gtest.h>

#include <functional>

#include "SoundFixture.h"

using namespace soundfixture;

namespace {

struct Manager {
  const char* name;
  float level;
  // Adds the manager to `obj` with `sources`.
  std::function<void(vm::GameObject&, std::vector<vm::AudioSource*>)> add;
};

template <class M>
Manager manager(const char* name, float level) {
  return {name, level, [](vm::GameObject& obj, std::vector<vm::AudioSource*> sources) {
            obj.addComponent<M>().soundSources = std::move(sources);
          }};
}

}  // namespace

// At scene start each manager gives its sources its level, or silence with sound off, and
// unmutes them: a pause left over from the last scene is cleared when the manager is created.
TEST(AudioManagers, SetTheirLevelOnceAtStart) {
  const Manager kManagers[] = {
      manager<game::AudioManager>("music", 1.0f),
      manager<game::AudioManagerSt>("station", 0.2f),
      manager<game::AudioManagerTr>("train", 0.4f),
  };
  for (const Manager& m : kManagers) {
    for (bool sound : {true, false}) {
      resetSoundStatics();
      game::MainMenu::isSound = sound;
      game::AudioManager::isPause = true;
      game::AudioManagerSt::isPause = true;
      game::AudioManagerTr::isPause = true;
      vm::Engine engine;
      vm::World& w = engine.world();
      w.beginBuild();
      std::vector<vm::AudioSource*> sources;
      for (const char* name : {"a", "b"}) {
        auto& s = w.create(name).addComponent<vm::AudioSource>();
        s.volume = 0.7f;
        s.mute = true;
        sources.push_back(&s);
      }
      m.add(w.create("Manager"), {sources[0], nullptr, sources[1]});
      w.activate();
      engine.step(0.1f);
      for (vm::AudioSource* s : sources) {
        EXPECT_FLOAT_EQ(s->volume, sound ? m.level : 0.0f) << m.name << " sound " << sound;
        EXPECT_FALSE(s->mute) << m.name;
      }
      // Nothing after start.
      game::MainMenu::isSound = !sound;
      sources[0]->volume = 0.5f;
      engine.step(0.1f);
      EXPECT_FLOAT_EQ(sources[0]->volume, 0.5f) << m.name;
    }
  }
  resetSoundStatics();
}
