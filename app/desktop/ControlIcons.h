#pragma once
// Pictograms for the named HUD and panel buttons, drawn over a button that carries no label
// and no picture of its own, so that every control reads at a glance.
#include <string_view>

struct ImDrawList;
struct ImVec2;

namespace app {

// Draws the pictogram of the control called `name` into the box (ImGui corners); returns
// false when there is none for that name.
bool drawControlIcon(ImDrawList& list, std::string_view name, const ImVec2& min, const ImVec2& max,
                     unsigned colour);

}  // namespace app
