/*
 * Fills the route controller's fields with objects, components and poses found by name, then
 * attaches the button actions. The four field helpers share one Finder and write to the same
 * controller. Everything is looked up once, during wireRoute, so the named objects have to exist
 * by then. The fields must be filled before the control bindings, which read two of them back.
 */
#include "scenes/builders/RouteWiring.h"

#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/route/MainGamePlay.h"
#include "game/route/RouteBinding.h"
#include "scenes/builders/Finder.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/LevelNames.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/Sounds.h"
#include "scenes/builders/StationNames.h"
#include "scenes/builders/TrainNames.h"

namespace scenes {

namespace {

// Fields filled through obj hold a whole game object, those through get one component of it. Three
// fields are copies of others set earlier in this function, so the order of the lines matters.
void hudFields(const Finder& f, game::MainGamePlay& r) {
  r.Light1 = f.obj(hud::kSignalLamp);
  // The two lamp looks are kept as sprite names, not looked up here.
  r.redS = hud::kLampRedSprite;
  r.greenS = hud::kLampGreenSprite;
  r.sliderA = f.get<vm::Slider>(names::kThrottle);
  r.sp = f.get<vm::Text>(names::kSpeedometer);
  r.stopBtn = f.get<vm::Button>(names::kStopButton);
  r.camBtn = f.get<vm::Button>(names::kCameraButton);
  r.scrollbar = f.get<vm::Scrollbar>(names::kSwitchLever);
  r.hornBtn = f.get<vm::Button>(names::kHornButton);
  // The same scrollbar under a second field; it has to follow the line that finds it.
  r.scrolBtn = r.scrollbar;
  r.hudStName = f.get<vm::Text>(hud::kStationNameText);
  r.stName = f.obj(hud::kStationNamePanel);
  // The camera button again, copied from the field set above.
  r.mCam = r.camBtn;
  r.doorOpenButn = f.obj(hud::kDoorOpenButton);
  r.doorCloseButn = f.obj(hud::kDoorCloseButton);
  r.doorBtnHolder = f.obj(hud::kDoorButtons);
  r.doorBtnHolder1 = f.obj(hud::kDoorFrame);
  // The door buttons take no press until the stop's view has settled.
  r.disableBtn = r.doorBtnHolder;
  r.overSpeed = f.obj(hud::kOverSpeed);
  r.drivername = f.get<vm::Text>(hud::kDriverName);
  r.pauseBtn = f.obj(hud::kPauseButton);
  r.CTHand = f.obj(hud::kWorkZoneHint);
  r.switchTrack = f.obj(hud::kSwitchTrackPrompt);
  r.LastStation = f.obj(panels::kLastStationPanel);
}

// The result panels and their texts. The failure panel's retry button is stored here as an object,
// while wireRoute binds the Button component of that same object.
void panelFields(const Finder& f, game::MainGamePlay& r) {
  r.GO = f.obj(panels::kGameOverPanel);
  r.SaveMe = f.obj(panels::kSaveMePanel);
  r.L1 = f.obj(panels::kLevelCompletePanel);
  r.TotalScorePurple = f.get<vm::Text>(panels::kLevelCompleteScore);
  r.LeaderBoard = f.obj(badges::kBoard);
  r.expText = f.get<vm::Text>(panels::kDerailExplanation);
  r.completeText = f.get<vm::Text>(panels::kLevelCompleteMessage);
  r.breakglass = f.obj(hud::kBrokenGlass);
  r.rewardBtnEx = f.obj(panels::kGameOverWatchVideo);
  r.intrestlBtnEx = f.obj(panels::kGameOverRetry);
  r.rewardTxt = f.get<vm::Text>(panels::kGameOverMessage);
}

// These are poses to place a camera at, except cam, which is the driver camera's object itself.
// Several come in pairs, one of them for the underground case.
void cameraFields(const Finder& f, game::MainGamePlay& r) {
  r.campos = f.pose(station::kStationView);
  r.camposUnder = f.pose(station::kUnderStationView);
  r.cam = f.obj(names::kDriverCamera);
  r.camposNew = f.pose(level::kDepartureView);
  r.camposNew1 = f.pose(level::kDepartureViewUnder);
  r.WIPcamPos = f.pose(level::kWorkView);
  r.orignalCamPos = f.pose(level::kDriverView);
}

// Stop markers and signal lamps are filled in pairs, with separate objects for the underground
// ones. A marker or lamp added to one half of a pair usually needs its partner here too.
void trackFields(const Finder& f, game::MainGamePlay& r) {
  r.EndPointSVR = f.obj(station::kStopMarker);
  r.UnderEndPointSVR = f.obj(station::kUnderStopMarker);
  r.undergroundStation = f.obj(level::kGreenUpUnderground);
  r.lastPasTr = f.obj(station::kLastPassengers);
  r.lastPasTrCol = f.obj(station::kLastPassengersVolume);
  r.FunnyTrigger = f.obj(station::kFunnyTrigger);
  r.TeddyOnGround = f.obj(station::kToyOnGround);
  r.Teddy = f.obj(station::kToyCarried);
  r.outpass = f.obj(station::kAlightGroup);
  r.Spline = f.obj(names::kTrainCamera);
  // Takes the world directly, because the sound lookup is not one of the Finder's own.
  r.DOS = soundSource(f.w, level::kDoorSound);
  r.redSig = f.obj(level::kRedSignal);
  r.greenSig = f.obj(level::kGreenSignal);
  r.redSigU = f.obj(level::kRedSignalUnder);
  r.greenSigU = f.obj(level::kGreenSignalUnder);
  r.Train1 = f.obj(train::kModel);
  r.Train2 = f.obj(train::kCutScene);
  r.WIP = f.obj(level::kWorkSign);
}

}  // namespace

// The listeners added here keep a plain pointer to the controller and do not own it, so it must
// live for as long as these buttons can be clicked.
void wireRoute(vm::World& w, game::MainGamePlay& r, const RouteWiringParts& parts) {
  const Finder f{w};
  hudFields(f, r);
  panelFields(f, r);
  cameraFields(f, r);
  trackFields(f, r);
  // True on level 1 alone; levels 2 to 4 get false.
  r.iswip = parts.level == kWorkSiteExplainedLevel;

  game::MainGamePlay* route = &r;
  // The hint is also held as an object in CTHand; here its Button is needed. If there is none, the
  // click is simply left unbound.
  if (auto* hint = f.get<vm::Button>(hud::kWorkZoneHint))
    hint->onClick.addListener([route] { route->CTHands(); });
  // The other panels' retry and home buttons do what the failure panel's do.
  for (const char* retry : {panels::kRetryButton, panels::kLevelCompleteRetry})
    if (auto* b = f.get<vm::Button>(retry)) b->onClick.addListener([route] { route->restart(); });
  // Only the level-complete home button is bound here; the failure panel's goes through the
  // bindings below, as its retry button does.
  if (auto* b = f.get<vm::Button>(panels::kLevelCompleteHome))
    b->onClick.addListener([route] { route->HPlayBtn(); });
  // The slider and scrollbar are read back from the fields hudFields filled, so this call has to
  // come after it. The door buttons are looked up again because the controller holds them as
  // objects, not as Button components.
  game::bindRouteControls(r, {.throttle = r.sliderA,
                              .lever = r.scrollbar,
                              .doorOpen = f.get<vm::Button>(hud::kDoorOpenButton),
                              .doorClose = f.get<vm::Button>(hud::kDoorCloseButton),
                              .retry = f.get<vm::Button>(panels::kGameOverRetry),
                              .home = f.get<vm::Button>(panels::kGameOverHome),
                              .nextLevel = f.get<vm::Button>(panels::kNextLevelButton),
                              .boarding = parts.boarding,
                              .closeCountdown = parts.closeCountdown,
                              .closeCountdownSeconds = parts.closeCountdownSeconds});
}

}  // namespace scenes
