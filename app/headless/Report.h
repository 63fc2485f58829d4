#pragma once
// The driving report: a chart of speed over distance along the line from a `sim --json`
// record, with the limit zones as steps, the stations' stop marks and arrival readouts, the
// points lost marked where they were lost, and a table of the legs.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>

namespace app {

// A record the report cannot be drawn from.
class ReportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The report as an SVG document. Throws ReportError when the record lacks what it needs.
std::string drawReportSvg(const nlohmann::ordered_json& run);

// `veldmark report RUN.json -o report.svg`: reads, draws and writes; throws ReportError.
void writeReport(const std::filesystem::path& record, const std::filesystem::path& svg);

}  // namespace app
