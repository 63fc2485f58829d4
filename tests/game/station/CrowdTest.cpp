// Which animation each passenger figure plays through a stop, the crowd's random looks and
// the HUD words.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/route/MainGamePlay.h"
#include "game/station/BabyFunny.h"
#include "game/station/ChildAnimations.h"
#include "game/station/PassengerAnimation.h"
#include "game/station/RandomPassenger.h"
#include "game/station/StaticSting.h"
#include "game/station/TeddyPickup.h"
#include "support/GameStatics.h"

namespace {

using game::MainGamePlay;
using vm::GameObject;

// Fixed step of 1/30 s, so the 20 frames stepped in the position test cover about 0.67 s of
// animation.
constexpr float kFrame = 1.0f / 30;

// The figure groups and the state each one walks in.
struct Member {
  const char* name;
  // Compared literally with the animator's current state name, so renaming a state in the adults'
  // graph means changing these tables too.
  const char* walk;
};
using Group = std::vector<Member>;
const Group kBoardOver = {
    {"Male2In", "WalkMaleCase"}, {"Female3In", "WalkFemale"}, {"Male5In", "WalkMale"}};
const Group kBoardUnder = {
    {"UMale2In", "WalkMaleCase"}, {"UFemale3In", "WalkFemale"}, {"UMale5In", "WalkMale"}};
// The alighting figures have no underground twins: the overground and the underground cases both
// check this one group.
const Group kAlight = {{"Female2Out", "WalkFemaleCase"},
                       {"Female5Out", "WalkFemaleTexting"},
                       {"Male1Out", "WalkMale"}};
const Group kPlatformOver = {
    {"Male2St", "WalkMaleCase"}, {"Female4St", "WalkFemaleTexting"}, {"Male3St", "WalkMale"}};
const Group kPlatformUnder = {
    {"USTMale2", "WalkMaleCase"}, {"USTFemale3", "WalkFemale"}, {"USTMale5", "WalkMale"}};

// Every figure of a station, with the adults', the child's and the toy's graphs, and the
// component that drives them.
class Crowd {
 public:
  // Statics are reset before anything is built, because the flags outlive any one world. The
  // figures exist and the toy is assigned before activate(), so the driving component finds its
  // scene complete when it comes alive.
  Crowd() {
    vmtest::resetGameStatics();
    game::TeddyPickup::isPick = false;
    vm::World& w = engine.world();
    w.beginBuild();
    // One controller is built and passed to every adult's animator. The figures can still be in
    // different states, which is why state() asks each animator by figure name.
    auto adults = game::passengerAnimatorController();
    for (const Group* g : {&kBoardOver, &kBoardUnder, &kAlight, &kPlatformOver, &kPlatformUnder})
      for (const Member& m : *g) w.create(m.name).addComponent<vm::Animator>(adults);
    GameObject& carrier = w.create("BabyP");
    child = &w.create("Baby", &carrier.transform());
    childAnim = &child->addComponent<vm::Animator>(game::childAnimatorController());
    toy = &w.create("TeddyInHand", &child->transform());
    toyAnim = &toy->addComponent<vm::Animator>(game::teddyAnimatorController());
    crowd = &w.create("Crowd").addComponent<game::PassengerAnimation>();
    crowd->Teddy = toy;
    w.activate();
  }
  // Clears the static flags a test has set, so that the next test in the process does not inherit
  // a walking crowd or an open event.
  ~Crowd() { vmtest::resetGameStatics(); }

  void step(int frames = 1) {
    for (int k = 0; k < frames; ++k) engine.step(kFrame);
  }
  // The lookup result is used directly, so the name must belong to a figure created in the
  // constructor that carries an Animator.
  std::string state(const char* figure) {
    return engine.world().find(figure)->getComponent<vm::Animator>()->currentStateName();
  }

  vm::Engine engine;
  GameObject* child = nullptr;
  GameObject* toy = nullptr;
  vm::Animator* childAnim = nullptr;
  vm::Animator* toyAnim = nullptr;
  game::PassengerAnimation* crowd = nullptr;
};

// A full snapshot of the flags that steer the crowd. Designated initializers name just the ones
// that are set, and the rest default to false.
struct Flags {
  bool under = false, outside = false, outsideSt = false, animUnder = false, underSt = false,
       underOutStop = false, lastpas = false, pasAnim = false, explode = false;
  // Writes all nine flags, including the false ones, so applying a snapshot also drops what the
  // previous one raised. For example, {.under = true} after {.outside = true, .outsideSt = true}
  // ends both overground walks as well as switching section.
  void apply() const {
    MainGamePlay::isUnderground = under;
    MainGamePlay::isAnimOutside = outside;
    MainGamePlay::isAnimOutsideSt = outsideSt;
    MainGamePlay::isAnimUnder = animUnder;
    MainGamePlay::isAnimUnderSt = underSt;
    MainGamePlay::isUnderOutStop = underOutStop;
    MainGamePlay::islastpas = lastpas;
    MainGamePlay::isPasAnim = pasAnim;
    MainGamePlay::Explode = explode;
  }
};

// Walks stands for the member's own walk state, which differs from figure to figure; Stands is the
// shared "Stand" state.
enum Play { Walks, Stands };
struct Expect {
  const Group* group;
  Play play;
};
struct CrowdCase {
  const char* what;
  Flags then;  // after every group of the section was walking
  // Groups that a case leaves out are simply not checked, such as the platform group at the last
  // station.
  std::vector<Expect> expect;
};

TEST(CrowdAnimation, EachGroupWalksWithItsFlagAndStandsWhenItDrops) {
  // Above ground, outside moves the boarding and alighting groups and outsideSt the platform
  // group. Below ground, animUnder moves the boarders and underSt the platform group, while the
  // alighting figures walk on until underOutStop is raised.
  Flags walkOver;
  walkOver.outside = walkOver.outsideSt = true;
  Flags walkUnder;
  walkUnder.under = walkUnder.animUnder = walkUnder.underSt = true;

  // Each overground row after the first differs from it by one flag, so that flag alone accounts
  // for the different result. With all flags false the boarders stand; with just explode set they
  // are still walking.
  const CrowdCase cases[] = {
      {"overground doors closed",
       {},
       {{&kBoardOver, Stands}, {&kAlight, Stands}, {&kPlatformOver, Stands}}},
      {"overground platform still walking",
       {.outsideSt = true},
       {{&kBoardOver, Stands}, {&kAlight, Stands}, {&kPlatformOver, Walks}}},
      {"last station: boarders keep walking",
       {.lastpas = true},
       {{&kBoardOver, Walks}, {&kAlight, Stands}}},
      {"track-change scene: alighting keep walking",
       {.pasAnim = true},
       {{&kBoardOver, Stands}, {&kAlight, Walks}}},
      {"derailed: nobody changes",
       {.explode = true},
       {{&kBoardOver, Walks}, {&kAlight, Walks}, {&kPlatformOver, Walks}}},
      {"underground boarders stop, alighting walk on",
       {.under = true, .underSt = true},
       {{&kBoardUnder, Stands}, {&kAlight, Walks}, {&kPlatformUnder, Walks}}},
      {"underground after the close press",
       {.under = true, .underOutStop = true},
       {{&kBoardUnder, Stands}, {&kAlight, Stands}, {&kPlatformUnder, Stands}}},
  };
  for (const CrowdCase& c : cases) {
    // A new crowd for each case, so no animator state or pending trigger carries over. The
    // section's groups are set walking first: a Stands result then proves a change, and a Walks
    // result proves that the walk was kept.
    Crowd crowd;
    (c.then.under ? walkUnder : walkOver).apply();
    crowd.step(2);
    c.then.apply();
    crowd.step(3);  // a walk trigger left from the last frame may take one more frame to drop
    for (const Expect& e : c.expect)
      for (const Member& m : *e.group)
        EXPECT_EQ(e.play == Walks ? m.walk : "Stand", crowd.state(m.name))
            << c.what << ": " << m.name;
  }
}

// Clearing the outside flags above ground would make these groups stand, as the first row of the
// table shows. Here isUnderground is raised in the same step, and they must keep their last state.
// The alighting group is left out because it serves both sections.
TEST(CrowdAnimation, OvergroundFiguresAreLeftAloneUnderground) {
  Crowd crowd;
  Flags{.outside = true, .outsideSt = true}.apply();
  crowd.step(2);
  Flags{.under = true}.apply();
  crowd.step(3);
  for (const Group* g : {&kBoardOver, &kPlatformOver})
    for (const Member& m : *g) EXPECT_EQ(m.walk, crowd.state(m.name)) << m.name;
}

TEST(CrowdAnimation, WalkingFiguresAndTheToyStayWhereTheSceneSetThem) {
  Crowd crowd;
  GameObject& figure = *crowd.engine.world().find("Male2In");
  // Set after activation and away from the origin, so a clip or component that wrote the local
  // position would show up in the exact comparison below.
  figure.transform().setLocalPosition({2, 0, 1});
  crowd.toy->transform().setLocalPosition({0.1f, 0.2f, 0.3f});
  Flags{.outside = true, .outsideSt = true}.apply();
  crowd.step(20);
  EXPECT_EQ("WalkMaleCase", crowd.state("Male2In"));
  EXPECT_EQ(vm::Vec3(2, 0, 1), figure.transform().localPosition());
  EXPECT_EQ(vm::Vec3(0.1f, 0.2f, 0.3f), crowd.toy->transform().localPosition());
}

TEST(CrowdAnimation, WithoutTheEventTheChildWalksWithItsToyUntilItIsPicked) {
  Crowd crowd;
  crowd.step();
  EXPECT_EQ("WithTeddyIdle", crowd.childAnim->currentStateName());
  EXPECT_TRUE(crowd.toy->activeSelf());

  MainGamePlay::isAnimOutside = true;
  // Only isAnimOutside is raised: the child and its toy follow the boarders' flag, not the
  // platform group's.
  crowd.step(2);
  EXPECT_EQ("WalkWithTeddy", crowd.childAnim->currentStateName());
  EXPECT_EQ("TeddyWalk", crowd.toyAnim->currentStateName());

  MainGamePlay::isAnimOutside = false;
  crowd.step(3);
  EXPECT_EQ("WithTeddyIdle", crowd.childAnim->currentStateName());
  EXPECT_EQ("TeddyIdle", crowd.toyAnim->currentStateName());

  // Picked up from the ground at an earlier event: the carried toy is not shown.
  game::TeddyPickup::isPick = true;
  crowd.step();
  EXPECT_FALSE(crowd.toy->activeSelf());
  // At the last station the child keeps what it plays and the toy keeps its visibility.
  MainGamePlay::islastpas = true;
  // Away from the last station, a cleared isPick would show the toy again, as at the start of this
  // test. That it stays hidden proves its visibility is no longer updated.
  game::TeddyPickup::isPick = false;
  crowd.step();
  EXPECT_FALSE(crowd.toy->activeSelf());
}

TEST(CrowdAnimation, DuringTheEventTheChildWalksThenTurnsAndTheToyShowsOnlyOncePicked) {
  Crowd crowd;
  // The event reverses what isPick does to the carried toy: without it the toy is visible until
  // picked, with it the toy is hidden until picked.
  game::BabyFunny::isfunnyStart = true;
  crowd.step(2);
  EXPECT_EQ("Idle", crowd.childAnim->currentStateName());

  MainGamePlay::isAnimOutside = true;
  crowd.step(2);
  EXPECT_EQ("Walk", crowd.childAnim->currentStateName());
  EXPECT_FALSE(crowd.toy->activeSelf());

  // Set by hand, since this scene has no trigger volume for the child to walk into. The same goes
  // for isPick below.
  game::BabyFunny::isfunny = true;  // the child has spotted the toy
  crowd.step();
  EXPECT_EQ("Turn", crowd.childAnim->currentStateName());

  game::TeddyPickup::isPick = true;
  crowd.step();
  EXPECT_TRUE(crowd.toy->activeSelf());
}

// Looks drawn with the process's one generator: replaying the seed replays the draws, one per
// object in list order, each over the whole candidate list.
TEST(CrowdLooks, EveryObjectDrawsItsOwnCandidateInListOrder) {
  vm::Engine engine;
  vm::World& w = engine.world();
  w.beginBuild();
  auto& looks = w.create("Rand").addComponent<game::RandomPassenger>();
  // Each object gets a renderer because that is where the drawn material or mesh ends up. The
  // returned order is the order in which the draws are expected.
  auto objects = [&](const char* prefix, int n) {
    game::RandomPassenger::Objects out;
    for (int i = 0; i < n; ++i) {
      GameObject& o = w.create(prefix + std::to_string(i));
      o.addComponent<vm::MeshRenderer>();
      out.push_back(&o);
    }
    return out;
  };
  auto materials = [](const char* prefix, int n) {
    game::RandomPassenger::Materials out;
    for (int i = 0; i < n; ++i) out.push_back(vm::Material::make(prefix + std::to_string(i)));
    return out;
  };
  // The meshes are empty but separate allocations, so comparing pointers is enough to tell which
  // candidate was drawn.
  auto meshes = [](int n) {
    game::RandomPassenger::Meshes out;
    for (int i = 0; i < n; ++i) out.push_back(std::make_shared<vm::Mesh>());
    return out;
  };
  looks.Passangers = objects("M", 12);
  looks.randomMaterials = materials("male", 4);
  looks.PassangersF = objects("F", 12);
  looks.randomMaterialsF = materials("female", 1);  // one candidate: everybody gets it
  looks.MeshObject = objects("Shape", 6);
  looks.randomMesh1 = meshes(3);
  looks.AdBoards = objects("Ad", 5);
  looks.randomMaterialsAd = materials("poster", 5);
  looks.MeshObjectUG = objects("UShape", 6);
  looks.randomMesh1UG = meshes(2);
  w.activate();

  // The expected draws, replayed: male 0..3, female always 0, shapes 0..2, posters 0..4.
  std::vector<int> draws;
  vm::Random::seed(42);
  const int counts[] = {4, 1, 3, 5};
  const int sizes[] = {12, 12, 6, 5};
  // The replay must follow the order of the four calls below. It yields 35 values: indices 0-11
  // for the males, 12-23 for the females, 24-29 for the shapes and 30-34 for the posters.
  // Reordering the calls or resizing a list without changing this loop would misalign everything
  // after it.
  for (int list = 0; list < 4; ++list)
    for (int i = 0; i < sizes[list]; ++i) draws.push_back(vm::Random::range(0, counts[list]));

  // Seeding again rewinds the generator, which the replay has already advanced.
  vm::Random::seed(42);
  looks.RandomPassangerMale();
  looks.RandomPassangerFemale();
  looks.RandomMesh1();
  looks.RandomAdBoard();

  size_t k = 0;
  std::map<int, int> maleSeen;
  for (GameObject* o : looks.Passangers) {
    auto* r = o->getComponent<vm::MeshRenderer>();
    EXPECT_EQ(looks.randomMaterials[static_cast<size_t>(draws[k++])], r->material) << o->name();
    // Uses k - 1 because the comparison above has already moved k on. The map counts how often
    // each candidate index came up.
    ++maleSeen[draws[k - 1]];
  }
  // Holds because seed 42 gives the twelve males at least two different indices; another seed
  // would need checking.
  EXPECT_GT(maleSeen.size(), 1u);  // independent draws, not one look for all
  for (GameObject* o : looks.PassangersF) {
    EXPECT_EQ(looks.randomMaterialsF[0], o->getComponent<vm::MeshRenderer>()->material);
    // The drawn value is not needed with a single candidate, but k must still pass these twelve
    // entries, or the shapes would be compared with the females' draws.
    ++k;
  }
  for (GameObject* o : looks.MeshObject)
    EXPECT_EQ(looks.randomMesh1[static_cast<size_t>(draws[k++])],
              o->getComponent<vm::MeshRenderer>()->mesh);
  for (GameObject* o : looks.AdBoards)
    EXPECT_EQ(looks.randomMaterialsAd[static_cast<size_t>(draws[k++])],
              o->getComponent<vm::MeshRenderer>()->material);
  // The underground shapes are drawn only when asked.
  for (GameObject* o : looks.MeshObjectUG)
    EXPECT_EQ(nullptr, o->getComponent<vm::MeshRenderer>()->mesh);
  // Only the presence of a mesh is checked here, since the replayed list holds no draws for this
  // call.
  looks.RandomMesh1UG();
  for (GameObject* o : looks.MeshObjectUG)
    EXPECT_NE(nullptr, o->getComponent<vm::MeshRenderer>()->mesh);
}

TEST(CrowdLooks, AnEmptyCandidateListChangesNothing) {
  vm::Engine engine;
  vm::World& w = engine.world();
  w.beginBuild();
  auto& looks = w.create("Rand").addComponent<game::RandomPassenger>();
  GameObject& figure = w.create("Male");
  auto own = vm::Material::make("own");
  figure.addComponent<vm::MeshRenderer>().material = own;
  // The matching randomMaterials list stays empty, so there is no valid index to draw and the
  // figure must keep its own material.
  looks.Passangers = {&figure};
  w.activate();
  looks.RandomPassangerMale();
  EXPECT_EQ(own, figure.getComponent<vm::MeshRenderer>()->material);
}

TEST(HudWords, EachLabelGetsItsWordWhenTheSceneStarts) {
  vm::Engine engine;
  vm::World& w = engine.world();
  w.beginBuild();
  auto& words = w.create("Words").addComponent<game::StaticSting>();
  std::vector<vm::Text*> labels;
  // Takes the addresses of the fields, so one loop can both create a label and assign it. The
  // order has to match the expected words below.
  for (vm::Text** field : {&words.speedStr, &words.timeStr, &words.xpStr, &words.maxStr,
                           &words.kmphStr, &words.stopStr, &words.revStr}) {
    *field = &w.create("Label").addComponent<vm::Text>();
    labels.push_back(*field);
  }
  // The label object itself stays in the scene and in labels, so its text can still be checked:
  // the seventh expected word is empty because nothing may write to it.
  words.revStr = nullptr;  // a label missing from the scene is skipped
  w.activate();
  engine.step(kFrame);
  const char* expected[] = {"Speed", "Time", "XP", "Max", "KMPH", "Brake", ""};
  for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(expected[i], labels[i]->text) << i;
}

}  // namespace

// At the last station the walk to the train is given no stop when the doors' walk ends: the
// boarders and the child play on, the toy too.
TEST(CrowdAnimation, AtTheLastStationTheChildAndTheBoardersPlayOn) {
  struct Case {
    bool event;
    const char* childWalk;
  };
  for (const Case& c : {Case{false, "WalkWithTeddy"}, Case{true, "Walk"}}) {
    SCOPED_TRACE(c.event ? "child-and-toy event" : "no event");
    Crowd crowd;
    game::BabyFunny::isfunnyStart = c.event;
    crowd.step(2);  // standing at the reset
    // Raised before the walk begins, which shows that the last station still lets the walk start
    // and holds back only the stop.
    MainGamePlay::islastpas = true;
    MainGamePlay::isAnimOutside = true;
    crowd.step(2);
    // Asserted before the flag drops, since the later check would mean nothing if the child had
    // never started walking.
    ASSERT_EQ(c.childWalk, crowd.childAnim->currentStateName());
    MainGamePlay::isAnimOutside = false;
    crowd.step(3);
    EXPECT_EQ(c.childWalk, crowd.childAnim->currentStateName());
    for (const Member& m : kBoardOver) EXPECT_EQ(m.walk, crowd.state(m.name)) << m.name;
    // With the event on, the toy has not been picked here and stays hidden, so its walk is checked
    // only without the event.
    if (!c.event) {
      EXPECT_EQ("TeddyWalk", crowd.toyAnim->currentStateName());
    }
  }
}
