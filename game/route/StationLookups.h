#pragma once
// Which of the route controller's start lookups belong to one line only: the station models
// and placeholders, which a level scene holds for its own line alone. Their misses are noted
// when a station volume needs them, not at start.
#include <string_view>

#include "game/route/StationTables.h"

namespace game::route {

bool lineSpecific(ObjectField field);
// The name a field is looked up by at start; "" for a field set in the scene.
std::string_view lookupName(ObjectField field);

}  // namespace game::route
