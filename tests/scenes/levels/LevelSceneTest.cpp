// Each level scene as its line builds it, checked against the design tables: every station
// volume, switch point, reset and level end once and in track order, the markers in path
// order, the station models at their stations, and the HUD and component holders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "LevelTables.h"
#include "app/headless/Sim.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiSystem.h"
#include "game/route/GroupPoses.h"
#include "game/track/SplineController.h"
#include "scenes/builders/Registry.h"
#include "scenes/builders/Sounds.h"

using levels_test::LevelTable;
using levels_test::levelTables;

namespace {

class Level : public ::testing::Test {
 protected:
  static vm::EngineConfig config() {
    vm::EngineConfig c;
    c.dataDir = ::testing::TempDir();
    c.headless = true;
    return c;
  }
  void load(int level) {
    scenes::registerAll();
    engine.scenes().loadNow(level + 1);
    markers.clear();
    vm::GameObject* track = w.findAny("Track");
    ASSERT_NE(track, nullptr);
    for (vm::Transform* t : track->transform().children()) markers.push_back(&t->gameObject());
  }
  // Sound sources are named after their fields, and some of those are station names too:
  // they are found only under "Sounds", so they are left out here. So is an object on its way
  // out (a scene's own ad-service holder, once the first one survives the load).
  std::vector<vm::GameObject*> named(const std::string& name) const {
    std::vector<vm::GameObject*> out;
    const vm::GameObject* sounds = w.findAny("Sounds");
    for (const auto& o : w.objects())
      if (o->name() == name && !o->isDestroyed() &&
          !(sounds && o->transform().isChildOf(sounds->transform())))
        out.push_back(o.get());
    return out;
  }
  std::vector<vm::GameObject*> tagged(const std::string& tag) const {
    std::vector<vm::GameObject*> out;
    for (const auto& o : w.objects())
      if (o->tag() == tag) out.push_back(o.get());
    return out;
  }
  vm::GameObject* only(const std::string& key, bool byTag) const {
    auto found = byTag ? tagged(key) : named(key);
    EXPECT_EQ(found.size(), 1u) << (byTag ? "tagged " : "named ") << key;
    return found.size() == 1 ? found[0] : nullptr;
  }
  // Along the markers: the segment nearest to `p`, as a fractional marker index, and how far
  // `p` lies from it across the track (height left out).
  struct OnTrack {
    float index;
    float off;
  };
  OnTrack locate(vm::Vec3 p) const {
    OnTrack best{0, std::numeric_limits<float>::max()};
    for (size_t i = 0; i + 1 < markers.size(); ++i) {
      vm::Vec3 a = markers[i]->transform().position(), b = markers[i + 1]->transform().position();
      a.y = b.y = p.y = 0;
      const vm::Vec3 d = b - a;
      const float len2 = glm::dot(d, d);
      const float t = len2 > 0 ? std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f) : 0;
      const float off = vm::math::distance(p, a + d * t);
      if (off < best.off) best = {static_cast<float>(i) + t, off};
    }
    return best;
  }

  vm::Engine engine{config()};
  vm::World& w = engine.world();
  std::vector<vm::GameObject*> markers;
};

TEST_F(Level, EveryComparedNameOrTagExistsOnceOnTheTrackInTrackOrder) {
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    struct Key {
      std::string key;
      bool byTag;
    };
    auto inOrder = [&](const std::vector<Key>& keys, const char* what) {
      float last = -1;
      for (const Key& k : keys) {
        SCOPED_TRACE(std::string(what) + " " + k.key);
        vm::GameObject* o = only(k.key, k.byTag);
        if (!o) continue;
        auto* box = o->getComponent<vm::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(o->activeInHierarchy());
        const OnTrack at = locate(o->transform().position());
        EXPECT_GT(at.index, last) << "out of track order";
        last = at.index;
      }
    };
    std::vector<Key> stations;
    for (const auto& s : t.stations) stations.push_back({s.key, s.byTag});
    inOrder(stations, "station");
    for (const auto& s : t.stations)
      EXPECT_LT(locate(only(s.key, s.byTag)->transform().position()).off, 1.0f) << s.key;
    std::vector<Key> switches, resets, work;
    for (const auto& n : t.switches) switches.push_back({n, false});
    for (const auto& n : t.resets) resets.push_back({n, false});
    for (const auto& n : t.workResets) work.push_back({n, false});
    inOrder(switches, "switch");
    inOrder(resets, "reset");
    inOrder(work, "work reset");
    for (const auto& n : t.switches)
      if (vm::GameObject* o = only(n, false)) {
        EXPECT_EQ(o->tag(), "TrackChange") << n;
      }
    EXPECT_EQ(tagged("TrackChange").size(), t.switches.size());
    inOrder({{t.end, t.endByTag}}, "end");
    // The end comes after the last station; the tunnel lies between its stations.
    const float end = locate(only(t.end, t.endByTag)->transform().position()).index;
    EXPECT_GT(
        end,
        locate(only(t.stations.back().key, t.stations.back().byTag)->transform().position()).index);
    const float in = locate(only("UnderStart", true)->transform().position()).index;
    const float out = locate(only("UnderEnd", true)->transform().position()).index;
    EXPECT_LT(in, out);
    for (const auto& s : t.stations) {
      if (s.kind != 'B' && s.kind != 'D') continue;
      const float at = locate(only(s.key, s.byTag)->transform().position()).index;
      EXPECT_GT(at, in) << s.key << " before the tunnel";
      EXPECT_LT(at, out) << s.key << " after the tunnel";
    }
    // Every "PA" object a station hides is there once.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(named("PA" + std::to_string(i)).size(), 1u) << i;
  }
}

TEST_F(Level, MarkersSortInPathOrderAndFullThrottleIsHonest) {
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    ASSERT_GT(markers.size(), 10u);
    float length = 0;
    for (size_t i = 0; i + 1 < markers.size(); ++i) {
      EXPECT_LT(markers[i]->name(), markers[i + 1]->name());
      const float step = vm::math::distance(markers[i]->transform().position(),
                                            markers[i + 1]->transform().position());
      EXPECT_GT(step, 5.0f);
      EXPECT_LT(step, 30.0f);
      length += step;
    }
    auto* ctrl = w.findAny("TrainCamera")->getComponent<game::SplineController>();
    ASSERT_NE(ctrl, nullptr);
    // At one path second per second the rig covers 27.78 m.
    EXPECT_NEAR(length / ctrl->Duration, 27.78f, 0.3f);
  }
}

TEST_F(Level, TheModelsStandAtTheFirstStationsAndFitEveryStationTheyAreMovedTo) {
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    struct Model {
      const char* tag;
      const char* marker;
      char first;
      std::vector<char> moved;
    };
    for (const Model& m : {Model{"StationPrefab", "EndPointSVR", 'C', {'A'}},
                           Model{"UGStationPrefab", "EndPointSVRUnder", 'D', {'B'}}}) {
      SCOPED_TRACE(m.tag);
      vm::GameObject* model = only(m.tag, true);
      vm::GameObject* marker = only(m.marker, true);
      ASSERT_TRUE(model && marker);
      ASSERT_TRUE(marker->transform().isChildOf(model->transform()));
      if (t.undergroundModel[0] && m.first == 'D') {
        EXPECT_EQ(model->name(), t.undergroundModel);
      }
      // As the scene loads: its marker on the track, just after the first station's volume.
      const auto first = std::find_if(t.stations.begin(), t.stations.end(),
                                      [&](const auto& s) { return s.kind == m.first; });
      ASSERT_NE(first, t.stations.end());
      const OnTrack stop = locate(marker->transform().position());
      const OnTrack vol = locate(only(first->key, first->byTag)->transform().position());
      EXPECT_LT(stop.off, 1.0f);
      EXPECT_GT(stop.index, vol.index);
      EXPECT_LT(stop.index - vol.index, 12.0f) << "more than about 300 m on";
      // Moved to a station's placeholder with that station's heading, it must stop trains
      // on the track past that station's volume.
      const vm::Vec3 local =
          model->transform().inverseTransformPoint(marker->transform().position());
      for (const auto& s : t.stations) {
        if (std::find(m.moved.begin(), m.moved.end(), s.kind) == m.moved.end()) continue;
        SCOPED_TRACE(s.placeholder);
        vm::GameObject* ph = only(s.placeholder, false);
        ASSERT_NE(ph, nullptr);
        EXPECT_EQ(w.find(s.placeholder), ph) << "a lookup by name finds something else";
        const vm::Vec3 at = ph->transform().position() + vm::math::euler(0, s.yaw, 0) * local;
        const OnTrack there = locate(at);
        const OnTrack v = locate(only(s.key, s.byTag)->transform().position());
        EXPECT_LT(there.off, 1.0f);
        EXPECT_GT(there.index, v.index);
        EXPECT_LT(there.index - v.index, 12.0f);
      }
    }
    // The station and crash views travel with their models and look at the stopped train.
    for (auto [view, model, marker] :
         {std::tuple{"campos", "StationPrefab", "EndPointSVR"},
          std::tuple{"XplodeCam", "StationPrefab", "EndPointSVR"},
          std::tuple{"camposUnder", "UGStationPrefab", "EndPointSVRUnder"},
          std::tuple{"UXplodeCam", "UGStationPrefab", "EndPointSVRUnder"}}) {
      const vm::Transform& v = only(view, false)->transform();
      EXPECT_TRUE(v.isChildOf(only(model, true)->transform())) << view;
      EXPECT_LT(vm::math::distance(v.position(), only(marker, true)->transform().position()), 40.0f)
          << view;
    }
    // The arrival check lies on the track just before the stop marker.
    const float check = locate(only("Exploded", false)->transform().position()).index;
    const float stop = locate(only("EndPointSVR", true)->transform().position()).index;
    EXPECT_LT(check, stop);
    EXPECT_GT(check, stop - 1);
  }
}

// The route controller puts the underground boarders and the alighting group at fixed local
// poses; their parents are placed so that these stand the boarders on the underground
// platform and the alighters on the train's floor, never in the tunnel wall or under the rails.
TEST_F(Level, FixedGroupPosesLandOnThePlatformAndOnTheTrainFloor) {
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    const float rail = only("EndPointSVRUnder", true)->transform().position().y;
    auto standsOnPlatform = [&](const char* name, vm::Vec3 p) {
      const float across = locate(p).off;
      EXPECT_GT(across, 1.8f) << name << " on the track";
      EXPECT_LT(across, 9.3f) << name << " in the hall's back wall";
      EXPECT_NEAR(p.y - rail, 1.1f, 0.01f) << name << " off the platform";
    };
    vm::Transform& boarders = only("InPassUnder", false)->transform();
    boarders.setLocalPosition(game::route::kUnderBoardersHome.position);
    standsOnPlatform("InPassUnder", boarders.position());
    standsOnPlatform("camposUnder", only("camposUnder", false)->transform().position() -
                                        vm::Vec3{0, 2.3f, 0});  // eye height over the platform

    vm::Transform& alighters = only("OutPass", false)->transform();
    const vm::Transform& rig = only("TrainCamera", false)->transform();
    for (const auto& pose : {game::route::kAlightersInTunnel, game::route::kAlightersInOpenAir}) {
      alighters.setLocalPosition(pose.position);
      const vm::Vec3 inRig = rig.inverseTransformPoint(alighters.position());
      EXPECT_NEAR(inRig.y, 1.1f, 0.02f) << "off the floor";
      EXPECT_LT(std::abs(inRig.x), 1.4f) << "outside the car";
    }
  }
}

TEST_F(Level, TheRigHudSoundsAndEveryObjectFoundByNameAreThere) {
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), t.level + 1);
    vm::Camera* main = vm::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->transform().isChildOf(w.findAny("TrainCamera")->transform()));
    for (const char* n : {"TrainCamera",
                          "Throttle",
                          "StopButton",
                          "SwitchLever",
                          "HornButton",
                          "CameraButton",
                          "DoorOpenButton",
                          "DoorCloseButton",
                          "PauseButton",
                          "ResumeButton",
                          "WatchVideoButton",
                          "RetryButton",
                          "HomeButton",
                          "LevelSelectButton",
                          "NextLevelButton",
                          "Pause",
                          "Speedometer",
                          "20",
                          "40",
                          "60",
                          "80",
                          "99",
                          "Train1",
                          "Train2",
                          "DoorL",
                          "RDoorR3",
                          "OutPass",
                          "StationPassegger",
                          "InPass",
                          "Rand",
                          "AchievementScript",
                          "videoAdsObj",
                          "VexaAdvertisement",
                          "ScoreManager",
                          "TrackEndDanger",
                          "TrackEndDangerPos",
                          "TrackEndDangerPos2",
                          "TrackEndDangerPos3",
                          "TrackEndDangerPos4",
                          "TrackEndDangerL1",
                          "tCamPos4",
                          "CamPos3",
                          "XplodeCam",
                          "UXplodeCam",
                          "campos",
                          "camposUnder",
                          "camposNew",
                          "camposNew1",
                          "orignalCamPos",
                          "BabyP",
                          "Baby",
                          "TeddyOnGround",
                          "FunnyTrigger",
                          "Female3In",
                          "SittingPassenger",
                          "InPassUnder",
                          "UStationPassenger",
                          "redSig",
                          "greenSig",
                          "redSigU",
                          "firePos",
                          "UStationNameFront",
                          "UStationNameMiddle",
                          "UStationNameBack",
                          "StationNameFront",
                          "StationNameMiddle",
                          "StationNameBack",
                          "StationPasseggerLocation",
                          "InPassLocation",
                          "OutPassLocation",
                          "UStationPassengerPos",
                          "InPassUnderPos",
                          "TrackEndDangerL1Pos",
                          "BabyOrignalPos",
                          "UnderPassengerx",
                          "OutPasPosUnder",
                          "PassengerxBaby",
                          "PickTeddyPos",
                          "BabyReturnPos",
                          "lookAt",
                          "lookAtReturn",
                          "BabyDress",
                          "errorMsg",
                          "workinprogress_Mesh",
                          "WIPSIGNTRACK_POS",
                          "ThrottleHand",
                          "AccBarPos",
                          "greenSigU"}) {
      EXPECT_EQ(named(n).size(), 1u) << n;
    }
    for (const char* n : {"horn", "trainAmbience", "standAway0", "standAway1", "FNRoad"})
      EXPECT_NE(scenes::soundSource(w, n), nullptr) << n;
    // The derailing volume rides with the danger target from dead end to dead end.
    EXPECT_EQ(named("TrackEndDanger1").size(), 1u);
    vm::Transform* derail = w.findAny("TrackEndDanger")->transform().find("TrackEndDanger1");
    ASSERT_NE(derail, nullptr);
    EXPECT_NE(derail->gameObject().getComponent<vm::BoxCollider>(), nullptr);
    // The second target derails through a volume of the work site's tag.
    int workEnds = 0;
    for (vm::Transform* c : w.findAny("TrackEndDangerL1")->transform().children())
      workEnds += c->gameObject().tag() == "WIPEnd" &&
                  c->gameObject().getComponent<vm::BoxCollider>() != nullptr;
    EXPECT_EQ(workEnds, 1);
    // Objects the components find by name are active as the scene starts.
    for (const char* n :
         {"EndPointSVR", "EndPointSVRUnder", "Exploded", "XplodeCam", "UXplodeCam", "tCamPos4",
          "TrackEndDanger", "BabyP", "Rand", "videoAdsObj", "AchievementScript"})
      EXPECT_NE(w.find(n), nullptr) << n;
  }
}

TEST(LevelScenes, RegisteredAtBuildIndicesTwoToFiveByLevelName) {
  scenes::registerAll();
  for (int l = 1; l <= 4; ++l) EXPECT_EQ(vm::SceneManager::indexOf("L" + std::to_string(l)), l + 1);
  for (const char* n : {"menu", "select", "test-track", "bench-frame"})
    EXPECT_TRUE(vm::SceneManager::has(n)) << n;
}

TEST(LevelScenes, SimJsonListsTheLevelsStationsInOrder) {
  for (const LevelTable& t : levelTables()) {
    app::SimOptions o;
    o.level = t.level;
    o.seconds = 0.05;
    o.json = true;
    o.dataDir = ::testing::TempDir();
    const auto out = app::runSim(o);
    std::vector<std::string> want;
    for (const auto& s : t.stations) want.push_back(s.name);
    ASSERT_TRUE(out.contains("stations")) << t.level;
    EXPECT_EQ(out["stations"].get<std::vector<std::string>>(), want) << t.level;
  }
  app::SimOptions o;
  o.scene = "test-track";
  o.seconds = 0.05;
  o.dataDir = ::testing::TempDir();
  EXPECT_FALSE(app::runSim(o).contains("stations"));  // not a level
}

TEST(LevelScenes, ARefusedLineShowsItsMessageThenReturnsToTheSelection) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "bad-lines";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "L1.json") << "{\"id\": \"L1\", \"stations\": [";
  ::setenv("VELDMARK_LINES_DIR", dir.c_str(), 1);
  scenes::registerAll();
  vm::EngineConfig cfg;
  cfg.dataDir = ::testing::TempDir();
  cfg.headless = true;
  vm::Engine engine(cfg);
  engine.scenes().loadNow(2);
  ::unsetenv("VELDMARK_LINES_DIR");
  vm::GameObject* panel = engine.world().find("LineErrorPanel");
  ASSERT_NE(panel, nullptr);
  const std::string msg = engine.world().find("LineErrorMessage")->getComponent<vm::Text>()->text;
  EXPECT_NE(msg.find("L1.json"), std::string::npos) << msg;
  EXPECT_EQ(engine.world().find("TrainCamera"), nullptr);
  for (int i = 0; i < 60 * 7; ++i) engine.step(1.0f / 60);
  EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
}

}  // namespace

namespace {

// Named volumes the speed-limit component and the work stretch react to. Each belongs to one
// line: every one of them must turn up in exactly one level scene, once.
const char* const kNamedVolumes[] = {"BBBBBBBBBBBBBBB (6) away",
                                     "DDDDDDDDDDDDDDDDDDDDDDD (2)",
                                     "BBBBBBBBBBBBBBBBBBBBBB (9) reset4L3",
                                     "EEEEEEEEE (6) resetc5",
                                     "AAAAA (9)",
                                     "AAAAAAAAAA (4)",
                                     "CCCCCCCCC (9)",
                                     "CCCCCCCCCCCCC (7)",
                                     "AAAAAAA (0) L3",
                                     "CC (9) L4",
                                     "CCCCCCCCC (8) L4",
                                     "A (4) Limit60",
                                     "C (7)",
                                     "A (9)",
                                     "C (8) 60End",
                                     "CC (7) STL4"};

TEST_F(Level, CheckpointsTurnUpOnceInOneLevelEach) {
  std::map<std::string, int> seen;
  for (const LevelTable& t : levelTables()) {
    load(t.level);
    for (const char* n : kNamedVolumes) {
      const auto found = named(n);
      EXPECT_LE(found.size(), 1u) << n << " in L" << t.level;
      if (found.size() == 1 && found[0]->getComponent<vm::BoxCollider>()) ++seen[n];
    }
  }
  for (const char* n : kNamedVolumes) EXPECT_EQ(seen[n], 1) << n;
}

TEST_F(Level, ZonesOpenBeforeTheyCloseAndEveryStationHasItsApproach) {
  const std::vector<std::string> kZoneTags = {
      "SpeedLimit30Start", "SpeedLimit30End", "SpeedLimit60Start", "SpeedLimit60End",
      "SpeedLimit15",      "SpeedLimit15End", "SpeedLimit5Start"};
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    struct Mark {
      float at;
      std::string what;
    };
    std::vector<Mark> marks;
    for (const std::string& tag : kZoneTags)
      for (vm::GameObject* o : tagged(tag))
        marks.push_back({locate(o->transform().position()).index, tag});
    for (const auto& s : t.stations)
      marks.push_back({locate(only(s.key, s.byTag)->transform().position()).index, "station"});
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.at < b.at; });
    // The 60 check is on from the scene start; the others open at their start volume.
    std::map<int, bool> open{{30, false}, {60, true}, {15, false}};
    bool approach = true;  // nothing pending before the first station
    int stations = 0;
    for (const Mark& m : marks) {
      SCOPED_TRACE(m.what);
      if (m.what == "station") {
        EXPECT_TRUE(approach) << "a station without its 5 km/h approach before the next";
        approach = false;
        ++stations;
        continue;
      }
      if (m.what == "SpeedLimit5Start") {
        EXPECT_FALSE(approach) << "two approaches for one station";
        approach = true;
        continue;
      }
      const int limit = std::stoi(m.what.substr(10));
      const bool starts = m.what.find("End") == std::string::npos;
      EXPECT_NE(open[limit], starts) << (starts ? "opened twice" : "closed while not open");
      open[limit] = starts;
    }
    EXPECT_TRUE(approach);
    EXPECT_EQ(stations, static_cast<int>(t.stations.size()));
    EXPECT_FALSE(open[30]);
    EXPECT_FALSE(open[15]);
  }
}

TEST_F(Level, EveryLimitIsSignedBesideTheTrackBeforeItStartsAndEveryCameraWhereA30Ends) {
  const std::pair<const char*, const char*> kStarts[] = {{"SpeedLimit30Start", "30"},
                                                         {"SpeedLimit60Start", "60"},
                                                         {"SpeedLimit15", "15"},
                                                         {"SpeedLimit5Start", "5"}};
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    const float metresPerMarker =
        vm::math::distance(markers[0]->transform().position(), markers[1]->transform().position());
    struct Sign {
      float at;  // metres along the track
      std::string figure;
    };
    std::vector<Sign> signs;
    for (vm::GameObject* post : named("LimitSignPost")) {
      const OnTrack where = locate(post->transform().position());
      EXPECT_GT(where.off, 2) << "in the train's way";
      EXPECT_LT(where.off, 4) << "too far from the track to be seen";
      auto* figure = post->transform().find("LimitSignFigure");
      ASSERT_NE(figure, nullptr);
      signs.push_back(
          {where.index * metresPerMarker, figure->gameObject().getComponent<vm::TextMesh>()->text});
    }
    for (auto [tag, figure] : kStarts)
      for (vm::GameObject* v : tagged(tag)) {
        SCOPED_TRACE(v->name());
        const float at = locate(v->transform().position()).index * metresPerMarker;
        EXPECT_TRUE(std::any_of(
            signs.begin(), signs.end(),
            [&](const Sign& s) { return s.figure == figure && s.at < at - 20 && s.at > at - 60; }))
            << "no " << figure << " sign 20 to 60 m before it";
      }
    // The 60 check of the scene start has its sign ahead of the train too.
    EXPECT_TRUE(std::any_of(signs.begin(), signs.end(), [](const Sign& s) {
      return s.figure == "60" && s.at > 20 && s.at < 60;
    }));
    EXPECT_EQ(named("SpeedCameraMast").size(), tagged("SpeedLimit30End").size());
  }
}

TEST_F(Level, EachSignalShowsItsLampsToTheOncomingTrainAndNoLimitSignStandsInFrontOfIt) {
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    // The way of travel at p, and which side of the track p stands on (+1 right, -1 left).
    auto along = [&](vm::Vec3 p) {
      const auto i = static_cast<size_t>(locate(p).index);
      vm::Vec3 d = markers[i + 1]->transform().position() - markers[i]->transform().position();
      d.y = 0;
      return glm::normalize(d);
    };
    auto side = [&](vm::Vec3 p) {
      const vm::Vec3 f = along(p);
      const vm::Vec3 from =
          p - markers[static_cast<size_t>(locate(p).index)]->transform().position();
      return glm::dot(glm::cross(vm::Vec3{0, 1, 0}, f), from) > 0 ? 1 : -1;
    };
    for (const char* lamp : {"greenSig", "greenSigU"}) {
      SCOPED_TRACE(lamp);
      vm::GameObject* green = only(lamp, false);
      ASSERT_NE(green, nullptr);
      const vm::Vec3 post = green->transform().parent()->position();
      // The lit lamp stands on the face the train comes towards.
      EXPECT_LT(glm::dot(green->transform().position() - post, along(post)), -0.05f);
      for (vm::GameObject* sign : named("LimitSignPost")) {
        const vm::Vec3 at = sign->transform().position();
        if (vm::math::distance(at, post) < 12) {
          EXPECT_NE(side(at), side(post)) << "a limit sign in front of the signal's head";
        }
      }
    }
  }
}

TEST_F(Level, TheWorkStretchRunsViewCutSceneAndSiteInOrderThenItsResets) {
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    float last = -1;
    for (const char* tag : {"WIPCam", "AnimTrigger", "AnimTriggerR"}) {
      vm::GameObject* o = only(tag, true);
      ASSERT_NE(o, nullptr) << tag;
      const float at = locate(o->transform().position()).index;
      EXPECT_GT(at, last) << tag;
      last = at;
    }
    vm::GameObject* site = only("workinprogress_Mesh", false);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->tag(), "WIPEnd");
    EXPECT_GT(locate(site->transform().position()).index,
              locate(only("WIPCam", true)->transform().position()).index);
    for (const auto& n : t.workResets)
      EXPECT_GT(locate(only(n, false)->transform().position()).index, last) << n;
    for (const char* n : {"WIPSIGNTRACK_POS", "WIP", "WIPcamPos"})
      EXPECT_EQ(named(n).size(), 1u) << n;
  }
}

}  // namespace

namespace {

TEST_F(Level, InALoadedLevelATapOnEachDrivingControlReachesIt) {
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    // Past the opening show, which holds the HUD's touches back until the green signal.
    for (int i = 0; i < 18 * 60; ++i) engine.step(1.0f / 60);
    for (const char* n :
         {"Throttle", "StopButton", "SwitchLever", "HornButton", "CameraButton", "PauseButton"}) {
      auto* s = w.findAny(n)->getComponent<vm::Selectable>();
      ASSERT_NE(s, nullptr) << n;
      EXPECT_EQ(engine.ui().raycast(vm::ui::screenPointOf(*s->rectTransform())).selectable, s) << n;
    }
  }
}

}  // namespace

namespace {

TEST_F(Level, DerailingVolumesStayClearOfATrainOnTheMainTrack) {
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    vm::Transform* derail = w.findAny("TrackEndDanger")->transform().find("TrackEndDanger1");
    ASSERT_NE(derail, nullptr);
    // Wherever a target stands, its volume stays clear of a train that keeps to the main
    // track (half the volume's width and half the train's).
    const vm::Vec3 offset = derail->localPosition();
    for (const char* n : {"TrackEndDanger", "TrackEndDangerPos", "TrackEndDangerPos2",
                          "TrackEndDangerPos3", "TrackEndDangerPos4", "TrackEndDangerL1"}) {
      const vm::Transform& t = w.findAny(n)->transform();
      EXPECT_GT(locate(t.position() + t.rotation() * offset).off, 5.5f) << n;
    }
  }
}

}  // namespace

namespace {

struct Heard : vm::Behaviour {
  std::vector<std::string> names;
  void onTriggerEnter(vm::GameObject& other) override { names.push_back(other.name()); }
};

// The route controller moves the station model ahead of the train; the movers inside it (the
// boarders, the child and its hand) must not meet anything on the way.
TEST_F(Level, MovingTheStationModelToTheNextStationEntersNothing) {
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    std::vector<Heard*> ears;
    for (const char* n : {"InPass", "Baby", "BabyHand"})
      ears.push_back(&w.findAny(n)->addComponent<Heard>());
    engine.step(1.0f / 60);
    vm::GameObject* model = only("StationPrefab", true);
    for (const auto& s : t.stations) {
      if (s.kind != 'A') continue;
      SCOPED_TRACE(s.placeholder);
      model->transform().setPosition(w.find(s.placeholder)->transform().position());
      model->transform().setEulerAngles({0, s.yaw, 0});
      engine.step(1.0f / 60);
      for (Heard* h : ears) {
        EXPECT_TRUE(h->names.empty()) << h->gameObject().name() << " met " << h->names.front();
        h->names.clear();
      }
    }
  }
}

}  // namespace

namespace {

// Every train of a line wears that line's colour: purple up and down the Purple line, green on
// the Green line.
TEST_F(Level, EveryTrainCarriesTheStripeOfItsLine) {
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    const bool green = t.level == 2 || t.level == 4;
    int stripes = 0;
    for (const auto& o : w.objects()) {
      if (o->name() != "TrainStripe") continue;
      ++stripes;
      const vm::Color c = o->getComponent<vm::MeshRenderer>()->material->color;
      if (green)
        EXPECT_TRUE(c.g > c.r && c.g > c.b) << "a purple stripe on the Green line";
      else
        EXPECT_TRUE(c.b > c.g && c.r > c.g) << "a green stripe on the Purple line";
    }
    EXPECT_GE(stripes, 3);  // the train, the cut-scene train and the second train
  }
}

}  // namespace

namespace {

// The crowds beside the line stand apart: two of them in one place would be people standing
// inside one another.
TEST_F(Level, NoTwoTracksideCrowdsStandInOnePlace) {
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    std::vector<const vm::GameObject*> crowds;
    for (int i = 0; i < 14; ++i)
      if (const vm::GameObject* o = w.findAny("PA" + std::to_string(i))) crowds.push_back(o);
    ASSERT_EQ(crowds.size(), 14u);
    for (size_t i = 0; i < crowds.size(); ++i)
      for (size_t j = i + 1; j < crowds.size(); ++j)
        EXPECT_GT(vm::math::distance(crowds[i]->transform().position(),
                                     crowds[j]->transform().position()),
                  3.0f)
            << crowds[i]->name() << " and " << crowds[j]->name();
  }
}

// The opening show's camera: each shot stands clear of the train, and the glide from the last
// shot back to the driver's seat enters the car through its nose, behind the camera, rather
// than through a side the player would watch it pass through.
constexpr float kClearance = 0.5f;  // metres between a shot and the body

// Where the straight path from `from` to `to` first meets the box: the axis (0, 1, 2) whose
// face it crosses and the sign of the motion along it; axis -1 if it never enters.
struct Entry {
  int axis = -1;
  float direction = 0;
};

Entry entryOf(const vm::Bounds& b, const vm::Vec3& from, const vm::Vec3& to) {
  const vm::Vec3 d = to - from;
  float near = 0, far = 1;
  Entry e;
  for (int a = 0; a < 3; ++a) {
    if (d[a] == 0) {
      if (from[a] < b.min[a] || from[a] > b.max[a]) return {};
      continue;
    }
    float t0 = (b.min[a] - from[a]) / d[a], t1 = (b.max[a] - from[a]) / d[a];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > near) {
      near = t0;
      e = {a, d[a]};
    }
    far = std::min(far, t1);
  }
  return near <= far ? e : Entry{};
}

TEST_F(Level, TheOpeningShotsStandClearOfTheTrainAndTheGlideComesInThroughTheNose) {
  for (const LevelTable& t : levelTables()) {
    SCOPED_TRACE("L" + std::to_string(t.level));
    load(t.level);
    vm::GameObject* body = w.findAny("TrainBody");
    ASSERT_NE(body, nullptr);
    const auto inBody = [&](const char* name) {
      vm::GameObject* o = w.findAny(name);
      EXPECT_NE(o, nullptr) << name;
      return o ? body->transform().inverseTransformPoint(o->transform().position()) : vm::Vec3{};
    };
    const vm::Bounds box = body->getComponent<vm::MeshRenderer>()->mesh->bounds;
    const vm::Bounds padded{box.min - kClearance, box.max + kClearance};
    for (const char* shot : {"camAnim1", "camAnim2", "camAnim3"})
      EXPECT_FALSE(padded.contains(inBody(shot))) << shot << " is inside the train";
    const vm::Vec3 seat = inBody("camOrignalPos");
    ASSERT_TRUE(box.contains(seat));
    const Entry e = entryOf(box, inBody("camAnim3"), seat);
    EXPECT_EQ(e.axis, 2) << "the glide enters the car through a side, the roof or the floor";
    EXPECT_LT(e.direction, 0) << "the glide enters the car from behind";
  }
}

}  // namespace
