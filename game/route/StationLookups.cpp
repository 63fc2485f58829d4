#include "game/route/StationLookups.h"

#include <span>

namespace game::route {

namespace {
constexpr std::span<const StationRow> kLines[] = {kPurpleUp, kGreenUp, kPurpleDown, kGreenDown};
constexpr std::span<const Lookup> kLookups[] = {kLookupsFirst, kLookupsLast};
// Looked up, though no row moves a model there: the Purple line up's scene starts at it.
constexpr ObjectField kFirstStationPlaces[] = {&MainGamePlay::brellow};
}  // namespace

bool lineSpecific(ObjectField field) {
  for (ObjectField f : kFirstStationPlaces)
    if (f == field) return true;
  for (std::span<const StationRow> line : kLines)
    for (const StationRow& row : line)
      if (row.model == field || row.placeholder == field) return true;
  return false;
}

std::string_view lookupName(ObjectField field) {
  for (std::span<const Lookup> table : kLookups)
    for (const Lookup& l : table)
      if (l.field == field) return l.name;
  return {};
}

}  // namespace game::route
