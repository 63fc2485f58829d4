/*
 * Turns the JSON record of a run into groups of positioned shapes: a speed-over-distance chart
 * above a table of legs. layOutReport first checks that the required lists are there, then fixes
 * one Scale from the whole run, and every chart group places its shapes through that Scale. Stops,
 * lost points and failures carry times rather than distances, so distanceAt finds their place on
 * the x axis from the samples. Groups are appended back to front, which puts the zone fills under
 * the axes, the stations and the speed trace. Optional fields fall back to defaults; a missing
 * list or a malformed sample throws ReportError.
 */
#include "app/headless/ReportPage.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "game/progress/ScoreState.h"

namespace app {

namespace {

// Where things go on the page.
constexpr float kLeft = 80, kRight = 1240, kTop = 80, kBottom = 400;
// Row n of a column, counted from 1, has its text at 470 + 17n - 4, so the twelfth row stands at
// 670 and stays on the 720-high page. Raising either the row height or the row count uses up that
// space.
constexpr float kTableTop = 470, kRowHeight = 17;
constexpr int kRowsPerColumn = 12;
// Left edges of the two table columns. The verdict text starts 460 further right, at 500 in the
// first column, and has 160 units before the second column begins.
constexpr float kColumnX[] = {40, 660};
// Table columns, from a column's left edge.
constexpr float kLegX = 0, kUsedX = 250, kAllowanceX = 320, kMarginX = 395, kVerdictX = 460;

// Colours, 0xAABBGGRR.
constexpr std::uint32_t kInk = 0xff202020, kAxis = 0xff333333, kZoneLine = 0xff0080d0,
                        kZoneFill = 0x406bc3f6, kZoneText = 0xff0060a0, kStation = 0xffc06030,
                        kLoss = 0xff1010d0, kDim = 0xff606060;

// One row of the record's "samples": seconds, metres along the line, and the speed shown in km/h.
struct Sample {
  double time, distance;
  int readout;
};

// Leaves the kind at its default, Line. Two points make a plain stroke, more make an open
// polyline.
ReportShape line(std::vector<ReportPoint> points, std::uint32_t colour, float width,
                 bool dashed = false) {
  ReportShape s;
  s.points = std::move(points);
  s.colour = colour;
  s.width = width;
  s.dashed = dashed;
  return s;
}

// `a` is the top left corner and `b` the bottom right; y grows down the page, so `a` has the
// smaller y.
ReportShape rect(ReportPoint a, ReportPoint b, std::uint32_t colour) {
  ReportShape s;
  s.kind = ReportShape::Kind::Rect;
  s.points = {a, b};
  s.colour = colour;
  return s;
}

// The font size travels in `width`, which is the stroke width for lines.
ReportShape text(ReportPoint at, std::string t, float size, std::uint32_t colour = kInk,
                 ReportShape::Anchor anchor = ReportShape::Anchor::Start, bool bold = false) {
  ReportShape s;
  s.kind = ReportShape::Kind::Text;
  s.points = {at};
  s.text = std::move(t);
  s.width = size;
  s.colour = colour;
  s.anchor = anchor;
  s.bold = bold;
  return s;
}

// Fixed notation with one decimal: 75 gives "75.0" and 12.34 gives "12.3".
std::string fixed1(double v) {
  std::ostringstream s;
  s.precision(1);
  s << std::fixed << v;
  return s.str();
}

// Maps metres and km/h to page units. The lower bounds of 1 m and 10 km/h keep both divisions away
// from zero for a train that never moved. With a top of 80, a speed of 40 lands at y = 400 - 320 *
// 40 / 80 = 240, halfway up the chart.
class Scale {
 public:
  Scale(double length, double top) : length_(std::max(length, 1.0)), top_(std::max(top, 10.0)) {}
  float x(double distance) const {
    return static_cast<float>(kLeft + (kRight - kLeft) * distance / length_);
  }
  float y(double kmh) const { return static_cast<float>(kBottom - (kBottom - kTop) * kmh / top_); }
  double length() const { return length_; }
  double top() const { return top_; }

 private:
  double length_, top_;
};

// The distance along the line at game time `t`.
double distanceAt(const std::vector<Sample>& samples, double t) {
  // Takes the first sample at or after `t`, without interpolating, so with samples at 1.0 and 1.1
  // a time of 1.04 gives the distance at 1.1. The binary search needs samples in rising time, and
  // back() needs at least one; samplesOf ensures only the latter. Times past the end give the last
  // distance.
  auto it = std::lower_bound(samples.begin(), samples.end(), t,
                             [](const Sample& s, double v) { return s.time < v; });
  return it == samples.end() ? samples.back().distance : it->distance;
}

// About eight round ticks over `span`.
double tickStep(double span) {
  // The raw step is rounded up to 1, 2 or 5 times a power of ten. For a span of 3000, raw is 375
  // and p is 100; 100 and 200 are too small, so the step is 500. The span must be above zero for
  // the logarithm, which the minimum length in Scale provides.
  const double raw = span / 8;
  const double p = std::pow(10, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0})
    if (raw <= m * p) return m * p;
  // Reached when raw lies above 5p: a span of 5600 gives raw 700 and p 100, hence a step of 1000.
  return 10 * p;
}

// Returns a copy of the list, so the caller's value does not depend on `run`. The key is tested
// with contains first because operator[] on a const object must not be given a missing key.
nlohmann::ordered_json need(const nlohmann::ordered_json& run, const char* key) {
  if (!run.contains(key) || !run[key].is_array())
    throw ReportError(std::string("the record has no \"") + key + "\" list");
  return run[key];
}

// Checks each row before converting it, and refuses an empty list so that distanceAt can rely on a
// last sample.
std::vector<Sample> samplesOf(const nlohmann::ordered_json& run) {
  std::vector<Sample> out;
  for (const auto& row : need(run, "samples")) {
    if (!row.is_array() || row.size() != 3 || !row[0].is_number() || !row[1].is_number() ||
        !row[2].is_number())
      throw ReportError("a sample of the record is not [time, distance, readout]");
    out.push_back({row[0].get<double>(), row[1].get<double>(), row[2].get<int>()});
  }
  if (out.empty()) throw ReportError("the record has no samples to draw");
  return out;
}

// Reads an optional member and never throws for a missing one: a non-object, an absent key or a
// value of the wrong type, null included, gives `otherwise`. Any JSON number is accepted for a
// numeric T, so a fractional value read as int loses its fraction.
template <class T>
T field(const nlohmann::ordered_json& o, const char* key, T otherwise) {
  if (!o.is_object()) return otherwise;
  const auto it = o.find(key);
  if (it == o.end()) return otherwise;
  if constexpr (std::is_same_v<T, std::string>) {
    return it->is_string() ? it->template get<std::string>() : otherwise;
  } else {
    return it->is_number() ? it->template get<T>() : otherwise;
  }
}

// What the leg timer says about one arrival; the time used is allowance minus left.
struct LegClock {
  double allowance;  // seconds the leg was given
  double left;       // seconds left when the train met the stop marker
};

// The leg timer at an arrival at `time`, from the record's "timer" ({"legs": [{"time",
// "allowance"}], "stops": [{"time", "left"}]}), when it has one for that arrival.
std::optional<LegClock> legClockAt(const nlohmann::ordered_json& run, double time) {
  const auto timer = run.find("timer");
  if (timer == run.end() || !timer->is_object()) return std::nullopt;
  const auto legs = timer->find("legs");
  const auto stops = timer->find("stops");
  if (legs == timer->end() || stops == timer->end() || !legs->is_array() || !stops->is_array())
    return std::nullopt;
  // The last listed leg that began no later than the arrival supplies the allowance, since each
  // match overwrites the one before; this counts on legs being listed in time order. The default
  // of 1e30 keeps an entry without a time from matching.
  std::optional<double> allowance, left;
  for (const auto& l : *legs)
    if (field(l, "time", 1e30) <= time + 1e-3) allowance = field(l, "allowance", 0.0);
  // Stops are matched by nearness, within 0.05 s, because the two arrival times need not be equal
  // to the last digit.
  for (const auto& s : *stops)
    if (std::abs(field(s, "time", 1e30) - time) < 0.05) left = field(s, "left", 0.0);
  // Half a clock is no use: without both figures the table falls back to its own reckoning and
  // shows dashes.
  if (!allowance || !left) return std::nullopt;
  return LegClock{*allowance, *left};
}

}  // namespace

// Needs "samples", "zones", "stops" and "judgements" as lists, though only the samples must be
// non-empty. The other fields are optional.
ReportPage layOutReport(const nlohmann::ordered_json& run) {
  if (!run.is_object()) throw ReportError("not a record of a run");
  const std::vector<Sample> samples = samplesOf(run);
  const auto zones = need(run, "zones");
  const auto stops = need(run, "stops");
  const auto judgements = need(run, "judgements");

  // Both extents start at 0 and are found before anything is drawn, since a single Scale serves
  // the whole chart.
  double length = 0, fastest = 0;
  for (const Sample& s : samples) {
    length = std::max(length, s.distance);
    fastest = std::max(fastest, double(s.readout));
  }
  // Limits count towards the height too, so a zone that was passed slowly still has its top edge
  // inside the chart.
  for (const auto& z : zones) fastest = std::max(fastest, field(z, "limit", 0.0));
  // Rounds up to a multiple of ten with at least 5 km/h of headroom: a fastest value of 75 gives
  // 80, and 76 gives 90.
  const Scale c(length, std::ceil((fastest + 5) / 10) * 10);
  ReportPage page;

  ReportGroup title{"title", {}};
  title.items.push_back(
      {"",
       {text({kLeft, 36}, field(run, "scene", std::string("run")) + ": speed along the line", 20,
             kInk, ReportShape::Anchor::Start, true),
        text({kLeft, 58},
             "score " + std::to_string(field(run, "score", 0)) + ", " +
                 std::to_string(stops.size()) + " stops, " + fixed1(field(run, "game_time", 0.0)) +
                 " s",
             13, kDim)}});
  page.groups.push_back(std::move(title));

  ReportGroup zoneGroup{"zones", {}};
  for (const auto& z : zones) {
    const double from = field(z, "from", 0.0), to = field(z, "to", 0.0);
    const int limit = field(z, "limit", 0);
    // The right edge is kept at least one unit beyond the left, so a very short zone, or one
    // without a usable "to", is still visible. The outline below runs up, across and down, leaving
    // the baseline to the axis.
    const float x0 = c.x(from), x1 = std::max(c.x(to), x0 + 1), y = c.y(limit);
    zoneGroup.items.push_back(
        {"zone",
         {rect({x0, y}, {x1, kBottom}, kZoneFill),
          line({{x0, kBottom}, {x0, y}, {x1, y}, {x1, kBottom}}, kZoneLine, 1.5f),
          text({x0 + 2, y - 3}, std::to_string(limit), 10, kZoneText)}});
  }
  page.groups.push_back(std::move(zoneGroup));

  ReportGroup axes{"axes", {}};
  ReportItem a{"", {line({{kLeft, kTop}, {kLeft, kBottom}, {kRight, kBottom}}, kAxis, 1)}};
  const double dx = tickStep(c.length());
  // The small tolerance keeps the last tick when repeated addition of dx ends a hair past the
  // length.
  for (double d = 0; d <= c.length() + 1e-6; d += dx) {
    a.shapes.push_back(line({{c.x(d), kBottom}, {c.x(d), kBottom + 5}}, kAxis, 1));
    a.shapes.push_back(text({c.x(d), kBottom + 18}, std::to_string(std::lround(d)), 11, kInk,
                            ReportShape::Anchor::Middle));
  }
  // The top of the scale is a multiple of ten, so the last of these ticks falls on the upper end
  // of the axis.
  for (double v = 0; v <= c.top() + 1e-6; v += 10) {
    a.shapes.push_back(line({{kLeft - 5, c.y(v)}, {kLeft, c.y(v)}}, kAxis, 1));
    a.shapes.push_back(text({kLeft - 8, c.y(v) + 4}, std::to_string(std::lround(v)), 11, kInk,
                            ReportShape::Anchor::End));
  }
  a.shapes.push_back(text({(kLeft + kRight) / 2, kBottom + 36}, "distance along the line (m)", 12,
                          kInk, ReportShape::Anchor::Middle));
  a.shapes.push_back(text({kLeft, kTop - 8}, "speed (km/h)", 12, kInk));
  axes.items.push_back(std::move(a));
  page.groups.push_back(std::move(axes));

  ReportGroup stations{"stations", {}};
  for (const auto& s : stops) {
    const float x = c.x(distanceAt(samples, field(s, "arrived_at", 0.0)));
    ReportShape name = text({x + 3, kTop + 2},
                            field(s, "station", std::string()) + " · " +
                                std::to_string(field(s, "arrival_readout", 0)) + " km/h",
                            10, kStation);
    // Runs the name down the page beside its dashed line, so that it takes little width where
    // stations are close together.
    name.vertical = true;
    stations.items.push_back(
        {"station", {line({{x, kTop}, {x, kBottom}}, kStation, 1, true), std::move(name)}});
  }
  page.groups.push_back(std::move(stations));

  ReportGroup speed{"speed", {}};
  ReportShape trace = line({}, kInk, 1.5f);
  for (const Sample& s : samples) {
    // The comparison is with the last point kept, not the last sample, so slow creeping still adds
    // a point once it sums to a tenth of a unit. A changed readout is kept even at the same place;
    // equal readouts give exactly equal y, which makes the == test sound.
    const ReportPoint p{c.x(s.distance), c.y(s.readout)};
    // Samples closer than a tenth of a unit add nothing to the trace.
    if (!trace.points.empty() && std::abs(trace.points.back().x - p.x) < 0.1f &&
        trace.points.back().y == p.y)
      continue;
    trace.points.push_back(p);
  }
  speed.items.push_back({"", {std::move(trace)}});
  page.groups.push_back(std::move(speed));

  ReportGroup losses{"offences", {}};
  for (const auto& j : judgements) {
    // Only judgements marked as lost get a cross; gains are left off the chart.
    if (field(j, "gl", std::string()) != game::ScoreState::kLost) continue;
    const float x = c.x(distanceAt(samples, field(j, "time", 0.0)));
    losses.items.push_back({"offence",
                            {line({{x - 5, kBottom - 15}, {x + 5, kBottom - 5}}, kLoss, 2),
                             line({{x + 5, kBottom - 15}, {x - 5, kBottom - 5}}, kLoss, 2),
                             text({x, kBottom - 20}, field(j, "sr", std::string()), 10, kLoss,
                                  ReportShape::Anchor::Middle)}});
  }
  // How the run failed, where the record says (crash, derailment, time up, ...).
  if (run.contains("result") && run["result"].is_array())
    for (const auto& r : run["result"]) {
      const std::string kind = field(r, "kind", std::string());
      // Completing the level is not a failure, and an entry without a kind has nothing to write.
      if (kind.empty() || kind == "level_complete") continue;
      const float x = c.x(distanceAt(samples, field(r, "time", 0.0)));
      std::string what = kind;
      std::replace(what.begin(), what.end(), '_', ' ');
      losses.items.push_back(
          {"failure",
           {line({{x, kTop}, {x, kBottom}}, kLoss, 2),
            text({x + 4, kTop + 14}, what, 11, kLoss, ReportShape::Anchor::Start, true)}});
    }
  page.groups.push_back(std::move(losses));

  // The legs, in two columns: from where to where, the time used, the allowance and the
  // margin when the record has them, and the stop's verdict.
  ReportGroup legs{"legs", {}};
  // The headings are drawn over both columns, even when the stops fill only the first.
  ReportItem head{"", {}};
  for (float cx : kColumnX) {
    const float y = kTableTop - 6;
    head.shapes.push_back(text({cx + kLegX, y}, "leg", 11, kDim, ReportShape::Anchor::Start, true));
    head.shapes.push_back(
        text({cx + kUsedX, y}, "used", 11, kDim, ReportShape::Anchor::Start, true));
    head.shapes.push_back(
        text({cx + kAllowanceX, y}, "allowed", 11, kDim, ReportShape::Anchor::Start, true));
    head.shapes.push_back(
        text({cx + kMarginX, y}, "margin", 11, kDim, ReportShape::Anchor::Start, true));
    head.shapes.push_back(
        text({cx + kVerdictX, y}, "verdict", 11, kDim, ReportShape::Anchor::Start, true));
  }
  legs.items.push_back(std::move(head));
  // The first leg is counted from game time 0 and has no station behind it, hence the name
  // "start".
  double legStart = 0;
  std::string from = "start";
  for (size_t i = 0; i < stops.size(); ++i) {
    const auto& s = stops[i];
    // Stops 0 to 11 go left and later ones right; the clamp keeps the index inside kColumnX. Stop
    // 12 therefore opens the second column, with i % 12 + 1 = 1 and y = 470 + 17 - 4 = 483.
    const float cx = kColumnX[std::min<size_t>(i / kRowsPerColumn, 1)];
    const float y = kTableTop + kRowHeight * static_cast<float>(i % kRowsPerColumn + 1) - 4;
    const double arrived = field(s, "arrived_at", 0.0);
    double used = arrived - legStart;
    const std::string to = field(s, "station", std::string());
    const std::string verdict = field(s, "verdict", std::string());
    // In Timer Mode the record's leg timer gives the allowance and what was left on arrival.
    const std::optional<LegClock> clock = legClockAt(run, arrived);
    // The timer's own figures replace the difference of times, so used and margin add up to the
    // allowance: 90 allowed with 12.5 left shows 77.5 used.
    if (clock) used = clock->allowance - clock->left;
    ReportItem leg{"leg",
                   {text({cx + kLegX, y}, from + " to " + to, 11),
                    text({cx + kUsedX, y}, fixed1(used) + " s", 11)}};
    if (clock) {
      leg.shapes.push_back(text({cx + kAllowanceX, y}, fixed1(clock->allowance) + " s", 11));
      leg.shapes.push_back(text({cx + kMarginX, y}, fixed1(clock->left) + " s", 11,
                                clock->left <= 0 ? kLoss : kInk));
    } else {
      leg.shapes.push_back(text({cx + kAllowanceX, y}, "-", 11, kDim));
      leg.shapes.push_back(text({cx + kMarginX, y}, "-", 11, kDim));
    }
    // The colour hangs on the verdict's wording: a capitalised "Not" anywhere in it makes it red.
    const bool lost = verdict.find("Not") != std::string::npos;
    leg.shapes.push_back(text({cx + kVerdictX, y}, verdict, 11, lost ? kLoss : kInk));
    legs.items.push_back(std::move(leg));
    // The next leg's clock starts as the controls come back, 10 s after the close.
    const double closed = field(s, "doors_closed_at", -1.0);
    legStart = closed >= 0 ? closed + 10 : field(s, "arrived_at", 0.0);
    from = to;
  }
  page.groups.push_back(std::move(legs));
  return page;
}

}  // namespace app
