/*
 * Draws simple pictograms from ImGui shapes, chosen by the control's exact name. A table turns the
 * name into an icon, and the icon's shapes are placed in units of a radius taken from the box, so
 * they scale and stay centred with it. An unknown name draws nothing, and the caller learns so
 * from the result.
 */
#include "app/desktop/ControlIcons.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

enum class Icon {
  Stop,
  Camera,
  Horn,
  Pause,
  Resume,
  DoorOpen,
  DoorClose,
  Home,
  Retry,
  Next,
  Select,
  Video
};

struct Named {
  std::string_view name;
  Icon icon;
};

// A control gets a pictogram only through a row here; a new icon also needs its case in the switch
// below.
constexpr Named kIcons[] = {
    {"StopButton", Icon::Stop},           {"CameraButton", Icon::Camera},
    {"HornButton", Icon::Horn},           {"PauseButton", Icon::Pause},
    {"ResumeButton", Icon::Resume},       {"DoorOpenButton", Icon::DoorOpen},
    {"DoorCloseButton", Icon::DoorClose}, {"HomeButton", Icon::Home},
    {"RetryButton", Icon::Retry},         {"NextLevelButton", Icon::Next},
    {"LevelSelectButton", Icon::Select},  {"WatchVideoButton", Icon::Video},
};

}  // namespace

bool drawControlIcon(ImDrawList& l, std::string_view name, const ImVec2& min, const ImVec2& max,
                     unsigned col) {
  const Named* found = nullptr;
  for (const Named& n : kIcons)
    if (n.name == name) found = &n;
  if (!found) return false;
  const ImVec2 c{(min.x + max.x) / 2, (min.y + max.y) / 2};
  const float r = std::min(max.x - min.x, max.y - min.y) * 0.3f;
  const float w = std::max(2.0f, r * 0.16f);
  // Offsets are in radii from the centre, with y growing downwards: with the centre at (50, 25)
  // and r = 15, at(-1, -0.6) is (35, 16).
  auto at = [&](float dx, float dy) { return ImVec2{c.x + dx * r, c.y + dy * r}; };
  switch (found->icon) {
    case Icon::Stop:
      l.AddNgon(c, r * 1.05f, col, 8, w);
      l.AddRectFilled(at(-0.6f, -0.14f), at(0.6f, 0.14f), col);
      break;
    case Icon::Camera:
      l.AddRect(at(-1, -0.6f), at(1, 0.7f), col, r * 0.15f, 0, w);
      l.AddCircle(at(0, 0.05f), r * 0.38f, col, 24, w);
      l.AddRectFilled(at(-0.4f, -0.85f), at(0.2f, -0.6f), col);
      break;
    case Icon::Horn:
      l.AddRectFilled(at(-1, -0.25f), at(-0.3f, 0.25f), col);
      // The flare is a four-cornered shape cut into two triangles along a shared diagonal.
      l.AddTriangleFilled(at(-0.3f, -0.25f), at(0.9f, -0.8f), at(0.9f, 0.8f), col);
      l.AddTriangleFilled(at(-0.3f, -0.25f), at(0.9f, 0.8f), at(-0.3f, 0.25f), col);
      break;
    case Icon::Pause:
      l.AddRectFilled(at(-0.6f, -0.8f), at(-0.15f, 0.8f), col);
      l.AddRectFilled(at(0.15f, -0.8f), at(0.6f, 0.8f), col);
      break;
    case Icon::Resume:
    case Icon::Video:
      if (found->icon == Icon::Video) l.AddRect(at(-1.1f, -0.8f), at(1.1f, 0.8f), col, 0, 0, w);
      l.AddTriangleFilled(at(-0.45f, -0.6f), at(0.65f, 0), at(-0.45f, 0.6f), col);
      break;
    case Icon::DoorOpen:
    case Icon::DoorClose: {
      const float s = found->icon == Icon::DoorOpen ? 1.0f : -1.0f;
      l.AddLine(at(0, -0.9f), at(0, 0.9f), col, w);
      l.AddTriangleFilled(at(-0.25f * s, -0.45f), at(-0.95f * s, 0), at(-0.25f * s, 0.45f), col);
      l.AddTriangleFilled(at(0.25f * s, -0.45f), at(0.95f * s, 0), at(0.25f * s, 0.45f), col);
      break;
    }
    case Icon::Home:
      l.AddTriangleFilled(at(0, -0.95f), at(0.95f, -0.1f), at(-0.95f, -0.1f), col);
      l.AddRectFilled(at(-0.6f, -0.1f), at(0.6f, 0.85f), col);
      break;
    case Icon::Retry:
      // The arc covers 4.8 of about 6.28 radians and is left open. It starts at the upper left,
      // near (-0.64, -0.39) radii, where the arrowhead is put; changing the start angle means
      // moving the triangle too.
      l.PathArcTo(c, r * 0.75f, -2.6f, 2.2f, 24);
      l.PathStroke(col, 0, w);
      l.AddTriangleFilled(at(-0.95f, -0.75f), at(-0.2f, -0.55f), at(-0.75f, 0.05f), col);
      break;
    case Icon::Next:
      l.AddTriangleFilled(at(-0.9f, -0.6f), at(0, 0), at(-0.9f, 0.6f), col);
      l.AddTriangleFilled(at(0, -0.6f), at(0.9f, 0), at(0, 0.6f), col);
      break;
    case Icon::Select:
      // Squares of 0.7 stepped by 0.9 leave a gap of 0.2 and span -0.8 to 0.8, so the grid stays
      // centred.
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
          l.AddRectFilled(at(-0.8f + 0.9f * float(x), -0.8f + 0.9f * float(y)),
                          at(-0.1f + 0.9f * float(x), -0.1f + 0.9f * float(y)), col);
      break;
  }
  return true;
}

}  // namespace app
