/*
 * Builds the record of the current run and shows a report page over the window. watch() and
 * newRun() maintain the stop timers that recordOf() combines with the engine's events and the
 * samples; open() lays a record out into `page_`, and draw() paints that page each frame until
 * close(). Whether `page_` is set is the whole of the showing state.
 */
#include "app/desktop/ReportOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "app/desktop/Gui.h"
#include "app/headless/RunRecords.h"
#include "app/headless/RunSamples.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/progress/LoadingScreenFlags.h"
#include "game/progress/ScoreManager.h"

namespace app {

void ReportOverlay::watch(vm::Engine& engine) {
  watchTimerAtStops(engine, timerAtStops_);
}

void ReportOverlay::newRun(vm::Engine& engine) {
  close();
  // Events and stop timers are emptied together, because the timer section of the record is made
  // from both.
  engine.events().clear();
  timerAtStops_.clear();
}

nlohmann::ordered_json ReportOverlay::recordOf(vm::Engine& engine,
                                               const RunSamples& samples) const {
  // An ordered object, so the keys come out in the order they are added here. The "timer" key is
  // absent in free mode.
  nlohmann::ordered_json run;
  run["scene"] = engine.scenes().activeSceneName();
  run["game_time"] = engine.time().time;
  run["score"] = game::ScoreManager::score;
  run["judgements"] = toJson(judgements(engine.events()));
  run["stops"] = toJson(stopRecords(engine.events()));
  // Timer Mode's legs: what each was allowed and what was left at its stop.
  if (!game::LoadingScreenFlags::isFreeMode)
    run["timer"] = timerJson(engine.events(), timerAtStops_);
  run["zones"] = samples.zonesPassed();
  run["samples"] = samples.samples();
  return run;
}

void ReportOverlay::open(const nlohmann::ordered_json& run) {
  try {
    page_ = layOutReport(run);
  } catch (const ReportError&) {
    // The layout throws before `page_` is assigned, so without this a page opened earlier would
    // stay on show.
    page_.reset();
  }
}

void ReportOverlay::draw(const Gui& gui, ImDrawList& list, int width, int height) const {
  if (!page_) return;
  // The smaller ratio fits the whole page in, and the origin centres what is left over. A window
  // as high as the page but twice as wide gives k = 1 and a margin of half a page width on each
  // side.
  const float k = std::min(float(width) / ReportPage::kWidth, float(height) / ReportPage::kHeight);
  const ImVec2 origin{(float(width) - ReportPage::kWidth * k) / 2,
                      (float(height) - ReportPage::kHeight * k) / 2};
  auto at = [&](ReportPoint p) { return ImVec2{origin.x + p.x * k, origin.y + p.y * k}; };
  // Dims the window in its own pixels; everything after it goes through at(), in page units.
  list.AddRectFilled({0, 0}, {float(width), float(height)}, IM_COL32(0, 0, 0, 160));
  list.AddRectFilled(at({0, 0}), at({ReportPage::kWidth, ReportPage::kHeight}),
                     IM_COL32(255, 255, 255, 255));
  // Painted in list order, so later shapes cover earlier ones.
  for (const ReportGroup& g : page_->groups)
    for (const ReportItem& item : g.items)
      for (const ReportShape& s : item.shapes) {
        switch (s.kind) {
          case ReportShape::Kind::Line: {
            if (s.points.size() < 2) break;
            if (s.dashed) {
              for (size_t i = 0; i + 1 < s.points.size(); ++i) {
                const ReportPoint a = s.points[i], b = s.points[i + 1];
                const float len = std::hypot(b.x - a.x, b.y - a.y);
                // Dashes of 3 page units with gaps of 3, begun afresh on each segment: a length of
                // 8 gives 0 to 3 and 6 to 8. A segment of no length skips the loop, so nothing is
                // divided by zero.
                for (float d = 0; d < len; d += 6) {
                  const float e = std::min(d + 3, len);
                  list.AddLine(at({a.x + (b.x - a.x) * d / len, a.y + (b.y - a.y) * d / len}),
                               at({a.x + (b.x - a.x) * e / len, a.y + (b.y - a.y) * e / len}),
                               s.colour, s.width * k);
                }
              }
              break;
            }
            for (size_t i = 0; i + 1 < s.points.size(); ++i)
              list.AddLine(at(s.points[i]), at(s.points[i + 1]), s.colour, s.width * k);
            break;
          }
          case ReportShape::Kind::Rect:
            // The two points are opposite corners, and both must be there.
            list.AddRectFilled(at(s.points[0]), at(s.points[1]), s.colour);
            break;
          case ReportShape::Kind::Text: {
            ImFont* font = s.bold ? gui.bold() : gui.regular();
            // For text, `width` holds the font size in page units.
            const float px = s.width * k;
            const ImVec2 size = font->CalcTextSizeA(px, FLT_MAX, 0, s.text.c_str());
            // The page gives the baseline; ImGui places the top of the line.
            ImVec2 p = at(s.points[0]);
            float along = 0;
            if (s.anchor == ReportShape::Anchor::Middle) along = size.x / 2;
            if (s.anchor == ReportShape::Anchor::End) along = size.x;
            if (!s.vertical) {
              list.AddText(font, px, {p.x - along, p.y - size.y * 0.8f}, s.colour, s.text.c_str());
              break;
            }
            // Running down the page: drawn across, then turned a quarter about its start.
            const int first = list.VtxBuffer.Size;
            list.AddText(font, px, {p.x, p.y - size.y * 0.8f}, s.colour, s.text.c_str());
            // Goes by index from the count taken before the text was added, so only this text's
            // vertices turn, even if the buffer moved while growing.
            for (int i = first; i < list.VtxBuffer.Size; ++i) {
              ImVec2& v = list.VtxBuffer[i].pos;
              const float dx = v.x - p.x, dy = v.y - p.y;
              // With y pointing down, an offset of (10, 0) becomes (0, 10): the text reads
              // downwards, and the tops of its letters face right.
              v = {p.x - dy, p.y + dx};
            }
            break;
          }
        }
      }
}

}  // namespace app
