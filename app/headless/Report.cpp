#include "app/headless/Report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace app {

namespace {

// Layout, in SVG units (a 1280-wide page).
constexpr double kWidth = 1280;
constexpr double kLeft = 80, kRight = 1240, kTop = 70, kBottom = 470;
constexpr double kTableTop = 560, kRowHeight = 18;

struct Sample {
  double time, distance;
  int readout;
};

std::string esc(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string num(double v) {
  std::ostringstream s;
  s.precision(1);
  s << std::fixed << v;
  return s.str();
}

class Chart {
 public:
  Chart(double length, double top) : length_(std::max(length, 1.0)), top_(std::max(top, 10.0)) {}
  double x(double distance) const { return kLeft + (kRight - kLeft) * distance / length_; }
  double y(double kmh) const { return kBottom - (kBottom - kTop) * kmh / top_; }
  double length() const { return length_; }
  double top() const { return top_; }

 private:
  double length_, top_;
};

// The distance along the line at game time `t`, from the samples.
double distanceAt(const std::vector<Sample>& samples, double t) {
  auto it = std::lower_bound(samples.begin(), samples.end(), t,
                             [](const Sample& s, double v) { return s.time < v; });
  if (it == samples.end()) return samples.empty() ? 0 : samples.back().distance;
  return it->distance;
}

// A step of `step` units that puts about eight ticks over `span`.
double tickStep(double span) {
  const double raw = span / 8;
  const double p = std::pow(10, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (raw <= m * p) return m * p;
  return 10 * p;
}

template <class T>
T need(const nlohmann::ordered_json& run, const char* key) {
  if (!run.contains(key)) throw ReportError(std::string("the record has no \"") + key + "\"");
  try {
    return run.at(key).get<T>();
  } catch (const nlohmann::json::exception&) {
    throw ReportError(std::string("the record's \"") + key + "\" is not what a run writes");
  }
}

}  // namespace

std::string drawReportSvg(const nlohmann::ordered_json& run) {
  std::vector<Sample> samples;
  for (const auto& row : need<nlohmann::ordered_json>(run, "samples")) {
    if (!row.is_array() || row.size() != 3 || !row[0].is_number() || !row[1].is_number() ||
        !row[2].is_number())
      throw ReportError("a sample of the record is not [time, distance, readout]");
    samples.push_back({row[0].get<double>(), row[1].get<double>(), row[2].get<int>()});
  }
  if (samples.empty()) throw ReportError("the record has no samples to draw");
  const auto zones = need<nlohmann::ordered_json>(run, "zones");
  const auto stops = need<nlohmann::ordered_json>(run, "stops");
  const auto judgements = need<nlohmann::ordered_json>(run, "judgements");
  const std::string scene = run.value("scene", std::string("run"));

  double length = 0, fastest = 0;
  for (const Sample& s : samples) {
    length = std::max(length, s.distance);
    fastest = std::max(fastest, double(s.readout));
  }
  for (const auto& z : zones) fastest = std::max(fastest, z.value("limit", 0.0));
  const Chart c(length, std::ceil((fastest + 5) / 10) * 10);
  const double height = kTableTop + kRowHeight * (double(stops.size()) + 2) + 20;

  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
      << num(height) << "\" viewBox=\"0 0 " << kWidth << " " << num(height)
      << "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
      << "<text x=\"" << kLeft << "\" y=\"32\" font-size=\"20\" font-weight=\"bold\">" << esc(scene)
      << ": speed along the line</text>\n"
      << "<text x=\"" << kLeft << "\" y=\"52\">score " << run.value("score", 0) << ", "
      << stops.size() << " stops, " << num(run.value("game_time", 0.0)) << " s</text>\n";

  // Zones: the limit as a step over its stretch.
  svg << "<g id=\"zones\">\n";
  for (const auto& z : zones) {
    const double from = z.value("from", 0.0), to = z.value("to", 0.0);
    const int limit = z.value("limit", 0);
    svg << "<g class=\"zone\" data-limit=\"" << limit << "\"><rect x=\"" << num(c.x(from))
        << "\" y=\"" << num(c.y(limit)) << "\" width=\"" << num(std::max(1.0, c.x(to) - c.x(from)))
        << "\" height=\"" << num(kBottom - c.y(limit))
        << "\" fill=\"#f6c36b\" fill-opacity=\"0.25\"/><path d=\"M" << num(c.x(from)) << " "
        << num(kBottom) << " V" << num(c.y(limit)) << " H" << num(c.x(to)) << " V" << num(kBottom)
        << "\" fill=\"none\" stroke=\"#d08000\" stroke-width=\"1.5\"/><text x=\""
        << num(c.x(from) + 2) << "\" y=\"" << num(c.y(limit) - 3)
        << "\" fill=\"#a06000\" font-size=\"10\">" << limit << "</text></g>\n";
  }
  svg << "</g>\n";

  // Axes with their ticks.
  svg << "<g id=\"axes\" stroke=\"#333333\">\n"
      << "<line x1=\"" << kLeft << "\" y1=\"" << kBottom << "\" x2=\"" << kRight << "\" y2=\""
      << kBottom << "\"/>\n<line x1=\"" << kLeft << "\" y1=\"" << kTop << "\" x2=\"" << kLeft
      << "\" y2=\"" << kBottom << "\"/>\n";
  const double dx = tickStep(c.length());
  for (double d = 0; d <= c.length() + 1e-6; d += dx)
    svg << "<line x1=\"" << num(c.x(d)) << "\" y1=\"" << kBottom << "\" x2=\"" << num(c.x(d))
        << "\" y2=\"" << kBottom + 5 << "\"/><text x=\"" << num(c.x(d)) << "\" y=\"" << kBottom + 18
        << "\" text-anchor=\"middle\" stroke=\"none\">" << std::lround(d) << "</text>\n";
  for (double v = 0; v <= c.top() + 1e-6; v += 10)
    svg << "<line x1=\"" << kLeft - 5 << "\" y1=\"" << num(c.y(v)) << "\" x2=\"" << kLeft
        << "\" y2=\"" << num(c.y(v)) << "\"/><text x=\"" << kLeft - 8 << "\" y=\""
        << num(c.y(v) + 4) << "\" text-anchor=\"end\" stroke=\"none\">" << int(v) << "</text>\n";
  svg << "<text x=\"" << (kLeft + kRight) / 2 << "\" y=\"" << kBottom + 36
      << "\" text-anchor=\"middle\" stroke=\"none\">distance along the line (m)</text>\n"
      << "<text x=\"24\" y=\"" << (kTop + kBottom) / 2 << "\" transform=\"rotate(-90 24 "
      << (kTop + kBottom) / 2 << ")\" text-anchor=\"middle\" stroke=\"none\">speed (km/h)</text>\n"
      << "</g>\n";

  // Stations: the stop mark, the name and the arrival readout.
  svg << "<g id=\"stations\">\n";
  for (const auto& s : stops) {
    const double at = c.x(distanceAt(samples, s.value("arrived_at", 0.0)));
    const std::string name = s.value("station", std::string());
    svg << "<g class=\"station\"><line x1=\"" << num(at) << "\" y1=\"" << kTop << "\" x2=\""
        << num(at) << "\" y2=\"" << kBottom
        << "\" stroke=\"#3060c0\" stroke-dasharray=\"3 3\"/><text x=\"" << num(at + 3) << "\" y=\""
        << kTop + 4 << "\" transform=\"rotate(90 " << num(at + 3) << " " << kTop + 4
        << ")\" fill=\"#3060c0\" font-size=\"10\">" << esc(name) << " · "
        << s.value("arrival_readout", 0) << " km/h</text></g>\n";
  }
  svg << "</g>\n";

  // The speed itself.
  svg << "<polyline id=\"speed\" fill=\"none\" stroke=\"#202020\" stroke-width=\"1.5\" points=\"";
  for (const Sample& s : samples) svg << num(c.x(s.distance)) << "," << num(c.y(s.readout)) << " ";
  svg << "\"/>\n";

  // Points lost: offences and failed stops, where they happened.
  svg << "<g id=\"offences\">\n";
  for (const auto& j : judgements) {
    if (j.value("gl", std::string()) != "Lost") continue;
    const double at = c.x(distanceAt(samples, j.value("time", 0.0)));
    svg << "<g class=\"offence\"><path d=\"M" << num(at - 5) << " " << kBottom - 5
        << " l10 10 m0 -10 l-10 10\" stroke=\"#d01010\" stroke-width=\"2\"/><text x=\"" << num(at)
        << "\" y=\"" << kBottom - 10
        << "\" text-anchor=\"middle\" fill=\"#d01010\" font-size=\"10\">"
        << esc(j.value("sr", std::string())) << "</text></g>\n";
  }
  svg << "</g>\n";

  // The legs: from where, to where, how long, how it arrived and what the stop gave.
  svg << "<g id=\"legs\">\n<text x=\"" << kLeft << "\" y=\"" << kTableTop - 8
      << "\" font-weight=\"bold\">leg</text><text x=\"560\" y=\"" << kTableTop - 8
      << "\" font-weight=\"bold\">time used</text><text x=\"680\" y=\"" << kTableTop - 8
      << "\" font-weight=\"bold\">allowance</text><text x=\"790\" y=\"" << kTableTop - 8
      << "\" font-weight=\"bold\">margin</text><text x=\"890\" y=\"" << kTableTop - 8
      << "\" font-weight=\"bold\">verdict</text>\n";
  double left = 0;
  std::string from = "start";
  for (size_t i = 0; i < stops.size(); ++i) {
    const auto& s = stops[i];
    const double y = kTableTop + kRowHeight * double(i + 1) - 4;
    const double used = s.value("arrived_at", 0.0) - left;
    const std::string to = s.value("station", std::string());
    svg << "<g class=\"leg\"><text x=\"" << kLeft << "\" y=\"" << num(y) << "\">" << esc(from)
        << " → " << esc(to) << "</text><text x=\"560\" y=\"" << num(y) << "\">" << num(used)
        << " s</text>";
    if (s.contains("allowance") && s["allowance"].is_number()) {
      const double allowance = s["allowance"].get<double>();
      svg << "<text x=\"680\" y=\"" << num(y) << "\">" << num(allowance)
          << " s</text><text x=\"790\" y=\"" << num(y) << "\">" << num(allowance - used)
          << " s</text>";
    } else {
      svg << "<text x=\"680\" y=\"" << num(y) << "\">–</text><text x=\"790\" y=\"" << num(y)
          << "\">–</text>";
    }
    svg << "<text x=\"890\" y=\"" << num(y) << "\">" << esc(s.value("verdict", std::string()))
        << "</text></g>\n";
    // The next leg's clock starts when the controls come back, 10 s after the close.
    const auto closed = s.find("doors_closed_at");
    left = closed != s.end() && closed->is_number() ? closed->get<double>() + 10
                                                    : s.value("arrived_at", 0.0);
    from = to;
  }
  svg << "</g>\n</svg>\n";
  return svg.str();
}

void writeReport(const std::filesystem::path& record, const std::filesystem::path& svgFile) {
  std::ifstream in(record, std::ios::binary);
  if (!in) throw ReportError(record.string() + ": cannot read the record");
  nlohmann::ordered_json run;
  try {
    run = nlohmann::ordered_json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw ReportError(record.string() + ": not a JSON record (" + e.what() + ")");
  }
  if (!run.is_object()) throw ReportError(record.string() + ": not a record of a run");
  std::string svg;
  try {
    svg = drawReportSvg(run);
  } catch (const ReportError& e) {
    throw ReportError(record.string() + ": " + e.what());
  }
  std::ofstream out(svgFile, std::ios::binary | std::ios::trunc);
  out << svg;
  if (!out) throw ReportError(svgFile.string() + ": cannot write the report");
}

}  // namespace app
