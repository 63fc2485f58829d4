// The built-in lines load and keep their geometry promises; broken copies are refused with
// one message naming the file, the JSON path and the problem, in-process and through the
// real binary's check-lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Engine.h"
#include "game/track/TrackFixture.h"
#include "scenes/builders/TrackMarkers.h"
#include "scenes/lines/LineFile.h"
#include "scenes/lines/LineNames.h"
#include "support/Command.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using scenes::lines::Line;

float headingOf(const vm::Vec3& forward) {
  float h = std::atan2(forward.x, forward.z) * 180 / vm::math::kPi;
  return h < 0 ? h + 360 : h;
}
float angleBetween(float a, float b) {
  float d = std::fmod(std::abs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

class BuiltinLine : public ::testing::TestWithParam<int> {
 protected:
  Line line = scenes::lines::loadBuiltinLine(GetParam());
};

TEST_P(BuiltinLine, StationsStandOnStraightTrackAlongTheirHeading) {
  const auto& names = scenes::lines::levelNames()[static_cast<size_t>(GetParam() - 1)];
  ASSERT_EQ(names.stations.size(), line.stations.size());
  for (const auto& s : line.stations) {
    SCOPED_TRACE(s.name);
    EXPECT_LT(s.volumeChainage, s.limit5Chainage);
    EXPECT_LT(s.checkChainage, s.stopChainage);
    for (float along : {-40.0f, 0.0f, 40.0f}) {
      auto p = scenes::lines::pointAt(line.track, s.stopChainage + along);
      EXPECT_LT(angleBetween(headingOf(p.forward), s.yaw), 0.7f) << along;
    }
    auto at = scenes::lines::pointAt(line.track, s.stopChainage);
    EXPECT_NEAR(at.position.x, s.pose.position.x, 0.05f);
    EXPECT_NEAR(at.position.z, s.pose.position.z, 0.05f);
    EXPECT_NEAR(at.position.y, s.pose.position.y, 0.05f);
    // Underground stations are down in the tunnel, the others at ground level.
    EXPECT_FLOAT_EQ(s.underground ? -line.track.depth : 0.0f, at.position.y);
  }
}

// The markers are walked in one pass; each must be, to the bit, the point of its own chainage.
void expectMarkersArePointsAt(const scenes::lines::Track& track) {
  const auto markers = scenes::lines::trackMarkers(track);
  const float length = track.length();
  const auto gaps = static_cast<float>(markers.size() - 1);
  for (size_t i = 0; i < markers.size(); ++i) {
    const auto want = scenes::lines::pointAt(track, length * static_cast<float>(i) / gaps);
    ASSERT_EQ(std::memcmp(&want, &markers[i], sizeof want), 0) << "marker " << i;
  }
}

TEST_P(BuiltinLine, EveryMarkerIsThePointOfItsChainage) {
  expectMarkersArePointsAt(line.track);
}

TEST(TrackMarkers, SegmentsEndingOnAMarkerAndCurvesEitherWayAreWalkedAsSingleLookupsAre) {
  scenes::lines::Track t;
  t.start = {{3, 1, -2}, 30};
  using scenes::lines::SegmentKind;
  // 25 m apart: the first three segments end exactly on a marker, the rest between them.
  t.segments = {{SegmentKind::Straight, 50, 0}, {SegmentKind::Curve, 25, 40},
                {SegmentKind::Curve, 75, -65},  {SegmentKind::Straight, 13.75f, 0},
                {SegmentKind::Curve, 0.5f, 5},  {SegmentKind::Curve, 60.75f, -12}};
  t.tunnelFrom = 60;
  t.tunnelTo = 200;
  t.depth = 8;
  t.ramp = 30;
  expectMarkersArePointsAt(t);
}

TEST_P(BuiltinLine, MarkersAreEvenSoSpeedIsHonestAndSortInPathOrder) {
  auto markers = scenes::lines::trackMarkers(line.track);
  ASSERT_GT(markers.size(), 100u);
  const float gap = line.track.length() / static_cast<float>(markers.size() - 1);
  for (size_t i = 1; i < markers.size(); ++i)
    ASSERT_NEAR(gap, vm::math::distance(markers[i - 1].position, markers[i].position), 0.02f * gap)
        << i;
  // Full throttle covers 27.78 m of track per second.
  EXPECT_NEAR(line.track.length() / scenes::kMetresPerPathSecond,
              scenes::lines::trackDuration(line.track), 1e-3f);

  vm::Engine engine;
  vm::GameObject& root = scenes::lines::buildTrackMarkers(engine.world(), line, "Track");
  std::vector<std::string> names;
  for (auto* child : root.transform().children()) names.push_back(child->gameObject().name());
  ASSERT_EQ(markers.size(), names.size());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

// At full speed the real interpolator carries the rig 27.78 m of this line's track each
// second, through the curves and the tunnel ramps too.
TEST_P(BuiltinLine, FullSpeedCoversHundredKilometresAnHourOnTheMarkers) {
  trackfixture::TrackRig rig;
  vm::GameObject& root = scenes::lines::buildTrackMarkers(rig.engine.world(), line, "LineTrack");
  rig.controller->SplineRoot = &root;
  rig.controller->Duration = scenes::lines::trackDuration(line.track);
  rig.controller->WrapMode = game::eWrapMode::ONCE;
  rig.controller->AutoClose = false;
  rig.step();
  rig.holdSteady(1);
  // From each full minute of the run the rig is where the track's chainage says.
  for (int second = 60; second * scenes::kMetresPerPathSecond < line.track.length() - 100;
       second += 60) {
    rig.step(60 * 60);
    const float along = static_cast<float>(second) * scenes::kMetresPerPathSecond;
    const vm::Vec3 want = scenes::lines::pointAt(line.track, along).position;
    EXPECT_LT(vm::math::distance(want, rig.rig->transform().position()), 0.01f * along)
        << second << " s";
  }
}

TEST_P(BuiltinLine, VolumesLieOnTheTrackInChainageOrder) {
  ASSERT_FALSE(line.volumes.empty());
  for (size_t i = 0; i < line.volumes.size(); ++i) {
    EXPECT_GE(line.volumes[i].chainage, 0);
    EXPECT_LE(line.volumes[i].chainage, line.track.length());
    if (i) {
      EXPECT_LE(line.volumes[i - 1].chainage, line.volumes[i].chainage);
    }
  }
  // The track runs on past the level end to its buffer stop, so the rig meets the end volume
  // with track to spare.
  EXPECT_GT(line.track.length() - line.end.chainage, 50);
}

TEST_P(BuiltinLine, SwitchPointsLeadToDeadEndsWhereTheirTargetStands) {
  ASSERT_FALSE(line.switches.empty());
  const char* poseNames[] = {"TrackEndDangerPos", "TrackEndDangerPos2", "TrackEndDangerPos3",
                             "TrackEndDangerPos4"};
  for (const auto& sw : line.switches) {
    SCOPED_TRACE(sw.name);
    EXPECT_GE(sw.side.from, sw.chainage);
    EXPECT_LE(sw.side.from, sw.chainage + 20);
    const auto leave = scenes::lines::pointAt(line.track, sw.side.from);
    scenes::lines::Track side;
    side.start = {leave.position, headingOf(leave.forward)};
    side.segments = sw.side.segments;
    const vm::Vec3 end = scenes::lines::pointAt(side, side.length()).position;
    EXPECT_LT(vm::math::distance(end, sw.side.deadEnd.position), 0.05f);
    // The dead end is clear of the main track: a train that keeps to it never derails there.
    float clearance = 1e9f;
    for (float c = sw.side.from - 100; c < sw.side.from + 400; c += 1) {
      const vm::Vec3 d = scenes::lines::pointAt(line.track, c).position - end;
      clearance = std::min(clearance, std::hypot(d.x, d.z));
    }
    EXPECT_GT(clearance, 8.0f);

    vm::Vec3 target = line.dangerLoad.position;
    if (sw.target == "TrackEndDangerL1") {
      target = line.dangerL1.position;
    } else if (!sw.pose.empty()) {
      auto it = std::find(std::begin(poseNames), std::end(poseNames), sw.pose);
      ASSERT_NE(std::end(poseNames), it);
      target = line.dangerPoses[static_cast<size_t>(it - std::begin(poseNames))].position;
      // A reset before the switch has moved the target there.
      EXPECT_TRUE(std::any_of(line.resets.begin(), line.resets.end(), [&](const auto& r) {
        return r.pose == sw.pose && r.chainage < sw.chainage;
      }));
    }
    EXPECT_LT(vm::math::distance(target, sw.side.deadEnd.position), 0.05f);
  }
}

TEST_P(BuiltinLine, TheTunnelHoldsTheUndergroundStationsAndTheWorkStretchItsLimit) {
  for (const auto& s : line.stations) {
    SCOPED_TRACE(s.name);
    const bool inside = s.volumeChainage > line.tunnelStart && s.stopChainage < line.tunnelEnd;
    EXPECT_EQ(s.underground, inside);
  }
  ASSERT_EQ(1u, line.work.size());
  const auto& w = line.work[0];
  auto fifteen = std::find_if(line.zones.begin(), line.zones.end(),
                              [](const auto& z) { return z.limit == 15; });
  ASSERT_NE(line.zones.end(), fifteen);
  EXPECT_LT(fifteen->from, w.wipCam);
  EXPECT_LT(w.animTriggerR, fifteen->to);
  ASSERT_FALSE(w.resets.empty());
  EXPECT_GT(w.resets.front().chainage, fifteen->to);
}

INSTANTIATE_TEST_SUITE_P(Levels, BuiltinLine, ::testing::Values(1, 2, 3, 4));

// Station names without spaces, dots and case ("F.N. Road" and "FN Road" are one station).
std::string plain(const std::string& name) {
  std::string out;
  for (char c : name)
    if (std::isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(c));
  return out;
}

// A down level runs the other track of its route: shared stations stand side by side, facing
// the other way.
TEST(Routes, DownLevelsStopBesideTheUpLevelsFacingBack) {
  for (auto [up, down] : {std::pair{1, 3}, std::pair{2, 4}}) {
    Line a = scenes::lines::loadBuiltinLine(up), b = scenes::lines::loadBuiltinLine(down);
    int shared = 0;
    for (const auto& s : a.stations)
      for (const auto& t : b.stations) {
        if (plain(s.name) != plain(t.name)) continue;
        ++shared;
        const vm::Vec3 d = s.pose.position - t.pose.position;
        EXPECT_NEAR(4.0f, std::hypot(d.x, d.z), 0.5f) << s.name;
        EXPECT_NEAR(180.0f, angleBetween(s.yaw, t.yaw), 1.5f) << s.name;
      }
    EXPECT_GE(shared, 14) << up;
  }
}

// ---- broken copies --------------------------------------------------------------------

std::string readText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Broken {
  const char* what;
  std::function<std::string(const std::string&)> edit;
  const char* message;  // the whole message after "L1.json: "
};

std::string editJson(const std::string& text, const std::function<void(json&)>& f) {
  json doc = json::parse(text);
  f(doc);
  return doc.dump(1);
}

const std::vector<Broken>& brokenCases() {
  static const std::vector<Broken> cases = {
      {"syntax error", [](const std::string& t) { return t.substr(0, 200); },
       "/: syntax error at byte 201"},
      {"missing station name",
       [](const std::string& t) {
         return editJson(t, [](json& d) { d["stations"][11]["volumeName"] = "NexLarkvane"; });
       },
       "/stations/11: missing required name \"NexLarkvaneTr\" (found \"NexLarkvane\")"},
      {"missing checkpoint",
       [](const std::string& t) {
         return editJson(t, [](json& d) {
           auto& c = d["checkpoints"];
           c.erase(std::remove_if(c.begin(), c.end(),
                                  [](const json& j) { return j["name"] == "A (4) Limit60"; }),
                   c.end());
         });
       },
       "/: missing required name \"A (4) Limit60\""},
      {"missing field",
       [](const std::string& t) {
         return editJson(t, [](json& d) { d["stations"][2].erase("stop"); });
       },
       "/stations/2/stop: missing"},
      {"duplicated name",
       [](const std::string& t) {
         return editJson(t, [](json& d) { d["resets"][1]["name"] = d["switches"][0]["name"]; });
       },
       "/resets/1/name: duplicated name \"AAAAAA (2) trackChange\" (first at /switches/0/name)"},
      {"unknown tag",
       [](const std::string& t) {
         return editJson(t, [](json& d) { d["stations"][2]["tag"] = "Dunvase"; });
       },
       "/stations/2/tag: unknown tag \"Dunvase\""},
      {"chainage out of order",
       [](const std::string& t) {
         return editJson(t, [](json& d) { d["stations"][3]["volume"] = 100.0; });
       },
       ""},  // filled in below: names the previous station's stop
  };
  return cases;
}

std::string expectedMessage(const Broken& c, const Line& good) {
  if (*c.message) return std::string("L1.json: ") + c.message;
  std::ostringstream s;
  s << "L1.json: /stations/3/volume: out of order (100 after " << good.stations[2].stopChainage
    << ")";
  return s.str();
}

TEST(BrokenLines, RefusedWithOneMessageNamingFilePathAndProblem) {
  const fs::path file = scenes::lines::builtinLinePath(1);
  const std::string text = readText(file);
  const Line good = scenes::lines::parseLine(text, "L1.json");
  for (const Broken& c : brokenCases()) {
    SCOPED_TRACE(c.what);
    try {
      scenes::lines::parseLine(c.edit(text), "L1.json");
      ADD_FAILURE() << "accepted";
    } catch (const scenes::lines::LineError& e) {
      EXPECT_EQ(expectedMessage(c, good), e.what());
    }
  }
}

TEST(BrokenLines, UnreadableFileIsRefusedToo) {
  try {
    scenes::lines::loadLine("/nonexistent/L9.json");
    ADD_FAILURE() << "accepted";
  } catch (const scenes::lines::LineError& e) {
    EXPECT_STREQ("L9.json: /: cannot be read", e.what());
  }
}

// A built-in line read again is parsed again only when its file changed: an edit, a broken
// file (refused with the same message each time) and the original text each come back as they
// are on disk now.
TEST(BuiltinLines, ReadAgainFollowTheFileOnDisk) {
  const fs::path dir = fs::path(::testing::TempDir()) / "lines-read-again";
  fs::create_directories(dir);
  const std::string text = readText(scenes::lines::builtinLinePath(1));
  json renamed = json::parse(text);
  renamed["stations"][0]["name"] = "Renamed Vale";
  ::setenv("VELDMARK_LINES_DIR", dir.c_str(), 1);
  const auto firstName = [] { return scenes::lines::loadBuiltinLine(1).stations.front().name; };
  const auto refusal = [] {
    try {
      scenes::lines::builtinLine(1);
    } catch (const scenes::lines::LineError& e) {
      return std::string(e.what());
    }
    return std::string("(accepted)");
  };
  std::ofstream(dir / "L1.json") << text;
  const std::string original = firstName();
  EXPECT_EQ(firstName(), original);
  EXPECT_EQ(scenes::lines::builtinLine(1), scenes::lines::builtinLine(1)) << "parsed again";
  std::ofstream(dir / "L1.json") << renamed.dump();
  EXPECT_EQ(firstName(), "Renamed Vale");
  std::ofstream(dir / "L1.json") << "{";
  EXPECT_EQ(refusal(), "L1.json: /: syntax error at byte 2");
  EXPECT_EQ(refusal(), "L1.json: /: syntax error at byte 2")
      << "refused differently when read again";
  EXPECT_THROW(firstName(), scenes::lines::LineError);
  std::ofstream(dir / "L1.json") << text;
  EXPECT_EQ(firstName(), original);
  ::unsetenv("VELDMARK_LINES_DIR");
  EXPECT_EQ(firstName(), original);  // the source tree's file, by its own path
}

// check-lines through the real binary: one line per problem, exit 2; clean files exit 0.
std::pair<int, std::string> run(const std::string& args) {
  const vmtest::CommandRun r = vmtest::runCommand(std::string(VELDMARK_BINARY) + " check-lines " +
                                                  args + " 2>&1 >/dev/null");
  return {r.code, r.out};
}

TEST(CheckLinesCommand, ReportsEachBrokenFileOnItsOwnLine) {
  const fs::path dir = fs::temp_directory_path() / ("veldmark-lines-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string text = readText(scenes::lines::builtinLinePath(1));
  const Line good = scenes::lines::parseLine(text, "L1.json");
  std::string args, expected;
  int n = 0;
  for (const Broken& c : brokenCases()) {
    const fs::path sub = dir / std::to_string(n++);
    fs::create_directories(sub);
    std::ofstream(sub / "L1.json") << c.edit(text);
    args += " " + (sub / "L1.json").string();
    expected += expectedMessage(c, good) + "\n";
  }
  auto [code, out] = run(args);
  EXPECT_EQ(2, code);
  EXPECT_EQ(expected, out);

  auto [okCode, okOut] = run("");  // the built-in lines
  EXPECT_EQ(0, okCode);
  EXPECT_EQ("", okOut);
  fs::remove_all(dir);
}

}  // namespace
