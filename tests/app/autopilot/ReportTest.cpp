#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/headless/Report.h"
#include "app/headless/Sim.h"
#include "support/Command.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

// The report of an L1 run under the autopilot: both axes, one step per zone passed, one mark
// per station stop, the speed line and a row per leg; nothing lost, so no offence marked.
TEST(Report, L1RunHasItsAxesZonesAndOneMarkPerStation) {
  const vmtest::TempDir temp("veldmark-report");
  const fs::path& dir = temp.path;
  app::SimOptions o;
  o.level = 1;
  o.play.mode = "free";
  o.autopilot = true;
  o.seconds = app::kAutopilotSeconds;
  o.dataDir = dir;
  const auto run = app::runSim(o);
  ASSERT_EQ(run["stops"].size(), 16u);
  // Sampled ten times a second, and every zone of L1 was passed.
  EXPECT_NEAR(double(run["samples"].size()), run["game_time"].get<double>() * 10, 2);
  EXPECT_EQ(run["zones"].size(), 9u);

  const fs::path record = dir / "run.json", svgFile = dir / "report.svg";
  std::ofstream(record) << run.dump();
  const auto r = vmtest::runCommand(std::string(VELDMARK_BINARY) + " report " + record.string() +
                                    " -o " + svgFile.string() + " 2>&1");
  ASSERT_EQ(r.code, 0) << r.out;
  std::ifstream in(svgFile);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
  EXPECT_EQ(count(svg, "<g id=\"axes\""), 1u);
  EXPECT_NE(svg.find("distance along the line (m)"), std::string::npos);
  EXPECT_NE(svg.find("speed (km/h)"), std::string::npos);
  EXPECT_EQ(count(svg, "class=\"zone\""), run["zones"].size());
  EXPECT_EQ(count(svg, ">30</text></g>"), 3u);  // a step labelled 30 for each camera zone
  EXPECT_EQ(count(svg, "class=\"station\""), run["stops"].size());
  EXPECT_NE(svg.find("Pellmarch Road · 4 km/h"), std::string::npos);
  EXPECT_EQ(count(svg, "<g id=\"speed\">\n<polyline"), 1u);
  EXPECT_EQ(count(svg, "class=\"leg\""), run["stops"].size());
  EXPECT_EQ(count(svg, "class=\"offence\""), 0u);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

// A lost point is marked where it was lost, a failure where it happened; a record without samples
// is refused, and the command says why with exit code 2.
TEST(Report, MarksLossesAndFailuresAndRefusesARecordItCannotDraw) {
  nlohmann::ordered_json run = {
      {"scene", "L1"},
      {"samples", {{0, 0, 0}, {10, 100, 36}, {20, 200, 0}}},
      {"zones", {{{"limit", 30}, {"from", 50}, {"to", 80}}}},
      {"stops", {{{"station", "A & B"}, {"arrival_readout", 9}, {"arrived_at", 20}}}},
      {"timer",
       {{"legs", {{{"time", 0}, {"allowance", 90}}}},
        {"stops", {{{"time", 20}, {"station", "A & B"}, {"left", 70.5}}}}}},
      {"result", {{{"kind", "crashed"}, {"time", 20}}, {{"kind", "level_complete"}, {"time", 20}}}},
      {"judgements",
       {{{"time", 10}, {"amount", -100}, {"gl", "Lost"}, {"sr", "Speed Camera: 1 Punched"}}}}};
  const std::string svg = app::drawReportSvg(run);
  EXPECT_EQ(count(svg, "class=\"offence\""), 1u);
  EXPECT_EQ(count(svg, "class=\"failure\""), 1u);
  EXPECT_NE(svg.find(">crashed</text>"), std::string::npos);
  EXPECT_NE(svg.find("Speed Camera: 1 Punched"), std::string::npos);
  EXPECT_NE(svg.find("A &amp; B · 9 km/h"), std::string::npos);
  // The leg: 19.5 s of its 90 s used, 70.5 s left.
  EXPECT_NE(svg.find(">19.5 s</text>"), std::string::npos);
  EXPECT_NE(svg.find(">90.0 s</text>"), std::string::npos);
  EXPECT_NE(svg.find(">70.5 s</text>"), std::string::npos);

  run.erase("samples");
  EXPECT_THROW(app::drawReportSvg(run), app::ReportError);
  run["samples"] = {{0, "far"}};
  EXPECT_THROW(app::drawReportSvg(run), app::ReportError);

  const auto r = vmtest::runCommand(std::string(VELDMARK_BINARY) +
                                    " report /nonexistent/run.json -o /tmp/never.svg 2>&1");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("cannot read the record"), std::string::npos) << r.out;
}
