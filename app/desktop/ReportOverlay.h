#pragma once
// The driving report in the window: the same page `veldmark report` writes as SVG, drawn with
// the HUD's ImGui painter over the whole window, fitted to it. Any click or the back key
// closes it.
#include <nlohmann/json.hpp>
#include <optional>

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
  // The window's own record of the run so far, in the shape `sim --json` writes.
  static nlohmann::ordered_json recordOf(vm::Engine& engine, const RunSamples& samples);

  // Lays the report of `run` out and shows it; a record it cannot draw shows nothing.
  void open(const nlohmann::ordered_json& run);
  void close() { page_.reset(); }
  bool showing() const { return page_.has_value(); }
  void draw(const Gui& gui, ImDrawList& list, int width, int height) const;

 private:
  std::optional<ReportPage> page_;
};

}  // namespace app
