#pragma once
// The route controller of the driving scenes, on the rig "TrainCamera". It places the station
// models ahead of the train, runs the route side of every station stop (the stop, the station
// view, the door-open button, the departure) and owns the static run-state flags
// (RunFlags.h) that the stop, the doors, the passengers, the timer and the HUD share. One class
// serves all four levels: its trigger handler holds every line's branches, and a level scene holds
// only the volumes of its own line.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/route/RunFlags.h"

namespace vm {
class AudioSource;
class Button;
class GameObject;
class Scrollbar;
class Slider;
class Text;
class Transform;
}  // namespace vm

namespace game {

class RandomPassenger;
namespace route {
struct CompletionRow;
struct StationRow;
struct TrackRow;
struct WorkRow;
}  // namespace route

class MainGamePlay : public vm::Behaviour, public RunFlags {
 public:
  using Object = vm::GameObject*;
  using Pose = vm::Transform*;  // read only for its world position and rotation

  // Driving controls and HUD.
  Object Light1 = nullptr;  // signal lamp of the HUD (an Image)
  std::string redS;         // lamp sprites
  std::string greenS;
  vm::Slider* sliderA = nullptr;  // the throttle
  vm::Text* sp = nullptr;
  vm::Button* stopBtn = nullptr;
  vm::Button* camBtn = nullptr;        // not interactable while standing at a station
  vm::Scrollbar* scrollbar = nullptr;  // the switch lever whose value is read; 0.5 at rest
  vm::Button* hornBtn = nullptr;
  vm::Scrollbar* scrolBtn = nullptr;  // the switch lever as a control whose clicks are blocked
  vm::Text* hudStName = nullptr;
  Object stName = nullptr;     // HUD station-name panel
  vm::Button* mCam = nullptr;  // camera-view button
  Object doorOpenButn = nullptr;
  Object doorCloseButn = nullptr;
  Object doorBtnHolder = nullptr;
  Object doorBtnHolder1 = nullptr;
  Object disableBtn = nullptr;  // its clicks are switched off at start
  Object overSpeed = nullptr;   // over-speed warning line (a Text); only blanked here
  vm::Text* drivername = nullptr;
  Object pauseBtn = nullptr;
  Object CTHand = nullptr;       // hint hand of the work-zone view
  Object switchTrack = nullptr;  // switch-track prompt
  Object LastStation = nullptr;  // last-station panel

  // Result panels.
  Object GO = nullptr;  // failure panel
  Object SaveMe = nullptr;
  Object L1 = nullptr;          // level-complete panel
  Object achvScript = nullptr;  // "AchievementScript"
  vm::Text* TotalScorePurple = nullptr;
  Object LeaderBoard = nullptr;
  vm::Text* expText = nullptr;
  vm::Text* completeText = nullptr;
  Object videoAdsObj = nullptr;  // "videoAdsObj"
  Object breakglass = nullptr;   // cracked-windscreen overlay
  Object rewardBtnEx = nullptr;
  Object intrestlBtnEx = nullptr;
  vm::Text* rewardTxt = nullptr;

  // Cameras.
  Pose campos = nullptr;       // station view, overground
  Pose camposUnder = nullptr;  // station view, underground
  Object cam = nullptr;        // the driving camera, with MoveCamera
  Pose camposNew = nullptr;    // departure pose, overground
  vm::Vec3 positionCam{0};     // target of the station-view glide
  Pose camposNew1 = nullptr;   // departure pose underground; also taken entering the tunnel
  vm::Vec3 positionCamNew{0};  // target of the departure glide
  vm::Vec3 WIPCamNew{0};       // target of the work-zone glide
  Object tCamPos4 = nullptr;   // pose taken leaving the tunnel
  Object XplodeCam = nullptr;
  Object UXplodeCam = nullptr;
  Pose WIPcamPos = nullptr;
  Pose orignalCamPos = nullptr;

  // Stations.
  Object EP = nullptr;        // "EndPointSVR": its mesh is hidden at the stop
  Object EPU = nullptr;       // "EndPointSVRUnder"
  Object Station = nullptr;   // the overground station model, moved from station to station
  Object UStation = nullptr;  // underground models: Purple up, Purple down, Green down, Green up
  Object UStation2 = nullptr;
  Object UStation3 = nullptr;
  Object undergroundStation = nullptr;
  // Placeholders: where the station model goes, one per station and direction.
  Object brellow = nullptr;
  Object corrin = nullptr;
  Object dunvasse = nullptr;
  Object elmarch = nullptr;
  Object FNRoad = nullptr;
  Object HarthHollow = nullptr;
  Object Ivorsend = nullptr;
  Object JunivalePurple = nullptr;
  Object VeldmarkCity = nullptr;
  Object KestrowRoad = nullptr;
  Object Larkvane = nullptr;
  Object MillvarnTown = nullptr;
  Object Northelm = nullptr;
  Object OakvessenTown = nullptr;
  Object PellmarchRoad = nullptr;
  Object Hollinbeck = nullptr;
  Object Gannetside = nullptr;
  Object FernhalTown = nullptr;
  Object SouthEndCircle = nullptr;
  Object Elderholt = nullptr;
  Object NationalCollege = nullptr;
  Object Drumvan = nullptr;
  Object JunivaleGreen = nullptr;
  Object CalderbyRoad = nullptr;
  Object Bexmoor = nullptr;
  Object AlderwyRoad = nullptr;
  Object Zennortown = nullptr;
  Object Yarrowby = nullptr;
  Object WexleyFactory = nullptr;
  Object Vantholm = nullptr;
  Object VTHIndustry = nullptr;
  Object Tavistrand = nullptr;
  Object TavistrandIndustry = nullptr;
  Object Saltmere = nullptr;
  Object Rosswick = nullptr;
  Object Quenvale = nullptr;
  Object Ashvarn3 = nullptr;
  Object Brellow3 = nullptr;
  Object Corrindeltown3 = nullptr;
  Object Dunvasse3 = nullptr;
  Object Elmarch3 = nullptr;
  Object FNRoad3 = nullptr;
  Object GlenvarroPark3 = nullptr;
  Object HarthHollow3 = nullptr;
  Object Ivorsend3 = nullptr;
  Object JunivalePurple3 = nullptr;
  Object KestrowRoad3 = nullptr;
  Object Larkvane3 = nullptr;
  Object MillvarnTown3 = nullptr;
  Object Northelm3 = nullptr;
  Object OakvessenTown3 = nullptr;  // never looked up: the line's first station stands there
  Object Islavern4 = nullptr;
  Object HWTown4 = nullptr;
  Object Hollinbeck4 = nullptr;
  Object Gannetside4 = nullptr;
  Object FernhalTown4 = nullptr;
  Object SouthEndCircle4 = nullptr;
  Object Elderholt4 = nullptr;
  Object NationalCollege4 = nullptr;
  Object ZTMarket4 = nullptr;
  Object Drumvan4 = nullptr;
  Object JunivaleGreen4 = nullptr;
  Object CalderbyRoad4 = nullptr;
  Object Bexmoor4 = nullptr;
  Object AlderwyRoad4 = nullptr;
  Object Zennortown4 = nullptr;
  Object Yarrowby4 = nullptr;
  Object WexleyFactory4 = nullptr;
  Object Vantholm4 = nullptr;
  Object VTHIndustry4 = nullptr;
  Object Tavistrand4 = nullptr;
  Object TavistrandIndustry4 = nullptr;
  Object Saltmere4 = nullptr;
  // Name boards (TextMesh): overground, then underground.
  Object StationNameFront = nullptr;
  Object StationNameBack = nullptr;
  Object StationNameMiddle = nullptr;
  Object UstNameFront = nullptr;
  Object UstNameMiddle = nullptr;
  Object UstNameBack = nullptr;
  Object UnderStation = nullptr;  // tag "UGStationPrefab"
  Object EndPointSVR = nullptr;   // stop markers, shown at a station reset
  Object UnderEndPointSVR = nullptr;

  // Passengers and the child-and-toy event.
  Object STPLocation = nullptr;  // home positions
  Object InPLocation = nullptr;
  Object OutPLocation = nullptr;
  Object STP = nullptr;   // overground platform group
  Object InP = nullptr;   // boarding group
  Object OutP = nullptr;  // alighting group
  Object Rand = nullptr;  // carries RandomPassenger
  Object UStationPassenger = nullptr;
  Object UStationPassengerPos = nullptr;
  Object InPassUnder = nullptr;
  Object InPassUnderPos = nullptr;
  Object SittingPassenger = nullptr;
  Object lastPasTr = nullptr;  // shown at the last stop of a line
  Object lastPasTrCol = nullptr;
  Object BabyOrignalPos = nullptr;
  Object BabyP = nullptr;  // the child's carrier; its first child has the animator
  bool isResetBabyAnim = false;
  Object FunnyTrigger = nullptr;  // its box volume starts the child-and-toy event
  Object TeddyOnGround = nullptr;
  Object Teddy = nullptr;    // the toy in the child's hand
  Object outpass = nullptr;  // hidden during the cut-scene

  // Track change, work zone, crash.
  Object Spline = nullptr;  // carries SplineInterpolator and SplineController
  bool isTrue = false;      // the station-view glide runs
  Object TrainCamera = nullptr;
  Object TrackEndDanger = nullptr;
  Object TrackEndDangerPos = nullptr;
  Object TrackEndDangerPos2 = nullptr;
  Object TrackEndDangerPos3 = nullptr;
  Object TrackEndDangerPos4 = nullptr;
  Object TrackEndDangerL1 = nullptr;
  Object TrackEndDangerL1Pos = nullptr;
  std::vector<Object> changeTrackTrigger;  // switch-point volumes, tag "TrackChange"
  Object Exploded = nullptr;
  vm::AudioSource* DOS = nullptr;  // door sound
  Object firePos = nullptr;
  Object redSig = nullptr;  // trackside signal lamps
  Object greenSig = nullptr;
  Object redSigU = nullptr;
  Object greenSigU = nullptr;
  bool isWIP = false;  // the work-zone camera glide runs
  Object Train1 = nullptr;
  Object Train2 = nullptr;  // the animated train of the cut-scene
  bool iswip = false;       // set per scene: chooses the derailment explanation
  bool iswip2 = false;      // the work zone is armed
  Object WIP = nullptr;

  // Kept for the scenes; nothing reads or writes them.
  Object sli = nullptr;
  Object tmr = nullptr;
  Object TU = nullptr;
  Object tm = nullptr;
  Object sl = nullptr;
  Object OutPas = nullptr;
  RandomPassenger* RP = nullptr;
  Object currentDetonator = nullptr;
  Object fire = nullptr;
  vm::AudioSource* Boom = nullptr;
  Object Male2St = nullptr;
  Object Female4St = nullptr;
  Object Male3St = nullptr;
  Object PausedBanner = nullptr;
  Object handAnim = nullptr;

  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(vm::GameObject& other) override;

  // Station view, doors and departure; the last three run as delayed calls.
  void CameraLerp();
  void GotoNew();
  void GotoNextStation();
  void ResetLerp();
  void stopDoor();
  void EnableController();
  void doorOpenBtn();

  // Switch points, the work zone, derailment and the crash; the first three run each frame.
  void WIPCam();
  void TrackChangeAnim();
  void NewTrackChangeAnim();
  void TrackEndDangerWIP();

  // The failure panel and the interstitial that follows it and every level completion.
  void ShowGameOver();
  vm::Routine showADS();

  // Station reset and resumption.
  void ResetStation();
  void ResetPassPos();
  void ResumeFromStation();
  void restart();
  void resetTr();

  // Control handlers, bound in the scene.
  void enableUI();
  void disableUI();
  void LastPText();
  void sliderPressed();
  void sliderReleased();
  void scrollerPressed();
  void scrollerReleased();
  void HPlayBtn();
  void GotoNext();
  void CTHands();

  static void resetStatics();

 private:
  void setDrivingClicks(bool on);
  void setFreeLook(bool on);
  void loadScene(int buildIndex);
  void enterStation(const route::StationRow& row);
  void enterStations(std::span<const route::StationRow> rows, const vm::GameObject& other);
  void enterTunnel();
  void leaveTunnel();
  void stopAtMarker(bool underground);
  void drawChildEvent();
  void setChildAnimator(bool on);
  void rebindChildAnimator();
  vm::GameObject* find(std::string_view name) const;
  void enterFailureVolumes(const vm::GameObject& other);
  void enterTrackVolumes(const vm::GameObject& other);
  void enterTrackVolume(const route::TrackRow& row);
  void enterCompletionVolumes(const vm::GameObject& other);
  void enterWorkVolumes(const vm::GameObject& other);
  void enterWorkVolume(const route::WorkRow& row);
  void resetWorkView(bool rearm);
  void crashAtPlatform();
  void freezeAfterFailure();
  void completeLevel(const route::CompletionRow& row);
  struct Completion {
    std::string_view key;  // the score key written
    std::string_view headline;
    int saved = 0;  // the score read back from it
  };
  Completion writeCompletion(const route::CompletionRow& row);
  void completeLastLevel(const route::CompletionRow& row);
  void stopDriving(bool hideStationName);
  void slideToward(vm::GameObject* target);
  void setCutSceneCrowd(bool on);

  vm::GameObject* workZoneVolume_ = nullptr;  // "workinprogress_Mesh", found at start
};

}  // namespace game
