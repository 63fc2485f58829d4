#include "app/desktop/AdOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/desktop/Gui.h"
#include "engine/services/AdService.h"

namespace app {

namespace {

// Edges count as inside; `lo` must be the upper left corner.
bool inside(vm::Vec2 p, vm::Vec2 lo, vm::Vec2 hi) {
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

// Ending the video: closing it after it ran is a completed view, leaving early a skip.
void leave(vm::AdService& ads, float now) {
  // Callers check showing() first: with no show up, remaining() gives 0 and this would report
  // COMPLETED.
  ads.finishShow(AdOverlay::remaining(ads, now) <= 0 ? vm::ShowCompletionState::COMPLETED
                                                     : vm::ShowCompletionState::SKIPPED);
}

}  // namespace

bool AdOverlay::showing(const vm::AdService& ads) {
  return ads.showing().has_value();
}

float AdOverlay::remaining(const vm::AdService& ads, float now) {
  const auto& s = ads.showing();
  if (!s) return 0;
  // With length 15 and start 100, a `now` of 110 leaves 5; from 115 on it stays 0.
  return std::max(0.0f, s->length - (now - s->startedAt));
}

AdOverlay::Layout AdOverlay::layout(int width, int height) {
  // The smaller ratio wins, so controls keep their shape: 1920 x 720 gives k = 1 and a close box
  // from x 1770 to 1900.
  const float k = std::min(float(width) / 1280, float(height) / 720);
  const float w = float(width);
  const float h = float(height);
  Layout l;
  l.closeMin = {w - 150 * k, 20 * k};
  l.closeMax = {w - 20 * k, 80 * k};
  l.linkMin = {w / 2 - 150 * k, h - 110 * k};
  l.linkMax = {w / 2 + 150 * k, h - 40 * k};
  return l;
}

void AdOverlay::press(vm::AdService& ads, vm::Vec2 point, int width, int height, float now) {
  if (!showing(ads)) return;
  const Layout l = layout(width, height);
  // Only the close box ends the show; the link leaves it up, and presses elsewhere do nothing.
  if (inside(point, l.closeMin, l.closeMax))
    leave(ads, now);
  else if (inside(point, l.linkMin, l.linkMax))
    ads.clickShow();
}

void AdOverlay::back(vm::AdService& ads, float now) {
  if (showing(ads)) leave(ads, now);
}

void AdOverlay::draw(const vm::AdService& ads, const Gui& gui, ImDrawList& list, int width,
                     int height, float now) {
  const auto& show = ads.showing();
  if (!show) return;
  const float w = float(width), h = float(height);
  const float k = std::min(w / 1280, h / 720);
  const float t = now - show->startedAt;
  list.AddRectFilled({0, 0}, {w, h}, IM_COL32(8, 8, 12, 255));
  // The test picture: colour bars drifting sideways under a pulsing disc.
  const ImU32 bars[] = {IM_COL32(192, 192, 192, 255), IM_COL32(192, 192, 0, 255),
                        IM_COL32(0, 192, 192, 255),   IM_COL32(0, 192, 0, 255),
                        IM_COL32(192, 0, 192, 255),   IM_COL32(192, 0, 0, 255),
                        IM_COL32(0, 0, 192, 255)};
  // The shift stays below one bar's width, so the bar at -1 fills the gap it opens on the left;
  // adding 7 keeps its colour index valid (-1 gives 6).
  const float barW = w / 7, shift = std::fmod(t * 60 * k, barW);
  for (int i = -1; i < 8; ++i) {
    const float x = float(i) * barW + shift;
    list.AddRectFilled({x, h * 0.18f}, {x + barW, h * 0.72f}, bars[(i + 7) % 7]);
  }
  const float r = (60 + 20 * std::sin(t * 3)) * k;
  list.AddCircleFilled({w / 2, h * 0.45f}, r, IM_COL32(250, 250, 250, 230), 48);
  ImFont* bold = gui.bold();
  const std::string title = "Test video ad";
  const float titlePx = 40 * k;
  const ImVec2 ts = bold->CalcTextSizeA(titlePx, FLT_MAX, 0, title.c_str());
  list.AddText(bold, titlePx, {(w - ts.x) / 2, h * 0.06f}, IM_COL32(255, 255, 255, 255),
               title.c_str());

  const float left = remaining(ads, now);
  const Layout l = layout(width, height);
  // Rounded up, so 4.2 seconds left reads 5 and the count never shows 0. "Close" appears just when
  // leave() would report COMPLETED.
  const std::string close =
      left > 0 ? std::string(vm::kSkipControl) + "  " + std::to_string(int(std::ceil(left)))
               : "Close  X";
  list.AddRectFilled({l.closeMin.x, l.closeMin.y}, {l.closeMax.x, l.closeMax.y},
                     IM_COL32(30, 30, 30, 230), 8 * k);
  list.AddRect({l.closeMin.x, l.closeMin.y}, {l.closeMax.x, l.closeMax.y},
               IM_COL32(255, 255, 255, 255), 8 * k, 0, 2);
  const float px = 28 * k;
  const ImVec2 cs = bold->CalcTextSizeA(px, FLT_MAX, 0, close.c_str());
  list.AddText(bold, px,
               {(l.closeMin.x + l.closeMax.x - cs.x) / 2, (l.closeMin.y + l.closeMax.y - cs.y) / 2},
               IM_COL32(255, 255, 255, 255), close.c_str());
  // Progress of the video along the bottom edge.
  const float done = show->length > 0 ? std::clamp(t / show->length, 0.0f, 1.0f) : 1.0f;
  // A show of length zero gets a full bar instead of a division by zero.
  list.AddRectFilled({0, h - 8 * k}, {w * done, h}, IM_COL32(255, 200, 40, 255));

  const std::string link = "Learn more";
  list.AddRectFilled({l.linkMin.x, l.linkMin.y}, {l.linkMax.x, l.linkMax.y},
                     IM_COL32(40, 110, 220, 255), 10 * k);
  const ImVec2 ls = bold->CalcTextSizeA(px, FLT_MAX, 0, link.c_str());
  list.AddText(bold, px,
               {(l.linkMin.x + l.linkMax.x - ls.x) / 2, (l.linkMin.y + l.linkMax.y - ls.y) / 2},
               IM_COL32(255, 255, 255, 255), link.c_str());
}

}  // namespace app
