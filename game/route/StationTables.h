/*
 * Constant data that ties trigger volumes, controller objects and station texts together without
 * touching a scene. Rows and lookups name an object by pointer to member, so the tables are fixed
 * at compile time and an object is reached only by applying the pointer to a `MainGamePlay`. The
 * two halves meet in those pointers: a row's placeholder also stands among the lookups, which give
 * the name it is found by. `kLineStations` takes a zero-based level index, so L1 is entry 0, while
 * the four spans after it cut that first line into stretches.
 */
#pragma once
// The stations of the four lines, in the order the train meets their volumes, and the scene
// objects the route controller looks up by name when it starts. Walked in order by the route
// controller; one row per station.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/GameConstants.h"
#include "game/route/MainGamePlay.h"
#include "game/station/StationNames.h"

namespace game::route {

// A: overground, model moved. B: underground, model moved. C: a line's first station (the
// scene arms its stop and stands its model there). D: the first station below ground (the
// tunnel entry has just re-armed the stop; the model stands there).
enum class Kind : std::uint8_t { A, B, C, D };
// Says whether a row's `volume` text is compared with the tag or the name of the trigger volume.
// The first eleven Purple-up rows use tags, and the other rows of the four tables use names. The
// choice matters because one text can serve both: "Dunvasse" is the tag of a station's volume and
// also the name under which `kLookupsLast` finds that station's placeholder.
enum class Match : std::uint8_t { Tag, Name };

using ObjectField = vm::GameObject* MainGamePlay::*;

// An aggregate filled by position, so the member order is the column order of the tables.
// Neighbours of the same type (`model` and `placeholder`, `name` and `middle`, the two flags, the
// two allowances) can be swapped without a compile error. As an example, the "Corrin" row is an
// overground stop: `Station` goes to `corrin` with heading 268.17, the name is "Corrindel Town",
// no "PA" object is hidden, there is no prompt, and the next leg gets 100 seconds, or 120 with the
// child-and-toy event.
struct StationRow {
  // Set for each row rather than for each line, because Purple up changes from tags to names at
  // its twelfth station.
  Match match;
  // Has to equal the scene's text exactly and cannot be built from the station name: both "Next"
  // and "Nex" beginnings occur, and "C (2)" follows no pattern. The endings "Tr3" and "Tr4" on the
  // two down lines keep their volumes apart from those of the up lines, as with "NextRosswickTr"
  // and "NextRosswickTr4".
  std::string_view volume;  // tag or name of the station's trigger volume
  // Each table runs in the same pattern: one C row, some A rows, one D row, the B rows directly
  // after it, then A rows to the end. Purple up, for example, is C, four A, D, four B and six A.
  Kind kind;
  // Null in the C and D rows, so test the kind or the pointer before applying it; applying a null
  // member pointer is undefined. One model serves many stops: the A rows of all four lines share
  // `Station`, while the B rows use one underground model for each line. `lineSpecific` compares
  // this member directly, so asking it about a null field would match the C and D rows and return
  // true.
  ObjectField model;        // A and B only
  // Null in the same rows as `model`. A station served in both directions has a separate field for
  // each line, such as `Elmarch` and `Elmarch3`, because the model stands at a different place or
  // heading there. A new placeholder also needs an entry in `kLookupsLast`; without one
  // `lookupName` returns an empty text, which reads as a field set in the scene.
  ObjectField placeholder;  // where the model goes
  // Not kept to one range: -75.27 and 284.73 would be the same heading, so compare angles modulo
  // 360. The two directions of a station are often half a turn apart, as with Elmarch at 283.14
  // and 103.14, but not exactly so everywhere: Northelm has 200.5 and 20.63. A down-line heading
  // therefore cannot be computed from the up line.
  float yAngle;             // heading of the model, degrees
  // Display text, not a key. "Junivale Cross" stands in all four tables, and one station can be
  // spelled differently by line, as "F.N. Road" and "FN Road" are. Use `volume` to tell rows
  // apart.
  std::string_view name;
  // Empty means that the middle board takes `name`, so most rows leave it as `{}`.
  std::string_view middle;                 // the middle board, when it differs from the name
  // Entries that a row leaves out are empty texts, so whoever walks the array has to skip those:
  // `{"PA0"}` is one name and one empty entry, `{}` is two empty ones. Along each line the names
  // run from "PA0" to "PA13" in travel order, each used once, so adding or removing one in a row
  // shifts the numbering of the rows after it.
  std::array<std::string_view, 2> hidden;  // "PA" objects hidden
  // Set by writing `kSw` in this column and left off with 0. The rows that set it are all
  // overground stops of kind A.
  bool showSwitchTrack;
  // True on the final row of each table and nowhere else, so a station added at the end of a line
  // has to take over the mark from the row before it.
  bool lastStation;
  // Between 50 and 100 seconds in these tables. It belongs to the leg that starts at this station,
  // so a change in the distance to the following station is tuned here and not in that station's
  // row.
  float allowance;           // seconds for the next leg
  // The whole time for the leg, not an extra to add to `allowance`: 60 and 80 mean 80 seconds with
  // the event, not 140. The two are equal where one underground station follows another, and at
  // "F.N. Road" on Purple up; in the remaining rows this one is 20 higher.
  float allowanceWithChild;  // the same when the child-and-toy event is on
};

using M = MainGamePlay;
// One-letter names keep each station on one line of the table. They are visible in `game::route`
// wherever this header is included, so no other `T` or `N` can be declared at that scope.
constexpr Match T = Match::Tag;
constexpr Match N = Match::Name;
// Same value and type as `kLast`, so only the column gives it its meaning. Writing one in the
// other's place compiles and sets the wrong flag.
constexpr bool kSw = true;  // switch-track prompt
// Goes in the column after the prompt, which is why the last rows read `0, kLast`.
constexpr bool kLast = true;

// Columns: match, volume, kind, model, placeholder, heading, name, middle board, hidden,
// switch-track prompt, last station, allowance, allowance with the child-and-toy event.

// Purple line up (L1).
// clang-format off
inline constexpr StationRow kPurpleUp[] = {
    {T, "Brellow", Kind::C, nullptr, nullptr, 0, "Brellow Vale", {}, {"PA0"}, 0, 0, 60, 80},
    {T, "Corrin", Kind::A, &M::Station, &M::corrin, 268.17f, "Corrindel Town", {}, {}, 0, 0, 100, 120},
    {T, "Dunvasse", Kind::A, &M::Station, &M::dunvasse, 223.55f, "Dunvasse", {}, {"PA1"}, kSw, 0, 60, 80},
    {T, "Elmarch", Kind::A, &M::Station, &M::elmarch, 283.14f, "Elmarch", {}, {"PA2"}, 0, 0, 70, 90},
    {T, "FNRoad", Kind::A, &M::Station, &M::FNRoad, -75.27f, "F.N. Road", {}, {"PA3"}, kSw, 0, 65, 65},
    {T, "Glenvarro", Kind::D, nullptr, nullptr, 0, "Glenvarro Park", {}, {"PA4"}, 0, 0, 55, 55},
    {T, "HarthHollow", Kind::B, &M::UStation, &M::HarthHollow, -128.2155f, "Harth Hollow", {}, {}, 0, 0, 55, 55},
    {T, "Ivorsend", Kind::B, &M::UStation, &M::Ivorsend, 244.9015f, "Ivorsende Square", {}, {"PA5"}, 0, 0, 55, 55},
    {T, "JunivalePurple", Kind::B, &M::UStation, &M::JunivalePurple, 275.1835f, "Junivale Cross", {}, {"PA6"}, 0, 0, 55, 55},
    {T, "VeldmarkCity", Kind::B, &M::UStation, &M::VeldmarkCity, 268.6825f, "Veldmark Central", {}, {}, 0, 0, 65, 85},
    {T, "KestrowRoad", Kind::A, &M::Station, &M::KestrowRoad, 267.25f, "Kestrow Road", {}, {"PA7"}, 0, 0, 75, 95},
    {N, "NexLarkvaneTr", Kind::A, &M::Station, &M::Larkvane, 269.29f, "Larkvane", {}, {"PA8"}, 0, 0, 65, 85},
    {N, "NextMillvarnTownTr", Kind::A, &M::Station, &M::MillvarnTown, 199.55f, "Millvarn Town", {}, {"PA9"}, 0, 0, 60, 80},
    {N, "NextNorthelmTr", Kind::A, &M::Station, &M::Northelm, 200.5f, "Northelm", {}, {"PA10"}, 0, 0, 65, 85},
    {N, "NextOakvessenTownTr", Kind::A, &M::Station, &M::OakvessenTown, 165.6f, "Oakvessen Town", {}, {"PA11"}, 0, 0, 65, 85},
    {N, "NextPellmarchRoadTr", Kind::A, &M::Station, &M::PellmarchRoad, 239.5296f, "Pellmarch Road", {}, {"PA12", "PA13"}, 0, kLast, 80, 100},
};
// clang-format on

// Green line up (L2).
// clang-format off
inline constexpr StationRow kGreenUp[] = {
    {N, "C (2)", Kind::C, nullptr, nullptr, 0, "H.W Town", {}, {"PA0"}, 0, 0, 60, 80},
    {N, "NextHollinbeckTr", Kind::A, &M::Station, &M::Hollinbeck, 6.117f, "Hollinbeck", {}, {}, 0, 0, 70, 90},
    {N, "NextGannetsideTr", Kind::A, &M::Station, &M::Gannetside, -0.17f, "GS Road", {}, {"PA1"}, 0, 0, 80, 100},
    {N, "NextFernhalTownTr", Kind::A, &M::Station, &M::FernhalTown, 0.35f, "Fernhal Town", {}, {}, kSw, 0, 65, 85},
    {N, "NextSouthEndCircleTr", Kind::A, &M::Station, &M::SouthEndCircle, -0.48f, "South End Circle", {}, {"PA2"}, 0, 0, 80, 100},
    {N, "NextElderholtTr", Kind::A, &M::Station, &M::Elderholt, 0.15f, "Elderholt", {}, {}, kSw, 0, 70, 90},
    {N, "NextNationalCollegeTr", Kind::A, &M::Station, &M::NationalCollege, -0.4f, "National College", {}, {"PA3"}, 0, 0, 70, 90},
    {N, "NextZTMarketTr", Kind::D, nullptr, nullptr, 0, "Z T Market", {}, {}, 0, 0, 55, 55},
    {N, "NextDrumvanTr", Kind::B, &M::undergroundStation, &M::Drumvan, 343.75f, "Drumvane", {}, {"PA4"}, 0, 0, 50, 50},
    {N, "NextJunivaleGreenTr", Kind::B, &M::undergroundStation, &M::JunivaleGreen, -7.35199f, "Junivale Cross", {}, {"PA5"}, 0, 0, 80, 100},
    {N, "NextCalderbyRoadTr", Kind::A, &M::Station, &M::CalderbyRoad, 325.3033f, "Calderby Road", {}, {}, 0, 0, 70, 90},
    {N, "NextBexmoorTr", Kind::A, &M::Station, &M::Bexmoor, 276.5f, "Bexmoor", {}, {}, 0, 0, 60, 80},
    {N, "NextAlderwyRoadTr", Kind::A, &M::Station, &M::AlderwyRoad, 286.78f, "Alderwyn Road", {}, {"PA6"}, 0, 0, 65, 85},
    {N, "NextZennortownTr", Kind::A, &M::Station, &M::Zennortown, 351.2609f, "Zennor Town", {}, {}, 0, 0, 60, 80},
    {N, "NextYarrowbyTr", Kind::A, &M::Station, &M::Yarrowby, 10.5f, "Yarrowby", {}, {"PA7"}, 0, 0, 75, 95},
    {N, "NextWexleyFactoryTr", Kind::A, &M::Station, &M::WexleyFactory, 345.99f, "Wexley Factory", {}, {}, 0, 0, 70, 90},
    {N, "NextVantholmTr", Kind::A, &M::Station, &M::Vantholm, 298.87f, "Vantholm", {}, {}, 0, 0, 60, 80},
    {N, "NextVTHIndustryTr", Kind::A, &M::Station, &M::VTHIndustry, 300.5133f, "Umbervale", {}, {"PA8"}, 0, 0, 60, 80},
    {N, "NextTavistrandTr", Kind::A, &M::Station, &M::Tavistrand, 302.7241f, "Tavistrand", {}, {}, 0, 0, 60, 80},
    {N, "NextTavistrandIndustryTr", Kind::A, &M::Station, &M::TavistrandIndustry, 299.2367f, "Tavistrand Industry", {}, {"PA9"}, 0, 0, 60, 80},
    {N, "NextSaltmereTr", Kind::A, &M::Station, &M::Saltmere, 299.65f, "Saltmere", "Saltmerey", {"PA10"}, 0, 0, 60, 80},
    {N, "NextRosswickTr", Kind::A, &M::Station, &M::Rosswick, 285.6157f, "Rosswick", {}, {"PA11"}, 0, 0, 55, 75},
    {N, "NextQuenvaleTr", Kind::A, &M::Station, &M::Quenvale, 291.0179f, "Quenvale", {}, {"PA12", "PA13"}, 0, kLast, 65, 85},
};
// clang-format on

// Purple line down (L3).
// clang-format off
inline constexpr StationRow kPurpleDown[] = {
    {N, "NextOakvessenTownTr3", Kind::C, nullptr, nullptr, 0, "Oakvessen Town", {}, {"PA0"}, 0, 0, 70, 90},
    {N, "NextNorthelmTr3", Kind::A, &M::Station, &M::Northelm3, 20.63f, "Northelm", {}, {"PA1"}, 0, 0, 80, 100},
    {N, "NextMillvarnTownTr3", Kind::A, &M::Station, &M::MillvarnTown3, 19.55f, "Millvarn Town", {}, {}, kSw, 0, 60, 80},
    {N, "NexLarkvaneTr3", Kind::A, &M::Station, &M::Larkvane3, 89.29f, "Larkvane", {}, {"PA2"}, 0, 0, 70, 90},
    {N, "NexKestrowRoadTr3", Kind::A, &M::Station, &M::KestrowRoad3, 87.25f, "Kestrow Road", {}, {}, 0, 0, 65, 85},
    {N, "NextVeldmarkCityTr3", Kind::D, nullptr, nullptr, 0, "Veldmark Central", {}, {"PA3"}, 0, 0, 50, 50},
    {N, "NextJunivalePurpleTr3", Kind::B, &M::UStation2, &M::JunivalePurple3, 95.1835f, "Junivale Cross", {}, {"PA4"}, 0, 0, 65, 65},
    {N, "NextIvorsendTr3", Kind::B, &M::UStation2, &M::Ivorsend3, 64.9015f, "Ivorsende Square", {}, {}, 0, 0, 55, 55},
    {N, "NextHarthTr3", Kind::B, &M::UStation2, &M::HarthHollow3, 51.80153f, "Harth Hollow", {}, {"PA5"}, 0, 0, 60, 60},
    {N, "NextGlenvarroParkTr3", Kind::B, &M::UStation2, &M::GlenvarroPark3, 99.8245f, "Glenvarro Park", {}, {}, 0, 0, 70, 90},
    {N, "NextFNRoadTr3", Kind::A, &M::Station, &M::FNRoad3, 104.73f, "FN Road", {}, {"PA6"}, 0, 0, 55, 75},
    {N, "NextElmarchTr3", Kind::A, &M::Station, &M::Elmarch3, 103.14f, "Elmarch", {}, {"PA7"}, 0, 0, 55, 75},
    {N, "NextDunvasseTr3", Kind::A, &M::Station, &M::Dunvasse3, 44.08913f, "Dunvasse", {}, {"PA8"}, 0, 0, 65, 85},
    {N, "NextCorrindelTr3", Kind::A, &M::Station, &M::Corrindeltown3, 88.198f, "Corrindel Town", {}, {"PA9"}, 0, 0, 65, 85},
    {N, "NextBrellowTr3", Kind::A, &M::Station, &M::Brellow3, 66.85f, "Brellow Vale", {}, {"PA10", "PA11"}, 0, 0, 55, 75},
    {N, "NextAshvarnTr3", Kind::A, &M::Station, &M::Ashvarn3, 73.8456f, "Ashvarnel", {}, {"PA12", "PA13"}, 0, kLast, 80, 100},
};
// clang-format on

// Green line down (L4).
// clang-format off
inline constexpr StationRow kGreenDown[] = {
    {N, "NextRosswickTr4", Kind::C, nullptr, nullptr, 0, "Rosswick", {}, {}, 0, 0, 80, 100},
    {N, "NextSaltmereTr4", Kind::A, &M::Station, &M::Saltmere4, 119.65f, "Saltmere", {}, {"PA0"}, 0, 0, 55, 75},
    {N, "NextTavistrandIndustryTr4", Kind::A, &M::Station, &M::TavistrandIndustry4, 119.2367f, "Tavistrand Industry", {}, {"PA1"}, 0, 0, 60, 80},
    {N, "NextTavistrandTr4", Kind::A, &M::Station, &M::Tavistrand4, 122.7241f, "Tavistrand", {}, {}, 0, 0, 65, 85},
    {N, "NextVTHIndustryTr4", Kind::A, &M::Station, &M::VTHIndustry4, 120.5133f, "Umbervale", {}, {"PA2"}, 0, 0, 80, 100},
    {N, "NextVantholmTr4", Kind::A, &M::Station, &M::Vantholm4, 118.87f, "Vantholm", {}, {"PA3"}, kSw, 0, 65, 85},
    {N, "NextWexleyFactoryTr4", Kind::A, &M::Station, &M::WexleyFactory4, 164.75f, "Wexley Factory", {}, {"PA4"}, 0, 0, 65, 85},
    {N, "NextYarrowbyTr4", Kind::A, &M::Station, &M::Yarrowby4, -169.5f, "Yarrowby", {}, {}, 0, 0, 60, 80},
    {N, "NextZennortownTr4", Kind::A, &M::Station, &M::Zennortown4, 171.2609f, "Zennor Town", {}, {"PA5"}, 0, 0, 70, 90},
    {N, "NextAlderwyRoadTr4", Kind::A, &M::Station, &M::AlderwyRoad4, 106.78f, "Alderwyn Road", {}, {}, 0, 0, 55, 75},
    {N, "NextBexmoorTr4", Kind::A, &M::Station, &M::Bexmoor4, 96.5f, "Bexmoor", {}, {"PA6"}, 0, 0, 65, 85},
    {N, "NextCalderbyRoadTr4", Kind::A, &M::Station, &M::CalderbyRoad4, 145.3033f, "Calderby Road", {}, {}, 0, 0, 75, 95},
    {N, "NextJunivaleGreenTr4", Kind::D, nullptr, nullptr, 0, "Junivale Cross", {}, {"PA7"}, 0, 0, 55, 55},
    {N, "NextDrumvanTr4", Kind::B, &M::UStation3, &M::Drumvan4, 163.75f, "Drumvane", {}, {}, 0, 0, 55, 55},
    {N, "NextZTMarketTr4", Kind::B, &M::UStation3, &M::ZTMarket4, -179.451f, "ZT Market", {}, {"PA8"}, 0, 0, 70, 90},
    {N, "NextNationalCollegeTr4", Kind::A, &M::Station, &M::NationalCollege4, 179.5097f, "National College", {}, {}, 0, 0, 70, 90},
    {N, "NextElderholtTr4", Kind::A, &M::Station, &M::Elderholt4, -179.85f, "Elderholt", {}, {"PA9"}, 0, 0, 60, 80},
    {N, "NextSouthEndCircleTr4", Kind::A, &M::Station, &M::SouthEndCircle4, 179.52f, "SouthEnd Circle", {}, {}, 0, 0, 60, 80},
    {N, "NextFernhalTownTr4", Kind::A, &M::Station, &M::FernhalTown4, 180.35f, "Fernhal Town", {}, {"PA10"}, 0, 0, 60, 80},
    {N, "NextGannetsideTr4", Kind::A, &M::Station, &M::Gannetside4, 179.83f, "GS Road", "GS Roada", {"PA11"}, 0, 0, 70, 90},
    {N, "NextHollinbeckTr4", Kind::A, &M::Station, &M::Hollinbeck4, 186.21f, "Hollinbeck", {}, {"PA12"}, 0, 0, 60, 80},
    {N, "NextHWTownTr4", Kind::A, &M::Station, &M::HWTown4, 177.63f, "HW Town", {}, {}, 0, 0, 65, 85},
    {N, "NextIslavernTr4", Kind::A, &M::Station, &M::Islavern4, 222.55f, "Islavern", {}, {"PA13"}, 0, kLast, 80, 100},
};
// clang-format on

// The handler's order: Purple-up stations 1-5, the tunnel entry and underground marker,
// stations 6-10, the tunnel exit, station 11, the track volumes, stations 12-16, the level
// ends, then the other lines whole.
// Each level's stations, L1 to L4.
inline constexpr std::span<const StationRow> kLineStations[constants::kLevelCount] = {
    kPurpleUp, kGreenUp, kPurpleDown, kGreenDown};

// Rows 0 to 4, "Brellow" to "FNRoad". The offsets and counts of these four spans are written by
// hand and together cover the 16 rows once each (5 + 5 + 1 + 5), so a station added to or removed
// from `kPurpleUp` means correcting this span or the ones after it. `kLineStations` takes its
// lengths from the arrays and needs no such change.
inline constexpr std::span<const StationRow> kPurpleUpToTunnel{kPurpleUp, 5};
// Rows 5 to 9, "Glenvarro" to "VeldmarkCity": the D row and the four B rows, so this stretch holds
// all the underground stations of the line.
inline constexpr std::span<const StationRow> kPurpleUpUnderground{kPurpleUp + 5, 5};
// Row 10 alone, "KestrowRoad". It has its own span because the track volumes come between it and
// row 11 in the handler's order.
inline constexpr std::span<const StationRow> kPurpleUpAfterTunnel{kPurpleUp + 10, 1};
// Rows 11 to 15, "NexLarkvaneTr" to "NextPellmarchRoadTr". These are the rows of the line matched
// by name, and the last of them carries `kLast`.
inline constexpr std::span<const StationRow> kPurpleUpLast{kPurpleUp + 11, 5};

// Pairs a controller field with the scene name it is found by. `lookupName` searches
// `kLookupsFirst` and then `kLookupsLast` and returns the first entry for a field, so a second
// entry for the same field would never be reported. A field in neither table, such as `Station` or
// `undergroundStation`, gives an empty name.
struct Lookup {
  // Has to be a `vm::GameObject*` member of `MainGamePlay`; a member of another type does not
  // convert to `ObjectField`.
  ObjectField field;
  // May differ from the field's own name, so renaming one does not rename the other: `corrin` is
  // found as "Corrindeltown" and `UStation2` as "UnderGroundStationCityRailwayStation".
  std::string_view name;
};

// Found by name when the route controller starts, in this order; before the switch-point
// volumes are gathered by tag.
inline constexpr Lookup kLookupsFirst[] = {
    {&M::EP, constants::kStopMarker},
    {&M::EPU, constants::kStopMarkerUnder},
    {&M::UstNameFront, constants::kUnderBoards[0]},
    {&M::UstNameMiddle, constants::kUnderBoards[1]},
    {&M::UstNameBack, constants::kUnderBoards[2]},
    {&M::StationNameFront, constants::kBoards[0]},
    {&M::StationNameMiddle, constants::kBoards[1]},
    {&M::StationNameBack, constants::kBoards[2]},
    {&M::STPLocation, constants::kPlatformHome},
    {&M::InPLocation, constants::kBoardHome},
    {&M::OutPLocation, constants::kAlightHome},
    {&M::STP, constants::kPlatformGroup},
    {&M::InP, constants::kBoardGroup},
    {&M::OutP, constants::kAlightGroup},
    {&M::Rand, constants::kLooks},
    {&M::UStation, "UnderGroundStation"},
    {&M::UStation2, "UnderGroundStationCityRailwayStation"},
    {&M::UStation3, "UnderGroundStationJunivaleGreen4"},
    {&M::XplodeCam, constants::kCrashView},
    {&M::UXplodeCam, constants::kUnderCrashView},
    {&M::UStationPassenger, constants::kUnderPlatformGroup},
    {&M::UStationPassengerPos, constants::kUnderPlatformHome},
    {&M::InPassUnder, names::kUnderBoarders},
    {&M::InPassUnderPos, constants::kUnderBoardHome},
    {&M::tCamPos4, constants::kTunnelExitView},
    {&M::TrackEndDanger, constants::kDanger},
    {&M::TrackEndDangerL1, constants::kDangerL1},
    {&M::TrackEndDangerL1Pos, constants::kDangerL1Pos},
    {&M::TrainCamera, constants::kTrainRig},
    {&M::TrackEndDangerPos, constants::kDangerPoses[0]},
    {&M::TrackEndDangerPos2, constants::kDangerPoses[1]},
    {&M::TrackEndDangerPos3, constants::kDangerPoses[2]},
    {&M::TrackEndDangerPos4, constants::kDangerPoses[3]},
};

// After the switch-point volumes: the rest, the placeholders, then the badge component.
inline constexpr Lookup kLookupsLast[] = {
    {&M::Exploded, constants::kArrivalCheck},
    {&M::firePos, constants::kFirePos},
    {&M::BabyOrignalPos, constants::kChildHome},
    {&M::BabyP, names::kChildCarrier},
    {&M::SittingPassenger, constants::kSeated},
    {&M::brellow, "Brellow"},
    {&M::corrin, "Corrindeltown"},
    {&M::dunvasse, "Dunvasse"},
    {&M::elmarch, "Elmarch"},
    {&M::FNRoad, "FNRoad"},
    {&M::HarthHollow, "HarthHollow"},
    {&M::Ivorsend, "Ivorsend"},
    {&M::JunivalePurple, "JunivalePurple"},
    {&M::VeldmarkCity, "VeldmarkCity"},
    {&M::KestrowRoad, "KestrowRoad"},
    {&M::Larkvane, "Larkvane"},
    {&M::MillvarnTown, "MillvarnTown"},
    {&M::Northelm, "Northelm"},
    {&M::OakvessenTown, "OakvessenTown"},
    {&M::PellmarchRoad, "PellmarchRoad"},
    {&M::Hollinbeck, "Hollinbeck"},
    {&M::Gannetside, "Gannetside"},
    {&M::FernhalTown, "FernhalTown"},
    {&M::SouthEndCircle, "SouthEndCircle"},
    {&M::Elderholt, "Elderholt"},
    {&M::NationalCollege, "NationalCollege"},
    {&M::Drumvan, "Drumvan"},
    {&M::JunivaleGreen, "JunivaleGreen"},
    {&M::CalderbyRoad, "CalderbyRoad"},
    {&M::Bexmoor, "Bexmoor"},
    {&M::AlderwyRoad, "AlderwyRoad"},
    {&M::Zennortown, "Zennortown"},
    {&M::Yarrowby, "Yarrowby"},
    {&M::WexleyFactory, "WexleyFactory"},
    {&M::Vantholm, "Vantholm"},
    {&M::VTHIndustry, "VTHIndustry"},
    {&M::Tavistrand, "Tavistrand"},
    {&M::TavistrandIndustry, "TavistrandIndustry"},
    {&M::Saltmere, "Saltmere"},
    {&M::Rosswick, "Rosswick"},
    {&M::Quenvale, "Quenvale"},
    {&M::Ashvarn3, "Ashvarn3"},
    {&M::Brellow3, "Brellow3"},
    {&M::Corrindeltown3, "Corrindeltown3"},
    {&M::Dunvasse3, "Dunvasse3"},
    {&M::Elmarch3, "Elmarch3"},
    {&M::FNRoad3, "FNRoad3"},
    {&M::GlenvarroPark3, "GlenvarroPark3"},
    {&M::HarthHollow3, "HarthHollow3"},
    {&M::Ivorsend3, "Ivorsend3"},
    {&M::JunivalePurple3, "JunivalePurple3"},
    {&M::KestrowRoad3, "KestrowRoad3"},
    {&M::Larkvane3, "Larkvane3"},
    {&M::MillvarnTown3, "MillvarnTown3"},
    {&M::Northelm3, "Northelm3"},
    {&M::Islavern4, "Islavern4"},
    {&M::HWTown4, "HWTown4"},
    {&M::Hollinbeck4, "Hollinbeck4"},
    {&M::Gannetside4, "Gannetside4"},
    {&M::FernhalTown4, "FernhalTown4"},
    {&M::SouthEndCircle4, "SouthEndCircle4"},
    {&M::Elderholt4, "Elderholt4"},
    {&M::NationalCollege4, "NationalCollege4"},
    {&M::ZTMarket4, "ZTMarket4"},
    {&M::Drumvan4, "Drumvan4"},
    {&M::JunivaleGreen4, "JunivaleGreen4"},
    {&M::CalderbyRoad4, "CalderbyRoad4"},
    {&M::Bexmoor4, "Bexmoor4"},
    {&M::AlderwyRoad4, "AlderwyRoad4"},
    {&M::Zennortown4, "Zennortown4"},
    {&M::Yarrowby4, "Yarrowby4"},
    {&M::WexleyFactory4, "WexleyFactory4"},
    {&M::Vantholm4, "Vantholm4"},
    {&M::VTHIndustry4, "VTHIndustry4"},
    {&M::Tavistrand4, "Tavistrand4"},
    {&M::TavistrandIndustry4, "TavistrandIndustry4"},
    {&M::Saltmere4, "Saltmere4"},
    {&M::achvScript, constants::kAchievementScript},
};

}  // namespace game::route
