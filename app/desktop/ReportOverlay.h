#pragma once
// The driving report in the window: the same page `veldmark report` writes as SVG, drawn with
// the HUD's ImGui painter over the whole window, fitted to it. Any click or the back key
// closes it.
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/headless/FailureRecords.h"
#include "app/headless/ReportPage.h"

struct ImDrawList;

namespace vm {
class Engine;
}

namespace app {

class Gui;
class RunSamples;

class ReportOverlay {
 public:
  // Follows the leg timer at each stop of `engine`'s runs, from now on.
  void watch(vm::Engine& engine);
  // A scene was loaded: the record starts afresh, as a `sim` run does, so a retried or next
  // level is reported without the stops and judgements of the run before it.
  void newRun(vm::Engine& engine);
  // The window's own record of the run so far, in the shape `sim --json` writes.
  nlohmann::ordered_json recordOf(vm::Engine& engine, const RunSamples& samples) const;

  // Lays the report of `run` out and shows it; a record it cannot draw shows nothing.
  void open(const nlohmann::ordered_json& run);
  void close() { page_.reset(); }
  bool showing() const { return page_.has_value(); }
  void draw(const Gui& gui, ImDrawList& list, int width, int height) const;

 private:
  std::optional<ReportPage> page_;
  std::vector<TimerAtStop> timerAtStops_;
};

}  // namespace app
