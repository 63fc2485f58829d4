/*
 * Fills a SoundController's source fields from the children of the scene's sound root, and
 * connects its horn and mute controls. wireSounds() walks two tables that pair a child's name with
 * a pointer to a member, so a new sound needs a field in the controller and a row here. The
 * announcement tables point at the same fields, so they play what is found here.
 * bindSoundControls() takes its controls as arguments and needs no world.
 */
#include "game/audio/SoundBinding.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/Lookup.h"
#include "game/audio/SoundController.h"

namespace game {

namespace {

using S = SoundController;

struct SourceField {
  std::string_view name;
  S::Source S::*field;
};
struct ListField {
  std::string_view name;
  S::Sources S::*field;
};

// Field names as the scene's sound objects are named; declaration order.
constexpr SourceField kSources[] = {
    {"NextStationEnglish", &S::NextStationEnglish},
    {"NextStationVeldic", &S::NextStationVeldic},
    {"ashvarn", &S::ashvarn},
    {"brellow", &S::brellow},
    {"corrin", &S::corrin},
    {"dunvasse", &S::dunvasse},
    {"elmarch", &S::elmarch},
    {"FNRoad", &S::FNRoad},
    {"Glenvarro", &S::Glenvarro},
    {"HarthHollow", &S::HarthHollow},
    {"Ivorsendia", &S::Ivorsendia},
    {"JunivalePurple", &S::JunivalePurple},
    {"VeldmarkCity", &S::VeldmarkCity},
    {"KestrowRoad", &S::KestrowRoad},
    {"Larkvane", &S::Larkvane},
    {"MillvarnTown", &S::MillvarnTown},
    {"Northelm", &S::Northelm},
    {"OakvessenTown", &S::OakvessenTown},
    {"PellmarchRoad", &S::PellmarchRoad},
    {"vacate", &S::vacate},
    {"trainAmbience", &S::trainAmbience},
    {"stationAmb", &S::stationAmb},
    {"TunnelAmb", &S::TunnelAmb},
    {"Islavern4", &S::Islavern4},
    {"HWTown4", &S::HWTown4},
    {"Hollinbeck4", &S::Hollinbeck4},
    {"Gannetside4", &S::Gannetside4},
    {"FernhalTown4", &S::FernhalTown4},
    {"SouthEndCircle4", &S::SouthEndCircle4},
    {"Elderholt4", &S::Elderholt4},
    {"NationalCollege4", &S::NationalCollege4},
    {"ZTMarket4", &S::ZTMarket4},
    {"Drumvan4", &S::Drumvan4},
    {"JunivaleGreen4", &S::JunivaleGreen4},
    {"CalderbyRoad4", &S::CalderbyRoad4},
    {"Bexmoor4", &S::Bexmoor4},
    {"AlderwyRoad4", &S::AlderwyRoad4},
    {"Zennortown4", &S::Zennortown4},
    {"Yarrowby4", &S::Yarrowby4},
    {"WexleyFactory4", &S::WexleyFactory4},
    {"Vantholm4", &S::Vantholm4},
    {"VTHIndustry4", &S::VTHIndustry4},
    {"Tavistrand4", &S::Tavistrand4},
    {"TavistrandIndustry4", &S::TavistrandIndustry4},
    {"Saltmere4", &S::Saltmere4},
    {"Rosswyck4", &S::Rosswyck4},
    {"Quenvale4", &S::Quenvale4},
    {"horn", &S::horn},
};

// These are base names: the children carry a number after them, counted from 0.
constexpr ListField kLists[] = {
    {"standAway", &S::standAway},       {"MindGap", &S::MindGap},
    {"plzStandAway", &S::plzStandAway}, {"GameOverSounds", &S::GameOverSounds},
    {"TimeupSounds", &S::TimeupSounds}, {"levelCompleteSounds", &S::levelCompleteSounds},
};

// The sound source on the child of `root` called `name`, or null.
vm::AudioSource* childSource(vm::Transform& root, std::string_view name) {
  // This goes straight to Transform::find and not through the noting lookups, since running out of
  // numbered children is how a list normally ends.
  vm::Transform* child = root.find(name);
  return child ? child->gameObject().getComponent<vm::AudioSource>() : nullptr;
}

}  // namespace

void wireSounds(SoundController& sounds, const vm::World& world) {
  vm::GameObject* root = lookUpPath(world, kSoundsRoot);
  // Without the root, fields and lists keep what they held before.
  if (!root) return;
  vm::Transform& t = root->transform();
  // A field whose source isn't found keeps its earlier value; the lists below are emptied first,
  // so wiring again doesn't append duplicates.
  for (const SourceField& f : kSources)
    if (vm::AudioSource* s = childSource(t, f.name)) sounds.*f.field = s;
  for (const ListField& f : kLists) {
    S::Sources& list = sounds.*f.field;
    list.clear();
    std::string name(f.name);
    // The numbers must run without a gap: with MindGap0, MindGap1 and MindGap3 the list gets two
    // entries and the last child is never reached. A source's index in the list equals its number.
    for (int i = 0;; ++i) {
      // Cuts off the previous number, so MindGap0 is followed by MindGap1 and not MindGap01.
      name.resize(f.name.size());
      name += std::to_string(i);
      vm::AudioSource* s = childSource(t, name);
      if (!s) break;
      list.push_back(s);
    }
  }
}

void bindSoundControls(SoundController& sounds, vm::Selectable* hornControl, vm::Button* mute,
                       vm::Button* unmute) {
  // The listeners copy this raw pointer, so the controller must outlive any control that can still
  // fire them.
  SoundController* sc = &sounds;
  // Press and release are bound separately so that the horn sounds while held; a click would give
  // no moment to stop it.
  if (hornControl) {
    hornControl->onPointerDown.addListener([sc] { sc->PlayHorn(); });
    hornControl->onPointerUp.addListener([sc] { sc->StopHorn(); });
  }
  if (mute) {
    sounds.MuteBtn = &mute->gameObject();
    mute->onClick.addListener([sc] { sc->Mute(); });
  }
  if (unmute) {
    sounds.UnMuteBtn = &unmute->gameObject();
    unmute->onClick.addListener([sc] { sc->UnMute(); });
  }
}

}  // namespace game
