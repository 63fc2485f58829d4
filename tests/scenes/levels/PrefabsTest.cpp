// The level prefabs on their own: sounds, the figures' animation graphs, the train's doors
// and the station models.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/TextMesh.h"
#include "game/station/ChildAnimations.h"
#include "scenes/builders/Animations.h"
#include "scenes/builders/SoundClips.h"
#include "scenes/builders/Sounds.h"
#include "scenes/builders/StationModel.h"
#include "scenes/builders/TrainModel.h"
#include "support/SoundSourceNames.h"

namespace {

class Prefabs : public ::testing::Test {
 protected:
  static vm::EngineConfig config() {
    vm::EngineConfig c;
    c.dataDir = ::testing::TempDir();
    return c;
  }
  vm::Engine engine{config()};
  vm::World& w = engine.world();

  vm::GameObject& get(const char* name) {
    vm::GameObject* o = w.findAny(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return *o;
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& o : w.objects()) n += o->name() == name;
    return n;
  }
};

TEST_F(Prefabs, EverySoundOfALevelIsASourceUnderSoundsWithItsOwnNamedClip) {
  scenes::buildSounds(w, scenes::levelSoundClips());
  std::set<std::string> seen;
  for (const scenes::SoundClipEntry& s : scenes::levelSoundClips()) {
    EXPECT_TRUE(seen.insert(s.name).second) << "twice: " << s.name;
    EXPECT_GT(s.length, 0) << s.name;
  }
  for (const std::string& n : soundnames::allSources()) {
    SCOPED_TRACE(n);
    vm::AudioSource* src = scenes::soundSource(w, n);
    ASSERT_NE(src, nullptr);
    ASSERT_NE(src->clip, nullptr);
    EXPECT_EQ(src->clip->name, n);
    EXPECT_EQ(count(n), 1);
  }
  // The ambience loops and the held horn loop; announcements play once.
  for (const char* n : {"trainAmbience", "stationAmb", "TunnelAmb", "horn"})
    EXPECT_TRUE(scenes::soundSource(w, n)->loop) << n;
  EXPECT_FALSE(scenes::soundSource(w, "corrin")->loop);
  EXPECT_EQ(scenes::soundSource(w, "standAway2"), nullptr);  // two per list, no more
  // Station and train sounds start at their managers' levels, the rest at full volume.
  EXPECT_EQ(scenes::findSoundClip("stationAmb")->group, scenes::SoundGroup::Station);
  EXPECT_EQ(scenes::findSoundClip("trainAmbience")->group, scenes::SoundGroup::Train);
  EXPECT_EQ(scenes::findSoundClip("vacate")->group, scenes::SoundGroup::Music);
  EXPECT_NE(scenes::findSoundClip("bgMusic"), nullptr);
  EXPECT_EQ(scenes::findSoundClip("nothing"), nullptr);
}

TEST_F(Prefabs, EveryTriggerTheCrowdCodeFiresExistsOnItsGraph) {
  struct Case {
    std::shared_ptr<const vm::AnimatorController> graph;
    std::vector<const char*> triggers;
  };
  const Case cases[] = {
      {game::passengerAnimatorController(),
       {"StartWalkMale", "StartWalkMaleCase", "StartWalkFemale", "StartWalkFemaleCase",
        "StartWalkFemaleTexting", "StopMale", "StopFemale"}},
      {game::childAnimatorController(),
       {"BabyWalk", "BabyTurn", "BabyIdle", "pickupTeddy", "BabyWithTeddyIdle",
        "StartBabyWalkWithTeddy"}},
      {game::teddyAnimatorController(), {"TeddyWalk", "TeddyIdle", "TeddyRun"}},
      {scenes::cutSceneTrainController(), {"MoveRight", "MoveLeft"}},
  };
  for (const Case& c : cases)
    for (const char* t : c.triggers) EXPECT_GE(c.graph->triggerIndex(t), 0) << t;
}

TEST_F(Prefabs, EachDoorLeafStartsOnItsClosedMarkAndOpensAwayFromItsDoorway) {
  vm::GameObject& rig = w.create("TrainCamera");
  scenes::TrainModel t = scenes::buildTrainModel(w, rig, scenes::lineStripe(1));
  for (bool right : {false, true})
    for (int i = 0; i < 3; ++i)
      for (auto [leaf, open, closed] : {std::tuple{"DoorL", "newDoorPosL", "doorCloseL"},
                                        std::tuple{"DoorR", "newDoorPosR", "doorCloseR"}}) {
        const std::string l = scenes::doorName(leaf, i, right);
        SCOPED_TRACE(l);
        for (const std::string& n :
             {l, scenes::doorName(open, i, right), scenes::doorName(closed, i, right)})
          EXPECT_EQ(count(n), 1) << n;
        const vm::Vec3 at = get(l.c_str()).transform().position();
        const vm::Vec3 c = get(scenes::doorName(closed, i, right).c_str()).transform().position();
        const vm::Vec3 o = get(scenes::doorName(open, i, right).c_str()).transform().position();
        EXPECT_FLOAT_EQ(vm::math::distance(at, c), 0);
        EXPECT_GT(vm::math::distance(o, c), 0.5f);
        EXPECT_TRUE(get(l.c_str()).transform().isChildOf(rig.transform()));  // rides along
      }
  EXPECT_EQ(scenes::doorName("newDoorPosR", 2, true), "RnewDoorPosR3");
  EXPECT_EQ(t.left.leaves[1][0]->name(), "DoorL2");
  EXPECT_FALSE(t.cutScene->activeSelf());
  EXPECT_NE(t.cutScene->getComponent<vm::Animator>(), nullptr);
}

TEST_F(Prefabs, AStationModelCarriesItsPiecesAtTheLayoutItIsGiven) {
  // Trains arrive along +X here; the marker is 30 m into the model.
  scenes::StationLayout layout;
  layout.stop = {30, 0, 2};
  layout.check = {24, 0, 2};
  layout.travel = {1, 0, 0};
  vm::GameObject& m = scenes::buildStationModel(w, layout, {{100, 0, 50}, 90});
  EXPECT_EQ(m.tag(), "StationPrefab");
  // Model space (30, 0, 2) turned by 90 degrees lands at (102, 0, 20).
  const vm::Vec3 stop = get("EndPointSVR").transform().position();
  EXPECT_NEAR(stop.x, 102, 1e-3f);
  EXPECT_NEAR(stop.z, 20, 1e-3f);
  EXPECT_EQ(get("EndPointSVR").tag(), "EndPointSVR");
  EXPECT_EQ(get("Exploded").tag(), "Exploded");
  EXPECT_NE(get("EndPointSVR").getComponent<vm::MeshRenderer>(), nullptr);  // its visible mesh
  for (const char* n : {"EndPointSVR", "Exploded", "BoardingComplete"}) {
    SCOPED_TRACE(n);
    auto* box = get(n).getComponent<vm::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->enabled);
    // Boxes turn with the track: their depth lies along the direction of travel.
    const vm::Vec3 along = get(n).transform().forward();
    EXPECT_NEAR(std::abs(along.z), 1, 1e-3f);  // world travel is (0, 0, -1)
  }
  EXPECT_EQ(get("BoardingComplete").tag(), "isYellow");
  for (const char* n : {"StationNameFront", "StationNameMiddle", "StationNameBack"})
    EXPECT_NE(get(n).getComponent<vm::TextMesh>(), nullptr) << n;
  // Groups start at their homes; the boarders move and so carry a body.
  for (auto [group, home] :
       {std::pair{"StationPassegger", "StationPasseggerLocation"},
        std::pair{"InPass", "InPassLocation"}, std::pair{"BabyP", "BabyOrignalPos"}})
    EXPECT_FLOAT_EQ(
        vm::math::distance(get(group).transform().position(), get(home).transform().position()), 0)
        << group;
  EXPECT_NE(get("InPass").getComponent<vm::Rigidbody>(), nullptr);
  // The child: the figure is the carrier's first child, with its graph, its tagged volume
  // and a tagged hand, each a mover.
  EXPECT_EQ(&get("BabyP").transform().getChild(0)->gameObject(), &get("Baby"));
  EXPECT_NE(get("Baby").getComponent<vm::Animator>(), nullptr);
  EXPECT_EQ(get("Baby").tag(), "isFunny");
  EXPECT_EQ(get("BabyHand").tag(), "lefthand");
  for (const char* n : {"Baby", "BabyHand"}) {
    EXPECT_NE(get(n).getComponent<vm::Rigidbody>(), nullptr) << n;
    EXPECT_NE(get(n).getComponent<vm::Collider>(), nullptr) << n;
  }
  EXPECT_EQ(get("BabyDress").getComponent<vm::MeshRenderer>()->materialCount(), 3);
  EXPECT_NE(get("Teddy").getComponent<vm::Animator>(), nullptr);
  // The incident's volumes wait switched off; the objects found by name are active.
  EXPECT_FALSE(get("FunnyTrigger").getComponent<vm::BoxCollider>()->enabled);
  EXPECT_FALSE(get("Female3In").getComponent<vm::BoxCollider>()->enabled);
  for (const char* n : {"TeddyOnGround", "PickTeddyPos", "BabyReturnPos", "lookAt", "lookAtReturn",
                        "PassengerxBaby", "campos", "XplodeCam", "newPasPos"})
    EXPECT_TRUE(get(n).activeInHierarchy()) << n;
  EXPECT_FALSE(get("lastPasTr").activeSelf());
}

TEST_F(Prefabs, TheUndergroundModelHasItsOwnNamesAndAnArrivalCheckOfTheSameTag) {
  vm::GameObject& m =
      scenes::buildUndergroundModel(w, "UnderGroundStation", scenes::StationLayout{}, {});
  EXPECT_EQ(m.tag(), "UGStationPrefab");
  EXPECT_EQ(get("EndPointSVRUnder").tag(), "EndPointSVRUnder");
  EXPECT_EQ(get("ExplodedUnder").tag(), "Exploded");
  EXPECT_EQ(count("Exploded"), 0);  // the name is the overground model's
  for (const char* n :
       {"UStationNameFront", "UStationNameMiddle", "UStationNameBack", "UStationPassenger",
        "UStationPassengerPos", "InPassUnder", "InPassUnderPos", "UnderPassengerx",
        "OutPasPosUnder", "camposUnder", "UXplodeCam", "UMale2In", "USTFemale3"})
    EXPECT_EQ(count(n), 1) << n;
}

}  // namespace

namespace {

// What a mover's behaviours hear as it is carried through the model's volumes.
struct Entered : vm::Behaviour {
  std::vector<std::string> names;
  void onTriggerEnter(vm::GameObject& other) override { names.push_back(other.name()); }
};

class StationWalk : public Prefabs {
 protected:
  StationWalk() {
    scenes::StationLayout l;
    scenes::buildStationModel(w, l, {{0, 0, 0}, 0});
    // The boarders move from home to target with their companion among them.
    vm::GameObject& in = get("InPass");
    in.transform().setPosition(get("InPassLocation").transform().position());
  }
  // Moves `o` toward `target` a tenth of the way each frame, as the passenger code does.
  void walk(const char* o, const char* target, int frames = 120) {
    for (int i = 0; i < frames; ++i) {
      vm::Transform& t = get(o).transform();
      t.setPosition(vm::math::lerp(t.position(), get(target).transform().position(), 0.1f),
                    vm::Move::Driven);
      engine.step(1.0f / 60);
    }
  }
  static bool has(const std::vector<std::string>& v, const char* n) {
    return std::find(v.begin(), v.end(), n) != v.end();
  }
};

TEST_F(StationWalk, BoardersMeetTheBoardingVolumeBeforeTheirTargetAboveAndBelowGround) {
  scenes::StationLayout under;
  under.side = -1;  // the other side, as some lines have it
  scenes::buildUndergroundModel(w, "UnderGroundStation", under, {{500, -8, 0}, 0});
  for (auto [group, home, target, volume] :
       {std::tuple{"InPass", "InPassLocation", "newPasPos", "BoardingComplete"},
        std::tuple{"InPassUnder", "InPassUnderPos", "UnderPassengerx", "UBoardingComplete"}}) {
    SCOPED_TRACE(group);
    auto& heard = get(group).addComponent<Entered>();
    get(group).transform().setPosition(get(home).transform().position());
    engine.step(1.0f / 60);
    heard.names.clear();
    walk(group, target);
    EXPECT_TRUE(has(heard.names, volume));
  }
}

TEST_F(StationWalk, TheChildsWayCrossesEachVolumeOfTheIncidentOnlyOnceItIsArmed) {
  auto& body = get("Baby").addComponent<Entered>();
  auto& hand = get("BabyHand").addComponent<Entered>();
  walk("BabyP", "PassengerxBaby", 40);
  EXPECT_FALSE(has(body.names, "FunnyTrigger"));  // off: no incident at this station
  get("BabyP").transform().setPosition(get("BabyOrignalPos").transform().position());
  engine.step(1.0f / 60);
  // Armed as a station arms it: the volume on, the toy on the platform.
  get("FunnyTrigger").getComponent<vm::BoxCollider>()->enabled = true;
  get("TeddyOnGround").setActive(true);
  walk("BabyP", "PassengerxBaby", 40);
  EXPECT_TRUE(has(body.names, "FunnyTrigger"));
  // To the toy, facing it as the child runs: the run ends where the body meets the toy's
  // pick-up volume, and by then the hand is in it too.
  get("Baby").transform().lookAt(get("lookAt").transform().position());
  for (int i = 0; i < 300 && !has(body.names, "TeddyOnGround"); ++i)
    walk("BabyP", "PickTeddyPos", 1);
  EXPECT_TRUE(has(body.names, "TeddyOnGround"));
  EXPECT_TRUE(has(hand.names, "TeddyOnGround"));
  // Back: the hand meets the companion, standing with the boarders where the yellow line
  // halted them on their way in.
  auto& boarders = get("InPass").addComponent<Entered>();
  for (int i = 0; i < 300 && !has(boarders.names, "BoardingComplete"); ++i)
    walk("InPass", "newPasPos", 1);
  ASSERT_TRUE(has(boarders.names, "BoardingComplete"));
  get("Female3In").getComponent<vm::BoxCollider>()->enabled = true;
  walk("BabyP", "BabyReturnPos");
  EXPECT_TRUE(has(hand.names, "Female3In"));
}

}  // namespace
