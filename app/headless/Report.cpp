/*
 * Turns the JSON record of a run into an SVG page. writeReport reads and parses the record,
 * drawReportSvg has it laid out as groups of items made of shapes, and shape() writes each one as
 * an SVG element. Problems surface as ReportError with the file's name in front. The output file
 * is opened only after the drawing is complete, so a bad record leaves an existing report
 * untouched.
 */
#include "app/headless/Report.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/BoundedRead.h"

namespace app {

namespace {

// Replaces the characters that have a meaning in XML, so "A & B" becomes "A &amp; B". Going
// through the input once keeps the new ampersands from being replaced again.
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

std::string num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf;
}

// 0xAABBGGRR as an SVG colour and its opacity.
std::string paint(const char* what, std::uint32_t c) {
  // The lowest byte is red. For 0x80336699 the colour is #996633 and the opacity 128 / 255,
  // written as 0.50. An opaque colour gets no opacity attribute, as 1 is the SVG default.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s=\"#%02x%02x%02x\"", what, c & 0xff, (c >> 8) & 0xff,
                (c >> 16) & 0xff);
  std::string out = buf;
  if (const unsigned a = c >> 24; a != 0xff) {
    std::snprintf(buf, sizeof buf, " %s-opacity=\"%.2f\"", what, a / 255.0);
    out += buf;
  }
  return out;
}

void shape(std::ostream& out, const ReportShape& s) {
  switch (s.kind) {
    case ReportShape::Kind::Line: {
      // Two points make a plain line; another number makes a polyline, whose fill is turned off
      // because SVG would otherwise fill the area it encloses. The stroke attributes after this
      // serve both.
      out << (s.points.size() == 2
                  ? "<line x1=\"" + num(s.points[0].x) + "\" y1=\"" + num(s.points[0].y) +
                        "\" x2=\"" + num(s.points[1].x) + "\" y2=\"" + num(s.points[1].y) + "\""
                  : std::string("<polyline points=\""));
      if (s.points.size() != 2) {
        for (const ReportPoint& p : s.points) out << num(p.x) << "," << num(p.y) << " ";
        out << "\" fill=\"none\"";
      }
      out << " " << paint("stroke", s.colour) << " stroke-width=\"" << num(s.width) << "\""
          << (s.dashed ? " stroke-dasharray=\"3 3\"" : "") << "/>";
      break;
    }
    case ReportShape::Kind::Rect:
      // The points are the top left and bottom right corners: (10, 20) and (40, 25) give a width
      // of 30 and a height of 5. Swapped corners would give negative sizes, which SVG does not
      // allow.
      out << "<rect x=\"" << num(s.points[0].x) << "\" y=\"" << num(s.points[0].y) << "\" width=\""
          << num(s.points[1].x - s.points[0].x) << "\" height=\""
          << num(s.points[1].y - s.points[0].y) << "\" " << paint("fill", s.colour) << "/>";
      break;
    case ReportShape::Kind::Text: {
      const ReportPoint p = s.points[0];
      // Indexed by the value of the shape's anchor, so the order here must match that enum.
      static constexpr const char* kAnchors[] = {"start", "middle", "end"};
      // For text, `width` holds the font size.
      out << "<text x=\"" << num(p.x) << "\" y=\"" << num(p.y) << "\" font-size=\"" << num(s.width)
          << "\" " << paint("fill", s.colour) << " text-anchor=\""
          << kAnchors[static_cast<int>(s.anchor)] << "\""
          << (s.bold ? " font-weight=\"bold\"" : "");
      // Turns the text clockwise about its own anchor point, so it reads downwards without moving
      // from its place.
      if (s.vertical) out << " transform=\"rotate(90 " << num(p.x) << " " << num(p.y) << ")\"";
      out << ">" << esc(s.text) << "</text>";
      break;
    }
  }
}

}  // namespace

std::string drawReportSvg(const nlohmann::ordered_json& run) {
  const ReportPage page = layOutReport(run);
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << ReportPage::kWidth
      << "\" height=\"" << ReportPage::kHeight << "\" viewBox=\"0 0 " << ReportPage::kWidth << " "
      << ReportPage::kHeight << "\" font-family=\"DejaVu Sans, sans-serif\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  // SVG paints in document order, so later groups lie over earlier ones and the white page lies
  // under them all.
  for (const ReportGroup& g : page.groups) {
    svg << "<g id=\"" << g.id << "\">\n";
    for (const ReportItem& item : g.items) {
      // Only an item with a class gets a group of its own; the closing tag below tests the same
      // condition.
      if (!item.cls.empty()) svg << "<g class=\"" << item.cls << "\">";
      for (const ReportShape& s : item.shapes) shape(svg, s);
      svg << (item.cls.empty() ? "\n" : "</g>\n");
    }
    svg << "</g>\n";
  }
  svg << "</svg>\n";
  return svg.str();
}

void writeReport(const std::filesystem::path& record, const std::filesystem::path& svgFile) {
  // A day's run records well under this; a directory or an endless device is refused.
  constexpr std::size_t kMaxRecordBytes = std::size_t{256} << 20;
  std::string text;
  // The limit is 256 MiB. Outcomes not named here get their wording from vm::describe, which is
  // given the limit too.
  switch (const vm::ReadOutcome outcome = vm::readBounded(record, kMaxRecordBytes, text)) {
    case vm::ReadOutcome::Ok:
      break;
    case vm::ReadOutcome::Missing:
    case vm::ReadOutcome::Unreadable:
      throw ReportError(record.string() + ": cannot read the record");
    default:
      throw ReportError(record.string() + ": record " + vm::describe(outcome, kMaxRecordBytes));
  }
  nlohmann::ordered_json run;
  try {
    run = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    throw ReportError(record.string() + ": not a JSON record (" + e.what() + ")");
  }
  std::string svg;
  try {
    svg = drawReportSvg(run);
  } catch (const ReportError& e) {
    throw ReportError(record.string() + ": " + e.what());
  }
  std::ofstream out(svgFile, std::ios::binary | std::ios::trunc);
  out << svg;
  out.close();  // a full disk shows only when the buffer is written out
  if (!out) throw ReportError(svgFile.string() + ": cannot write the report");
}

}  // namespace app
