#pragma once
// The driving report laid out once, as shapes on a 1280 x 720 page (y down), for two painters:
// the SVG writer of `veldmark report` and the window's overlay on the result panels. Groups
// and items carry names ("axes", "zones", "station", ...) that the SVG keeps as ids and
// classes.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

// A record the report cannot be drawn from.
class ReportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ReportPoint {
  float x = 0, y = 0;
};

struct ReportShape {
  enum class Kind { Line, Rect, Text };  // Line: a polyline through `points`
  enum class Anchor { Start, Middle, End };
  Kind kind = Kind::Line;
  std::vector<ReportPoint> points;    // Rect: top left, bottom right; Text: where it stands
  std::uint32_t colour = 0xff000000;  // 0xAABBGGRR
  float width = 1;                    // stroke width; Text: font size
  bool dashed = false;
  bool bold = false;
  bool vertical = false;  // text running down the page
  Anchor anchor = Anchor::Start;
  std::string text;
};

struct ReportItem {
  std::string cls;  // "zone", "station", "leg", "offence" or empty
  std::vector<ReportShape> shapes;
};

struct ReportGroup {
  std::string id;
  std::vector<ReportItem> items;
};

struct ReportPage {
  static constexpr float kWidth = 1280, kHeight = 720;
  std::vector<ReportGroup> groups;  // in drawing order
};

// Lays out the report of a `sim --json` record (or the window's own record of the run).
// Throws ReportError when it lacks what the chart needs.
ReportPage layOutReport(const nlohmann::ordered_json& run);

}  // namespace app
