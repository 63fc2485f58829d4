/*
 * Holds one constant row per station volume, grouped by level: what triggers it, which lead-in and
 * station clip it plays, and whether the two extra steps apply. Clips are pointers to
 * SoundController members, not to audio sources, so the tables exist before any scene does; a
 * reader gets the real source by applying the pointer to its controller, whose fields wireSounds()
 * fills. announcementTables() is the only way in from outside, and nothing here plays a sound or
 * keeps state.
 */
#include "game/audio/Announcements.h"

namespace game {

namespace {

using S = SoundController;
// This helper and name() differ just in By, so each row states whether its volume is known by tag
// or by object name.
constexpr TriggerKey tag(std::string_view key) {
  return {TriggerKey::By::Tag, key};
}
constexpr TriggerKey name(std::string_view key) {
  return {TriggerKey::By::Name, key};
}
// The two lead-ins alternate along a line, except on levels 2 and 4, where the neighbours Junivale
// and Calderby Road both take En. A station served in both directions has the same lead-in each
// way.
constexpr Announcement::Clip En = &S::NextStationEnglish;
constexpr Announcement::Clip Ve = &S::NextStationVeldic;
// V and T name two neighbouring bools that would compile just as well if swapped. T appears on the
// last row of each table.
constexpr bool V = true;  // vacate follows
constexpr bool T = true;  // terminus: hides LastPassenger

// The first eleven volumes are known by tag, the last five by name. For example, the Corrin row
// plays NextStationVeldic on entry, corrin at 1.6 s and vacate at 6 s.
constexpr Announcement kLevel1[] = {
    {tag("Brellow"), En, &S::brellow, false, false},
    {tag("Corrin"), Ve, &S::corrin, V, false},
    {tag("Dunvasse"), En, &S::dunvasse, false, false},
    {tag("Elmarch"), Ve, &S::elmarch, false, false},
    {tag("FNRoad"), En, &S::FNRoad, false, false},
    {tag("Glenvarro"), Ve, &S::Glenvarro, V, false},
    {tag("HarthHollow"), En, &S::HarthHollow, false, false},
    {tag("Ivorsend"), Ve, &S::Ivorsendia, false, false},
    {tag("JunivalePurple"), En, &S::JunivalePurple, V, false},
    {tag("VeldmarkCity"), Ve, &S::VeldmarkCity, false, false},
    {tag("KestrowRoad"), En, &S::KestrowRoad, false, false},
    {name("NexLarkvaneTr"), Ve, &S::Larkvane, false, false},
    {name("NextMillvarnTownTr"), En, &S::MillvarnTown, V, false},
    {name("NextNorthelmTr"), Ve, &S::Northelm, false, false},
    {name("NextOakvessenTownTr"), En, &S::OakvessenTown, V, false},
    {name("NextPellmarchRoadTr"), Ve, &S::PellmarchRoad, false, T},
};

// Key and field can be spelled differently: NextRosswickTr plays Rosswyck4, and the first volume
// is just C (2). The key follows the scene and the field follows SoundController, so don't derive
// one from the other.
constexpr Announcement kLevel2[] = {
    {name("C (2)"), Ve, &S::HWTown4, V, false},
    {name("NextHollinbeckTr"), En, &S::Hollinbeck4, false, false},
    {name("NextGannetsideTr"), Ve, &S::Gannetside4, false, false},
    {name("NextFernhalTownTr"), En, &S::FernhalTown4, false, false},
    {name("NextSouthEndCircleTr"), Ve, &S::SouthEndCircle4, false, false},
    {name("NextElderholtTr"), En, &S::Elderholt4, false, false},
    {name("NextNationalCollegeTr"), Ve, &S::NationalCollege4, V, false},
    {name("NextZTMarketTr"), En, &S::ZTMarket4, false, false},
    {name("NextDrumvanTr"), Ve, &S::Drumvan4, false, false},
    {name("NextJunivaleGreenTr"), En, &S::JunivaleGreen4, false, false},
    {name("NextCalderbyRoadTr"), En, &S::CalderbyRoad4, V, false},
    {name("NextBexmoorTr"), Ve, &S::Bexmoor4, false, false},
    {name("NextAlderwyRoadTr"), En, &S::AlderwyRoad4, false, false},
    {name("NextZennortownTr"), Ve, &S::Zennortown4, false, false},
    {name("NextYarrowbyTr"), En, &S::Yarrowby4, false, false},
    {name("NextWexleyFactoryTr"), Ve, &S::WexleyFactory4, V, false},
    {name("NextVantholmTr"), En, &S::Vantholm4, false, false},
    {name("NextVTHIndustryTr"), Ve, &S::VTHIndustry4, false, false},
    {name("NextTavistrandTr"), En, &S::Tavistrand4, false, false},
    {name("NextTavistrandIndustryTr"), Ve, &S::TavistrandIndustry4, false, false},
    {name("NextSaltmereTr"), En, &S::Saltmere4, false, false},
    {name("NextRosswickTr"), Ve, &S::Rosswyck4, V, false},
    {name("NextQuenvaleTr"), En, &S::Quenvale4, false, T},
};

// Level 1 in the other direction: the shared stations come in reverse with the same clips,
// PellmarchRoad drops out and ashvarn is the terminus. The Tr3 endings keep these keys distinct
// from level 1's. The vacate flags are not mirrored: corrin has it both ways, Glenvarro only on
// level 1.
constexpr Announcement kLevel3[] = {
    {name("NextOakvessenTownTr3"), En, &S::OakvessenTown, V, false},
    {name("NextNorthelmTr3"), Ve, &S::Northelm, false, false},
    {name("NextMillvarnTownTr3"), En, &S::MillvarnTown, false, false},
    {name("NexLarkvaneTr3"), Ve, &S::Larkvane, false, false},
    {name("NexKestrowRoadTr3"), En, &S::KestrowRoad, V, false},
    {name("NextVeldmarkCityTr3"), Ve, &S::VeldmarkCity, false, false},
    {name("NextJunivalePurpleTr3"), En, &S::JunivalePurple, false, false},
    {name("NextIvorsendTr3"), Ve, &S::Ivorsendia, V, false},
    {name("NextHarthTr3"), En, &S::HarthHollow, false, false},
    {name("NextGlenvarroParkTr3"), Ve, &S::Glenvarro, false, false},
    {name("NextFNRoadTr3"), En, &S::FNRoad, V, false},
    {name("NextElmarchTr3"), Ve, &S::elmarch, false, false},
    {name("NextDunvasseTr3"), En, &S::dunvasse, false, false},
    {name("NextCorrindelTr3"), Ve, &S::corrin, V, false},
    {name("NextBrellowTr3"), En, &S::brellow, false, false},
    {name("NextAshvarnTr3"), Ve, &S::ashvarn, false, T},
};

// The Green line down plays the Purple line's Junivale clip.
constexpr Announcement kLevel4[] = {
    {name("NextRosswickTr4"), Ve, &S::Rosswyck4, false, false},
    {name("NextSaltmereTr4"), En, &S::Saltmere4, V, false},
    {name("NextTavistrandIndustryTr4"), Ve, &S::TavistrandIndustry4, false, false},
    {name("NextTavistrandTr4"), En, &S::Tavistrand4, false, false},
    {name("NextVTHIndustryTr4"), Ve, &S::VTHIndustry4, false, false},
    {name("NextVantholmTr4"), En, &S::Vantholm4, false, false},
    {name("NextWexleyFactoryTr4"), Ve, &S::WexleyFactory4, false, false},
    {name("NextYarrowbyTr4"), En, &S::Yarrowby4, V, false},
    {name("NextZennortownTr4"), Ve, &S::Zennortown4, false, false},
    {name("NextAlderwyRoadTr4"), En, &S::AlderwyRoad4, false, false},
    {name("NextBexmoorTr4"), Ve, &S::Bexmoor4, false, false},
    {name("NextCalderbyRoadTr4"), En, &S::CalderbyRoad4, false, false},
    {name("NextJunivaleGreenTr4"), En, &S::JunivalePurple, V, false},
    {name("NextDrumvanTr4"), Ve, &S::Drumvan4, false, false},
    {name("NextZTMarketTr4"), En, &S::ZTMarket4, false, false},
    {name("NextNationalCollegeTr4"), Ve, &S::NationalCollege4, V, false},
    {name("NextElderholtTr4"), En, &S::Elderholt4, false, false},
    {name("NextSouthEndCircleTr4"), Ve, &S::SouthEndCircle4, false, false},
    {name("NextFernhalTownTr4"), En, &S::FernhalTown4, false, false},
    {name("NextGannetsideTr4"), Ve, &S::Gannetside4, false, false},
    {name("NextHollinbeckTr4"), En, &S::Hollinbeck4, V, false},
    {name("NextHWTownTr4"), Ve, &S::HWTown4, false, false},
    {name("NextIslavernTr4"), En, &S::Islavern4, V, T},
};

// The level is stored in each row because the position is one lower: level 1 sits at index 0. Each
// span takes its length from its array, so adding a station needs no count changed.
constexpr AnnouncementTable kTables[] = {
    {1, kLevel1},
    {2, kLevel2},
    {3, kLevel3},
    {4, kLevel4},
};

}  // namespace

// The outer span and the row spans view constants that last as long as the program, so a caller
// may keep them.
std::span<const AnnouncementTable> announcementTables() {
  return kTables;
}

}  // namespace game
