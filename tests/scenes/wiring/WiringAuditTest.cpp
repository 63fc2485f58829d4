// Every level scene as it loads: each component's fields that the scene sets or that the
// component looks up are filled, and each HUD control reaches its handler through the
// pointer path.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioManagerSt.h"
#include "game/audio/AudioManagerTr.h"
#include "game/audio/SoundController.h"
#include "game/frontend/MainMenu.h"
#include "game/progress/ScoreManager.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/speed/TriggerCol.h"
#include "game/station/AnimationEventTrigger.h"
#include "game/station/BabyCol.h"
#include "game/station/BabyDress.h"
#include "game/station/BabyFunny.h"
#include "game/station/DoorCloseTimer.h"
#include "game/station/DoorOpen.h"
#include "game/station/DoorOpenRight.h"
#include "game/station/PassengerAnimation.h"
#include "game/station/RandomPassenger.h"
#include "game/station/StaticSting.h"
#include "game/station/TeddyPickup.h"
#include "game/station/passengerMovement.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SplineInterpolator.h"
#include "scenes/builders/Registry.h"
#include "support/GameStatics.h"

namespace {

// Object pointers of any type convert to const void*, so this one overload serves each raw pointer
// field whatever it points at.
bool isSet(const void* p) {
  return p != nullptr;
}
// A string field counts as filled once it holds at least one character.
bool isSet(const std::string& s) {
  return !s.empty();
}
// This has to be declared before the vector overload below. When that template checks its
// elements, a standard type's overload in this unnamed namespace is found only if it is already
// declared at that point.
template <class T>
bool isSet(const std::shared_ptr<T>& p) {
  return p != nullptr;
}
// A list is filled only if it has entries and each of them is filled, so three entries with a null
// last one fail just as an empty list does. An element that is itself a vector is checked the same
// way, by recursion.
template <class T>
bool isSet(const std::vector<T>& v) {
  if (v.empty()) return false;
  for (const T& e : v)
    if (!isSet(e)) return false;
  return true;
}

// One row of an audit table. The check is held as a std::function so that pointers, strings and
// lists, whose checks have different types, can sit in one array per component.
template <class C>
struct Field {
  const char* name;
  std::function<bool(const C&)> set;
};
// The field's name is used twice, as text for the failure message and as member access inside the
// lambda. A field renamed or removed in the component therefore stops the build here, and the
// field's own type picks the isSet overload.
#define FIELD(C, f)                           \
  Field<C> {                                  \
#f, [](const C& c) { return isSet(c.f); } \
  }

// EXPECT rather than ASSERT lets one run report each unfilled field instead of stopping at the
// first. Callers name C explicitly, as in expectSet<MGP>, because a plain array cannot be deduced
// as a std::span.
template <class C>
void expectSet(const C& c, std::span<const Field<C>> fields, const char* component) {
  for (const Field<C>& f : fields) EXPECT_TRUE(f.set(c)) << component << "::" << f.name;
}

using MGP = game::MainGamePlay;
// A new field that the scene must fill needs a row here, or the audit says nothing about it. The
// four underground station models are left out on purpose: a line needs just one of them, so the
// test checks them together with an or.
const Field<MGP> kRoute[] = {
    // Set in the scene.
    FIELD(MGP, Light1),
    FIELD(MGP, redS),
    FIELD(MGP, greenS),
    FIELD(MGP, sliderA),
    FIELD(MGP, sp),
    FIELD(MGP, stopBtn),
    FIELD(MGP, camBtn),
    FIELD(MGP, scrollbar),
    FIELD(MGP, hornBtn),
    FIELD(MGP, scrolBtn),
    FIELD(MGP, hudStName),
    FIELD(MGP, stName),
    FIELD(MGP, mCam),
    FIELD(MGP, doorOpenButn),
    FIELD(MGP, doorCloseButn),
    FIELD(MGP, doorBtnHolder),
    FIELD(MGP, doorBtnHolder1),
    FIELD(MGP, disableBtn),
    FIELD(MGP, overSpeed),
    FIELD(MGP, drivername),
    FIELD(MGP, pauseBtn),
    FIELD(MGP, CTHand),
    FIELD(MGP, switchTrack),
    FIELD(MGP, LastStation),
    FIELD(MGP, GO),
    FIELD(MGP, SaveMe),
    FIELD(MGP, L1),
    FIELD(MGP, TotalScorePurple),
    FIELD(MGP, LeaderBoard),
    FIELD(MGP, expText),
    FIELD(MGP, completeText),
    FIELD(MGP, breakglass),
    FIELD(MGP, rewardBtnEx),
    FIELD(MGP, intrestlBtnEx),
    FIELD(MGP, rewardTxt),
    FIELD(MGP, campos),
    FIELD(MGP, camposUnder),
    FIELD(MGP, cam),
    FIELD(MGP, camposNew),
    FIELD(MGP, camposNew1),
    FIELD(MGP, WIPcamPos),
    FIELD(MGP, orignalCamPos),
    FIELD(MGP, EndPointSVR),
    FIELD(MGP, UnderEndPointSVR),
    FIELD(MGP, lastPasTr),
    FIELD(MGP, lastPasTrCol),
    FIELD(MGP, FunnyTrigger),
    FIELD(MGP, TeddyOnGround),
    FIELD(MGP, Teddy),
    FIELD(MGP, outpass),
    FIELD(MGP, Spline),
    FIELD(MGP, DOS),
    FIELD(MGP, redSig),
    FIELD(MGP, greenSig),
    FIELD(MGP, redSigU),
    FIELD(MGP, greenSigU),
    FIELD(MGP, Train1),
    FIELD(MGP, Train2),
    FIELD(MGP, WIP),
    // Found by name or tag at start.
    FIELD(MGP, EP),
    FIELD(MGP, EPU),
    FIELD(MGP, StationNameFront),
    FIELD(MGP, StationNameMiddle),
    FIELD(MGP, StationNameBack),
    FIELD(MGP, UstNameFront),
    FIELD(MGP, UstNameMiddle),
    FIELD(MGP, UstNameBack),
    FIELD(MGP, STPLocation),
    FIELD(MGP, InPLocation),
    FIELD(MGP, OutPLocation),
    FIELD(MGP, STP),
    FIELD(MGP, InP),
    FIELD(MGP, OutP),
    FIELD(MGP, Rand),
    FIELD(MGP, XplodeCam),
    FIELD(MGP, UXplodeCam),
    FIELD(MGP, UStationPassenger),
    FIELD(MGP, UStationPassengerPos),
    FIELD(MGP, InPassUnder),
    FIELD(MGP, InPassUnderPos),
    FIELD(MGP, tCamPos4),
    FIELD(MGP, TrackEndDanger),
    FIELD(MGP, TrackEndDangerL1),
    FIELD(MGP, TrackEndDangerL1Pos),
    FIELD(MGP, TrainCamera),
    FIELD(MGP, TrackEndDangerPos),
    FIELD(MGP, TrackEndDangerPos2),
    FIELD(MGP, TrackEndDangerPos3),
    FIELD(MGP, TrackEndDangerPos4),
    FIELD(MGP, changeTrackTrigger),
    FIELD(MGP, Exploded),
    FIELD(MGP, firePos),
    FIELD(MGP, BabyOrignalPos),
    FIELD(MGP, BabyP),
    FIELD(MGP, SittingPassenger),
    FIELD(MGP, Station),
    FIELD(MGP, UnderStation),
    FIELD(MGP, achvScript),
    FIELD(MGP, videoAdsObj),
};

using SC = game::SoundController;
const Field<SC> kSounds[] = {
    FIELD(SC, NextStationEnglish),
    FIELD(SC, NextStationVeldic),
    FIELD(SC, ashvarn),
    FIELD(SC, brellow),
    FIELD(SC, corrin),
    FIELD(SC, dunvasse),
    FIELD(SC, elmarch),
    FIELD(SC, FNRoad),
    FIELD(SC, Glenvarro),
    FIELD(SC, HarthHollow),
    FIELD(SC, Ivorsendia),
    FIELD(SC, JunivalePurple),
    FIELD(SC, VeldmarkCity),
    FIELD(SC, KestrowRoad),
    FIELD(SC, Larkvane),
    FIELD(SC, MillvarnTown),
    FIELD(SC, Northelm),
    FIELD(SC, OakvessenTown),
    FIELD(SC, PellmarchRoad),
    FIELD(SC, standAway),
    FIELD(SC, MindGap),
    FIELD(SC, plzStandAway),
    FIELD(SC, vacate),
    FIELD(SC, trainAmbience),
    FIELD(SC, stationAmb),
    FIELD(SC, TunnelAmb),
    FIELD(SC, GameOverSounds),
    FIELD(SC, TimeupSounds),
    FIELD(SC, levelCompleteSounds),
    FIELD(SC, MuteBtn),
    FIELD(SC, UnMuteBtn),
    FIELD(SC, Islavern4),
    FIELD(SC, HWTown4),
    FIELD(SC, Hollinbeck4),
    FIELD(SC, Gannetside4),
    FIELD(SC, FernhalTown4),
    FIELD(SC, SouthEndCircle4),
    FIELD(SC, Elderholt4),
    FIELD(SC, NationalCollege4),
    FIELD(SC, ZTMarket4),
    FIELD(SC, Drumvan4),
    FIELD(SC, JunivaleGreen4),
    FIELD(SC, CalderbyRoad4),
    FIELD(SC, Bexmoor4),
    FIELD(SC, AlderwyRoad4),
    FIELD(SC, Zennortown4),
    FIELD(SC, Yarrowby4),
    FIELD(SC, WexleyFactory4),
    FIELD(SC, Vantholm4),
    FIELD(SC, VTHIndustry4),
    FIELD(SC, Tavistrand4),
    FIELD(SC, TavistrandIndustry4),
    FIELD(SC, Saltmere4),
    FIELD(SC, Rosswyck4),
    FIELD(SC, Quenvale4),
    FIELD(SC, LastPassenger),
    FIELD(SC, horn),
};

using PM = game::passengerMovement;
const Field<PM> kBoarding[] = {
    FIELD(PM, newPasPos),
    FIELD(PM, newPasPosBaby),
    FIELD(PM, Pas),
    FIELD(PM, newPasPosOut),
    FIELD(PM, PasOut),
    FIELD(PM, OutPasPosUnder),
    FIELD(PM, passNewPos),
    FIELD(PM, UpassNewPos),
    FIELD(PM, StPas),
    FIELD(PM, UStPas),
    FIELD(PM, doorOpenButn),
    FIELD(PM, doorCloseButn),
    FIELD(PM, doorBtnHolder),
    FIELD(PM, doorBtnHolder1),
    FIELD(PM, xp),
    FIELD(PM, _gl),
    FIELD(PM, xpcnt),
    FIELD(PM, cam),
    FIELD(PM, scorereason),
    FIELD(PM, UnderNewPasPos),
    FIELD(PM, UnderPas),
    FIELD(PM, CDTimer),
    FIELD(PM, DOS),
    FIELD(PM, TrainCam),
    FIELD(PM, sctrl),
    FIELD(PM, Baby),
    FIELD(PM, endpointsvr),
    FIELD(PM, exploded),
};

using DL = game::DoorOpen;
// Six door leaves with three entries each, 18 in all: the leaf, its open mark (newDoorPos...) and
// its closed mark (doorClose...). Leaf DoorL2, for example, goes with newDoorPosL2 and
// doorCloseL2, and the door button test measures that leaf against that open mark.
const Field<DL> kDoors[] = {
    FIELD(DL, newDoorPosL),  FIELD(DL, newDoorPosR),  FIELD(DL, DoorL),       FIELD(DL, DoorR),
    FIELD(DL, newDoorPosL2), FIELD(DL, newDoorPosR2), FIELD(DL, DoorL2),      FIELD(DL, DoorR2),
    FIELD(DL, newDoorPosL3), FIELD(DL, newDoorPosR3), FIELD(DL, DoorL3),      FIELD(DL, DoorR3),
    FIELD(DL, doorCloseL),   FIELD(DL, doorCloseL2),  FIELD(DL, doorCloseL3), FIELD(DL, doorCloseR),
    FIELD(DL, doorCloseR2),  FIELD(DL, doorCloseR3),
};
using DR = game::DoorOpenRight;
// The same 18 entries for the other door set, each name with an R in front.
const Field<DR> kDoorsRight[] = {
    FIELD(DR, RnewDoorPosL),  FIELD(DR, RnewDoorPosR),  FIELD(DR, RDoorL),
    FIELD(DR, RDoorR),        FIELD(DR, RnewDoorPosL2), FIELD(DR, RnewDoorPosR2),
    FIELD(DR, RDoorL2),       FIELD(DR, RDoorR2),       FIELD(DR, RnewDoorPosL3),
    FIELD(DR, RnewDoorPosR3), FIELD(DR, RDoorL3),       FIELD(DR, RDoorR3),
    FIELD(DR, RdoorCloseL),   FIELD(DR, RdoorCloseL2),  FIELD(DR, RdoorCloseL3),
    FIELD(DR, RdoorCloseR),   FIELD(DR, RdoorCloseR2),  FIELD(DR, RdoorCloseR3),
};

using PA = game::PassengerAnimation;
// Each figure appears twice, as itself and as its anim counterpart, which makes 17 pairs or 34
// rows. A figure added to the component needs both rows.
const Field<PA> kFigures[] = {
    FIELD(PA, Male2In),        FIELD(PA, Female3In),    FIELD(PA, Male5In),
    FIELD(PA, UMale2In),       FIELD(PA, UFemale3In),   FIELD(PA, UMale5In),
    FIELD(PA, Female2Out),     FIELD(PA, Female5Out),   FIELD(PA, Male1Out),
    FIELD(PA, Male2St),        FIELD(PA, Female4St),    FIELD(PA, Male3St),
    FIELD(PA, USTMale2),       FIELD(PA, USTFemale3),   FIELD(PA, USTMale5),
    FIELD(PA, Baby),           FIELD(PA, Teddy),        FIELD(PA, animMale2In),
    FIELD(PA, animFemale3In),  FIELD(PA, animMale5In),  FIELD(PA, animUMale2In),
    FIELD(PA, animUFemale3In), FIELD(PA, animUMale5In), FIELD(PA, animFemale2Out),
    FIELD(PA, animFemale5Out), FIELD(PA, animMale1Out), FIELD(PA, animMale2St),
    FIELD(PA, animFemale4St),  FIELD(PA, animMale3St),  FIELD(PA, animUSTMale2),
    FIELD(PA, animUSTFemale3), FIELD(PA, animUSTMale5), FIELD(PA, BabyAnim),
    FIELD(PA, TeddyAnim),
};

using RP = game::RandomPassenger;
// Two of these pairs are looked at further in the test: randomMesh1 with MeshObject, and
// randomMesh1UG with MeshObjectUG, whose meshes must match in height.
const Field<RP> kLooks[] = {
    FIELD(RP, randomMaterials),   FIELD(RP, Passangers),  FIELD(RP, randomMaterialsF),
    FIELD(RP, PassangersF),       FIELD(RP, randomMesh1), FIELD(RP, MeshObject),
    FIELD(RP, randomMaterialsAd), FIELD(RP, AdBoards),    FIELD(RP, randomMesh1UG),
    FIELD(RP, MeshObjectUG),
};

using SS = game::StaticSting;
const Field<SS> kWords[] = {
    FIELD(SS, speedStr), FIELD(SS, timeStr), FIELD(SS, xpStr),  FIELD(SS, maxStr),
    FIELD(SS, kmphStr),  FIELD(SS, stopStr), FIELD(SS, revStr),
};

using BF = game::BabyFunny;
const Field<BF> kFunny[] = {
    FIELD(BF, PickTeddyPos),  FIELD(BF, BabyP),         FIELD(BF, Baby),
    FIELD(BF, TeddyOnGround), FIELD(BF, BabyReturnPos), FIELD(BF, Teddy),
};
using AE = game::AnimationEventTrigger;
// The route controller has fields of the same names in its own table. They are separate members,
// so filling one component's copy says nothing about the other's.
const Field<AE> kEvents[] = {FIELD(AE, FunnyTrigger), FIELD(AE, Female3In), FIELD(AE, Teddy),
                             FIELD(AE, TeddyOnGround)};
using BD = game::BabyDress;
// The table only asks that the dress lists are not empty and hold no null. Their exact size of
// three is checked in the test itself.
const Field<BD> kDress[] = {FIELD(BD, babyDressBlue), FIELD(BD, babyDressOrange),
                            FIELD(BD, babyDress)};

using SM = game::ScoreManager;
const Field<SM> kScore[] = {
    FIELD(SM, text),          FIELD(SM, text2),
    FIELD(SM, scoreLerpPos),  FIELD(SM, resetScoreLerpPos),
    FIELD(SM, scoreText),     FIELD(SM, GL),
    FIELD(SM, scoreReason),   FIELD(SM, licenceInPos),
    FIELD(SM, licenceOutPos), FIELD(SM, Licence),
};

// Counted in frames of a sixtieth of a second, as step() runs them: 18 * 60 = 1080 frames, or 18
// seconds of game time.
constexpr int kPastOpeningShow = 18 * 60;

// The parameter is the level number, 1 to 4. Each test gets a fixture of its own, and so a new
// engine with the level freshly loaded and already run past its opening show. Tests drive it
// through pointer events and single frames, or set the game's statics directly to reach a state
// without playing up to it.
class Wiring : public ::testing::TestWithParam<int> {
 protected:
  Wiring() : engine(config()) {}
  void SetUp() override {
    // The game's state is kept in statics that outlive an engine, so it is cleared before the
    // scene loads and its components can read what an earlier test left.
    vmtest::resetGameStatics();
    // The scene builders are registered before anything is loaded by index.
    scenes::registerAll();
    // Scenes 0 and 1 are the menu and the selection, so level 1 is scene 2 and level 4 is scene 5.
    engine.scenes().loadNow(GetParam() + 1);
    // Past the opening show, which holds the HUD's touches back until the green signal.
    step(kPastOpeningShow);
  }
  // Cleared again for whatever test runs next in this process. The test framework calls this
  // before the fixture's destructor, so the engine still exists at this point.
  void TearDown() override { vmtest::resetGameStatics(); }
  // Static, so that the constructor can call it while the engine member is still to be built.
  static vm::EngineConfig config() {
    vm::EngineConfig c;
    c.dataDir = ::testing::TempDir();
    c.headless = true;
    return c;
  }
  // The frame length is fixed and does not follow the real clock, so a count of frames always
  // means the same stretch of game time: step(60) is one second.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(1.0f / 60);
  }
  vm::World& world() { return engine.world(); }
  // The lookup has to find inactive objects as well. The mute test, for one, asks for MuteButton
  // after the tap has switched it off, and several tests fetch a hidden panel in order to show it.
  vm::GameObject& get(const char* name) {
    vm::GameObject* o = world().findAny(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // Every component of type C in the scene.
  template <class C>
  std::vector<C*> all() {
    // An object adds at most one entry, since it is asked for a single component of the type.
    std::vector<C*> out;
    for (const auto& o : world().objects())
      if (C* c = o->getComponent<C>()) out.push_back(c);
    return out;
  }
  template <class C>
  C* only() {
    // None or several is a failure reported here with the type's name. With none, the null return
    // lets callers skip their field checks through if (auto* c = only<...>()), so a missing
    // component gives one failure and not one per field.
    auto v = all<C>();
    EXPECT_EQ(v.size(), 1u) << typeid(C).name();
    return v.empty() ? nullptr : v.front();
  }
  // Worked out anew at each call, so a release aims at where the control is by then, even if the
  // press moved it.
  vm::Vec2 centre(const char* name) {
    return vm::ui::screenPointOf(*get(name).getComponent<vm::RectTransform>());
  }
  // The frame after the event gives the control's handler its chance to run before the caller
  // looks at the result. The pointer stays down, so a test can check what holds during the press
  // and then call release().
  void press(const char* name) {
    engine.input().pointerDown(centre(name));
    step();
  }
  void release(const char* name) {
    engine.input().pointerUp(centre(name));
    step();
  }
  // Takes two frames of game time, one for the press and one for the release.
  void tap(const char* name) {
    press(name);
    release(name);
  }
  // Searches only the direct children of "Sounds". A missing name is recorded as a failure, so a
  // check that a sound is not playing cannot pass merely because its source does not exist.
  vm::AudioSource* source(const char* name) {
    for (vm::Transform* t : get("Sounds").transform().children())
      if (t->gameObject().name() == name) return t->gameObject().getComponent<vm::AudioSource>();
    ADD_FAILURE() << "no source " << name;
    return nullptr;
  }
  bool playing(const char* name) {
    vm::AudioSource* s = source(name);
    return s && s->isPlaying();
  }

  // Built from config() in the constructor and destroyed with the fixture, so no two tests share a
  // world.
  vm::Engine engine;
};

TEST_P(Wiring, EveryComponentHasItsSceneSetAndLookedUpFields) {
  // Each block runs only if its component was found. A missing one has already failed inside
  // only(), and the remaining components are still audited.
  if (auto* c = only<game::MainGamePlay>()) {
    expectSet<MGP>(*c, kRoute, "MainGamePlay");
    // One underground model per line, whichever of the four it is.
    EXPECT_TRUE(c->UStation || c->UStation2 || c->UStation3 || c->undergroundStation);
  }
  if (auto* c = only<game::SoundController>()) expectSet<SC>(*c, kSounds, "SoundController");
  if (auto* c = only<game::passengerMovement>()) expectSet<PM>(*c, kBoarding, "passengerMovement");
  if (auto* c = only<game::DoorOpen>()) expectSet<DL>(*c, kDoors, "DoorOpen");
  if (auto* c = only<game::DoorOpenRight>()) expectSet<DR>(*c, kDoorsRight, "DoorOpenRight");
  if (auto* c = only<game::PassengerAnimation>()) expectSet<PA>(*c, kFigures, "PassengerAnimation");
  if (auto* c = only<game::RandomPassenger>()) {
    expectSet<RP>(*c, kLooks, "RandomPassenger");
    // A build stands in for the coat a figure is made with, between its head and its legs: a
    // whole-body shape there would sink the legs and cover the head.
    for (auto [builds, figures] : {std::pair{&c->randomMesh1, &c->MeshObject},
                                   std::pair{&c->randomMesh1UG, &c->MeshObjectUG}})
      for (vm::GameObject* f : *figures) {
        // The coat's own mesh gives the reference height that each build in the matching list is
        // held to.
        const vm::Bounds coat = f->getComponent<vm::MeshRenderer>()->mesh->bounds;
        for (const auto& b : *builds) {
          // Only the lower and upper edges are compared, so builds may differ in width and depth.
          // For a coat reaching from 0.80 to 1.40, a build from 0.805 to 1.395 fits, while one
          // starting at 0 fails.
          EXPECT_NEAR(b->bounds.min.y, coat.min.y, 0.01f) << f->name();
          EXPECT_NEAR(b->bounds.max.y, coat.max.y, 0.01f) << f->name();
        }
      }
  }
  if (auto* c = only<game::StaticSting>()) expectSet<SS>(*c, kWords, "StaticSting");
  if (auto* c = only<game::BabyFunny>()) expectSet<BF>(*c, kFunny, "BabyFunny");
  if (auto* c = only<game::AnimationEventTrigger>())
    expectSet<AE>(*c, kEvents, "AnimationEventTrigger");
  if (auto* c = only<game::BabyDress>()) {
    expectSet<BD>(*c, kDress, "BabyDress");
    // The table accepts any list that is not empty, so the count is pinned here.
    EXPECT_EQ(c->babyDressBlue.size(), 3u);
    EXPECT_EQ(c->babyDressOrange.size(), 3u);
  }
  if (auto* c = only<game::ScoreManager>()) expectSet<SM>(*c, kScore, "ScoreManager");
  // One field to check, so a table would bring nothing.
  if (auto* c = only<game::DoorCloseTimer>()) {
    EXPECT_NE(c->cdTimerText, nullptr);
  }
  if (auto* c = only<game::TeddyPickup>()) {
    EXPECT_NE(c->pickUpAnim, nullptr);
  }
  // The child's graph is the one its companion and the toy on the ground drive.
  if (auto* c = only<game::BabyCol>()) {
    EXPECT_EQ(c->BabyAnim, get("Baby").getComponent<vm::Animator>());
    // Equality alone would also hold if both sides were null, which is why the pointer is checked
    // on its own as well.
    EXPECT_NE(c->BabyAnim, nullptr);
  }

  // Both boarding groups watch for the yellow line; the leg timer rides on the main camera.
  EXPECT_NE(get("InPass").getComponent<game::TriggerCol>(), nullptr);
  EXPECT_NE(get("InPassUnder").getComponent<game::TriggerCol>(), nullptr);
  vm::GameObject* camera = world().findWithTag("MainCamera");
  // Fatal, because the next line goes through the pointer.
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->getComponent<game::cTimer>(), nullptr);

  // Every sound source is under one of the start-volume managers.
  size_t managed = 0;
  for (auto* m : all<game::AudioManager>()) managed += m->soundSources.size();
  for (auto* m : all<game::AudioManagerSt>()) managed += m->soundSources.size();
  for (auto* m : all<game::AudioManagerTr>()) managed += m->soundSources.size();
  EXPECT_EQ(managed, get("Sounds").transform().children().size());
}

// Every object a component looks up by name or tag is in the scene (a miss would leave a
// step silently doing nothing).
TEST_P(Wiring, NoLookupMissesItsObject) {
  // By now SetUp has run the load and 1080 frames, so lookups made during the opening show count
  // as well as those made at load. The matcher prints the missing names when it fails.
  EXPECT_THAT(engine.missing().names(), ::testing::IsEmpty());
}

// A renamed part would leave the clips keying nothing: the figures would glide, not walk.
TEST_P(Wiring, EveryPartAClipKeysIsBelowItsAnimator) {
  size_t keyed = 0;
  for (vm::Animator* a : all<vm::Animator>()) {
    // Animators without a controller and states without a clip have no channels to check.
    if (!a->controller) continue;
    for (const vm::AnimatorState& st : a->controller->states()) {
      if (!st.clip) continue;
      for (const vm::ChildChannel& c : st.clip->childChannels()) {
        // Walks the path one name at a time, from the animator's own transform down, and stops at
        // the first name that is not found.
        vm::Transform* at = &a->transform();
        for (size_t from = 0; at && from <= c.path.size();) {
          // Without a further slash, find gives npos and min brings it back to the path's end. For
          // "Hips/LegL", nine characters, the first round takes characters 0 to 3 and sets from to
          // 5; the second takes "LegL" and sets from to 10, which is past 9 and ends the loop.
          const size_t slash = std::min(c.path.find('/', from), c.path.size());
          at = at->find(std::string_view(c.path).substr(from, slash - from));
          from = slash + 1;
        }
        EXPECT_NE(at, nullptr) << a->gameObject().name() << ": " << st.name << " keys " << c.path;
        ++keyed;
      }
    }
  }
  // If no clip had any channel, the loops would check nothing and the test would still pass, so at
  // least one is demanded.
  EXPECT_GT(keyed, 0u);
}

TEST_P(Wiring, TheHornPlaysWhileHeldAndTheMuteButtonsSwapAndSilence) {
  // press() leaves the pointer down, so the horn is checked in the middle of the hold and again
  // after the release.
  press("HornButton");
  EXPECT_TRUE(playing("horn"));
  release("HornButton");
  EXPECT_FALSE(playing("horn"));

  // Each button hides itself and shows the other, so the second tap can only land if the first one
  // made the swap.
  tap("MuteButton");
  EXPECT_FALSE(get("MuteButton").activeSelf());
  EXPECT_TRUE(get("UnMuteButton").activeSelf());
  EXPECT_FALSE(game::MainMenu::isSound);
  tap("UnMuteButton");
  EXPECT_TRUE(get("MuteButton").activeSelf());
  EXPECT_FALSE(get("UnMuteButton").activeSelf());
  EXPECT_TRUE(game::MainMenu::isSound);
}

TEST_P(Wiring, TakingTheThrottleReleasesTheStopHold) {
  // The hold is set directly, which spares the test a drive to a station. Pressing the slider is
  // enough to lift it; no drag is needed.
  game::MainGamePlay::stpTrain = true;
  press("Throttle");
  EXPECT_FALSE(game::MainGamePlay::stpTrain);
  release("Throttle");
}

// In a frame the interpolator runs before the route controller: taking the throttle at a stop,
// the train stays still for that frame (the interpolator still sees the hold), and the
// controller lifts the hold after it, so the train moves from the next frame.
TEST_P(Wiring, TheInterpolatorReadsTheStopHoldBeforeTheRouteControllerLiftsIt) {
  auto* throttle = get("Throttle").getComponent<vm::Slider>();
  ASSERT_NE(throttle, nullptr);
  // Set by hand after the opening show, with the train still at the start of its path, which the
  // zero check below relies on.
  game::MainGamePlay::istlerpZero = true;
  throttle->setValue(0.5f);
  step();
  EXPECT_FALSE(game::MainGamePlay::istlerpZero);
  // The hold is already lifted at the end of this frame, yet the train has not moved. With the two
  // components in the opposite order, the interpolator would have seen no hold and tLerp would be
  // above zero here.
  EXPECT_EQ(0, game::GameManagerAD::tLerp);
  step();
  EXPECT_GT(game::GameManagerAD::tLerp, 0);
}

TEST_P(Wiring, TheDoorButtonsOpenWithTheirCountdownAndClose) {
  // As the stop leaves them: the holder shown and taking presses.
  auto* route = only<game::MainGamePlay>();
  ASSERT_NE(route, nullptr);
  route->ResetLerp();
  step();
  tap("DoorOpenButton");
  EXPECT_TRUE(game::MainGamePlay::isCameraStopped);
  auto* countdown = only<game::DoorCloseTimer>();
  ASSERT_NE(countdown, nullptr);
  EXPECT_TRUE(countdown->gameObject().activeInHierarchy());
  EXPECT_FALSE(countdown->stop);
  EXPECT_TRUE(playing("DOS"));
  // Both door sets slide toward their open marks.
  auto gap = [this](const char* leaf, const char* mark) {
    return vm::math::distance(get(leaf).transform().position(), get(mark).transform().position());
  };
  // Measured after the tap's two frames, so the leaves may already have begun to move. A second
  // later less than half of this remainder may be left: from 0.6, under 0.3.
  const float closedGap = gap("DoorL2", "newDoorPosL2"), closedGapR = gap("RDoorR", "RnewDoorPosR");
  step(60);
  EXPECT_LT(gap("DoorL2", "newDoorPosL2"), closedGap / 2);
  EXPECT_LT(gap("RDoorR", "RnewDoorPosR"), closedGapR / 2);

  // Standing at the station, as the stop marker leaves the ambience.
  source("trainAmbience")->stop();
  // The train's ambience has been playing since the start, so without this swap the two checks at
  // the end would pass even if the close button did nothing.
  source("stationAmb")->play();
  get("DoorCloseButton").setActive(true);
  // The button is switched on just before, because a hidden control takes no press.
  tap("DoorCloseButton");
  EXPECT_TRUE(game::MainGamePlay::isPassengerStopped);
  EXPECT_TRUE(game::passengerMovement::stopPass);
  EXPECT_FALSE(countdown->gameObject().activeInHierarchy());
  // The station's ambience gives way to the train's for the departure.
  EXPECT_FALSE(playing("stationAmb"));
  EXPECT_TRUE(playing("trainAmbience"));
}

TEST_P(Wiring, TheTrainAmbienceRunsFromTheStart) {
  // Asked after SetUp's 18 seconds, so a sound that had started and run out by then would fail as
  // well.
  EXPECT_TRUE(playing("trainAmbience"));
}

TEST_P(Wiring, TheWorkZoneHintGivesBackNormalTime) {
  get("WorkZoneHint").setActive(true);
  // Time has to be slowed beforehand, or the scale would be 1 whether or not the hint's handler
  // touched it.
  vm::Time::setTimeScale(0.2f);
  tap("WorkZoneHint");
  EXPECT_FALSE(get("WorkZoneHint").activeSelf());
  EXPECT_FLOAT_EQ(vm::Time::timeScale(), 1);
}

TEST_P(Wiring, TheFailurePanelsHomeButtonGoesToTheMenu) {
  get("GameOverPanel").setActive(true);
  // The panel is shown by hand, so the button's path is tested without having to fail a run.
  tap("GameOverHomeButton");
  EXPECT_TRUE(game::MainMenu::isSplash);
}

// Runs each of the tests above once per level. The name generator makes a failure readable, as in
// Levels/Wiring.TheTrainAmbienceRunsFromTheStart/L3.
INSTANTIATE_TEST_SUITE_P(Levels, Wiring, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "L" + std::to_string(info.param); });

}  // namespace

namespace {

// The menu and the selection scene set their music's start volume too.
TEST(MenuWiring, TheMenuAndSelectionScenesManageEverySoundTheyHold) {
  // A plain test without the fixture, so it resets the statics and builds its engine itself.
  vmtest::resetGameStatics();
  scenes::registerAll();
  vm::EngineConfig c;
  c.dataDir = ::testing::TempDir();
  c.headless = true;
  vm::Engine engine(c);
  // Both scenes are loaded in turn into the same engine, the menu first. The trace adds the
  // scene's index to a failure message.
  for (int scene : {0, 1}) {
    SCOPED_TRACE(scene);
    engine.scenes().loadNow(scene);
    engine.step(1.0f / 60);
    vm::GameObject* sounds = engine.world().findAny("Sounds");
    ASSERT_NE(sounds, nullptr);
    // Here a single manager must hold all the sources, whereas a level shares them among three
    // types.
    auto* music = sounds->getComponent<game::AudioManager>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->soundSources.size(), sounds->transform().children().size());
    // The sizes would also match with null entries, or with no sounds at all; isSet rejects both.
    EXPECT_TRUE(isSet(music->soundSources));
  }
  vmtest::resetGameStatics();
}

}  // namespace
