/*
 * Sorts the sources already in a scene into three start-volume managers by their clip's group, and
 * in a level connects the sound controller to its sources and buttons. Objects are looked up by
 * name, so the sounds, the station and the HUD must be built before these functions run. Objects
 * that are not found are skipped or left null.
 */
#include "scenes/builders/SoundWiring.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioManagerSt.h"
#include "game/audio/AudioManagerTr.h"
#include "game/audio/SoundBinding.h"
#include "game/audio/SoundController.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/StationNames.h"

namespace scenes {

namespace {

std::vector<vm::AudioSource*> sourcesOf(vm::GameObject& root, std::span<const SoundClipEntry> clips,
                                        SoundGroup group) {
  // Keeps table order. An entry without an object or an AudioSource is left out, so the list can
  // be shorter than the group but holds no nulls.
  std::vector<vm::AudioSource*> out;
  for (const SoundClipEntry& s : clips)
    if (s.group == group)
      if (vm::Transform* t = root.transform().find(s.name))
        if (auto* src = t->gameObject().getComponent<vm::AudioSource>()) out.push_back(src);
  return out;
}

}  // namespace

void addStartVolumes(vm::GameObject& root, std::span<const SoundClipEntry> clips) {
  root.addComponent<game::AudioManager>().soundSources = sourcesOf(root, clips, SoundGroup::Music);
  root.addComponent<game::AudioManagerSt>().soundSources =
      sourcesOf(root, clips, SoundGroup::Station);
  root.addComponent<game::AudioManagerTr>().soundSources =
      sourcesOf(root, clips, SoundGroup::Train);
}

void wireLevelSounds(vm::World& w, game::SoundController& sounds) {
  game::wireSounds(sounds, w);
  // This object belongs to the station model, not to the sounds root, so it is looked up
  // separately.
  sounds.LastPassenger = w.findAny(station::kLastPassengers);
  auto button = [&w](const char* name) -> vm::Button* {
    vm::GameObject* o = w.findAny(name);
    return o ? o->getComponent<vm::Button>() : nullptr;
  };
  game::bindSoundControls(sounds, button(names::kHornButton), button(hud::kMuteButton),
                          button(hud::kUnMuteButton));
  // The train runs from the start; at a stop the station's ambience takes over until the
  // doors close for the departure.
  if (sounds.trainAmbience) sounds.trainAmbience->playOnAwake = true;
  // The listener copies this pointer, which stays usable after the function returns as long as the
  // controller lives.
  game::SoundController* sc = &sounds;
  if (vm::Button* close = button(hud::kDoorCloseButton))
    close->onClick.addListener([sc] { sc->tramb(); });
}

}  // namespace scenes
