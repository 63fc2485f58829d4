#pragma once
// How a level scene hands its sounds and sound controls to the SoundController, so that the
// scene builders and the tests bind them the same way.
#include <string_view>

#include "game/GameConstants.h"

namespace vm {
class Button;
class Selectable;
class World;
}  // namespace vm

namespace game {

class SoundController;

// Root object of a level scene's sound sources. Each child is named after the field it fills
// ("horn", "vacate"); list fields take the field name and an index from 0 ("MindGap0",
// "MindGap1"), and a list holds every index up to the first one missing.
inline constexpr std::string_view kSoundsRoot = constants::kSoundsRoot;

// Fills every sound field of `sounds` from the children of the sounds root. Fields without an
// object stay as they were; lists are replaced.
void wireSounds(SoundController& sounds, const vm::World& world);

// The horn control's press and release play and stop the horn; the mute and unmute buttons
// become the controller's MuteBtn and UnMuteBtn and call Mute and UnMute. Any may be null.
void bindSoundControls(SoundController& sounds, vm::Selectable* hornControl, vm::Button* mute,
                       vm::Button* unmute);

}  // namespace game
