/*
 * Creates one child with an audio source per table entry under a shared root, and finds those
 * sources again by the same names.
 */
#include "scenes/builders/Sounds.h"

#include "engine/audio/AudioSource.h"
#include "scenes/builders/Names.h"

namespace scenes {

vm::GameObject& buildSounds(vm::World& w, std::span<const SoundClipEntry> clips) {
  vm::GameObject& root = w.create(names::kSoundsRoot);
  for (const SoundClipEntry& s : clips) {
    vm::GameObject& o = w.create(s.name, &root.transform());
    auto& src = o.addComponent<vm::AudioSource>();
    // The object keeps the entry's name even when the clip has another, so lookups must use the
    // object's name.
    src.clip = vm::AudioClip::make(s.clipName(), s.length);
    src.loop = s.loop;
  }
  return root;
}

vm::AudioSource* soundSource(const vm::World& w, std::string_view name) {
  vm::GameObject* root = w.findPath(names::kSoundsRoot);
  if (!root) return nullptr;
  vm::Transform* child = root->transform().find(name);
  return child ? child->gameObject().getComponent<vm::AudioSource>() : nullptr;
}

}  // namespace scenes
