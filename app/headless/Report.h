#pragma once
// `veldmark report`: the driving report of a `sim --json` record as an SVG a browser shows.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/headless/ReportPage.h"

namespace app {

// The report as an SVG document. Throws ReportError when the record lacks what it needs.
std::string drawReportSvg(const nlohmann::ordered_json& run);

// Reads `record`, draws it and writes `svg`; throws ReportError naming the file and the fault.
void writeReport(const std::filesystem::path& record, const std::filesystem::path& svg);

}  // namespace app
