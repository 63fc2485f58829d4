#include "scenes/builders/LevelScene.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameConstants.h"
#include "game/audio/SoundController.h"
#include "game/progress/cTimer.h"
#include "game/route/GroupPoses.h"
#include "game/route/MainGamePlay.h"
#include "game/route/StaticReset.h"
#include "game/speed/SpeedLimit.h"
#include "game/speed/StartCameraAnim.h"
#include "scenes/builders/AdWiring.h"
#include "scenes/builders/Birds.h"
#include "scenes/builders/BoardingWiring.h"
#include "scenes/builders/CrowdWiring.h"
#include "scenes/builders/DoorWiring.h"
#include "scenes/builders/Hud.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/LevelFrontend.h"
#include "scenes/builders/LevelHud.h"
#include "scenes/builders/LevelNames.h"
#include "scenes/builders/LimitSigns.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/OpeningWiring.h"
#include "scenes/builders/Panels.h"
#include "scenes/builders/Passengers.h"
#include "scenes/builders/Props.h"
#include "scenes/builders/ReturnToSelect.h"
#include "scenes/builders/RouteWiring.h"
#include "scenes/builders/ScoreWiring.h"
#include "scenes/builders/Sidings.h"
#include "scenes/builders/SoundWiring.h"
#include "scenes/builders/Sounds.h"
#include "scenes/builders/SpeedWiring.h"
#include "scenes/builders/StationModel.h"
#include "scenes/builders/StationNames.h"
#include "scenes/builders/TimerWiring.h"
#include "scenes/builders/TrackMarkers.h"
#include "scenes/builders/TrackPath.h"
#include "scenes/builders/TrackScenery.h"
#include "scenes/builders/TrainModel.h"
#include "scenes/builders/TrainRig.h"
#include "scenes/lines/LineFile.h"

namespace scenes {

namespace {

using lines::Line;

constexpr vm::Color kLampRed{0.9f, 0.1f, 0.1f, 1}, kLampGreen{0.1f, 0.85f, 0.2f, 1};
constexpr vm::Color kDangerColour{0.9f, 0.3f, 0.1f, 1}, kWorkColour{1, 0.6f, 0.0f, 1};
constexpr vm::Color kCrowdColour{0.55f, 0.5f, 0.45f, 1};

// In the rig's space: the driver's seat, the three shots of the opening show.
constexpr vm::Vec3 kDriverSeat = game::constants::kCabSeat;
struct DefaultPose {
  const char* name;
  vm::Vec3 position;
};
constexpr DefaultPose kRigPoses[] = {
    {level::kDriverView, kDriverSeat},     {level::kShowDriverView, kDriverSeat},
    {level::kDepartureView, kDriverSeat},  {level::kDepartureViewUnder, kDriverSeat},
    {level::kTunnelExitView, kDriverSeat}, {level::kResumeViewUnder, kDriverSeat},
    {level::kShowShots[0], {-8, 4, 14}},   {level::kShowShots[1], {9, 5, -6}},
    {level::kShowShots[2], {-6, 3, -20}},
};

vm::GameObject& root(vm::World& w, const char* name) {
  return w.create(name);
}

vm::GameObject& at(vm::World& w, const char* name, vm::GameObject* parent, const WorldPose& p) {
  vm::GameObject& o = w.create(name, parent ? &parent->transform() : nullptr);
  o.transform().setPosition(p.position);
  o.transform().setEulerAngles({0, p.yaw, 0});
  return o;
}

WorldPose onTrack(const Line& line, const std::string& track, float chainage) {
  const lines::TrackPoint p = pointOn(line, track, chainage);
  return {p.position, headingOf(p.forward)};
}

// Poses the line gives on the rig that belong to a station model: it keeps them where they
// lie while the train stands at its stop marker.
bool onStationModel(const std::string& name) {
  for (const char* n : {station::kStationView, station::kCrashView, station::kUnderStationView,
                        station::kUnderCrashView})
    if (name == n) return true;
  return false;
}

// The line's own rig poses first; the defaults fill in what it leaves out.
void rigPoses(vm::World& w, vm::GameObject& rig, const Line& line) {
  for (const lines::RigPose& p : line.cameras) {
    if (onStationModel(p.name)) continue;
    vm::GameObject& o = w.create(p.name, &rig.transform());
    o.transform().setLocalPosition(p.position);
    o.transform().setLocalEulerAngles(p.euler);
  }
  for (const DefaultPose& d : kRigPoses)
    if (!w.findAny(d.name)) props::mark(w, d.name, &rig, d.position);
}

// The people who leave the train ride in it, by the front doorway.
// The route controller gives the alighting group fixed local poses as the train enters and
// leaves the tunnel: it hangs on a frame of the rig placed so that the tunnel's pose is its
// place by the doorway, on the floor.
void alightingGroup(vm::World& w, vm::GameObject& rig) {
  constexpr vm::Vec3 kByTheDoorway{0, 1.1f, 6};
  const game::route::LocalPose& inTunnel = game::route::kAlightersInTunnel;
  vm::GameObject& frame = props::mark(w, "OutPassFrame", &rig, kByTheDoorway - inTunnel.position);
  buildPassengerGroup(w, frame,
                      {.name = station::kAlightGroup,
                       .figures = station::kAlightFigures,
                       .home = inTunnel.position});
  // Their seat by the doorway, where the departure puts them back every frame until the next
  // station: on the train, so that they ride along instead of staying behind on the platform.
  props::mark(w, station::kAlightHome, &rig, kByTheDoorway);
}

// The model's pieces in its own space, from where the line puts a station's marker and check
// relative to its pose.
StationLayout layoutOf(const Line& line, const lines::Station& s, const char* view,
                       const char* crash) {
  const vm::Vec3 origin = s.pose.position;
  const vm::Quat inv = glm::inverse(vm::math::euler(0, s.pose.yaw, 0));
  const lines::TrackPoint stop = lines::pointAt(line.track, s.stopChainage);
  const lines::TrackPoint check = lines::pointAt(line.track, s.checkChainage);
  StationLayout l;
  l.stop = inv * (stop.position - origin);
  l.check = inv * (check.position - origin);
  l.travel = inv * stop.forward;
  // The rig stands with its box's front at the marker's near face.
  const float rigAt = s.stopChainage - l.volumeSize.z / 2 - lines::kRigHalfLength;
  const lines::TrackPoint rig = lines::pointAt(line.track, rigAt);
  const vm::Quat rigRot = vm::math::lookRotation(rig.forward);
  auto fromRig = [&](const lines::RigPose& p) {
    const vm::Vec3 world = rig.position + rigRot * p.position;
    return StationLayout::View{inv * (world - origin), inv * rigRot * vm::math::euler(p.euler)};
  };
  for (const lines::RigPose& p : line.cameras) {
    // The platform lies on the side the station view looks from.
    if (p.name == view) {
      if (p.position.x < 0) l.side = -1;
      l.stationView = fromRig(p);
    }
    if (p.name == crash) l.crashView = fromRig(p);
  }
  return l;
}

const lines::Station* firstOfKind(const Line& line, lines::StationKind k) {
  for (const lines::Station& s : line.stations)
    if (s.kind == k) return &s;
  return nullptr;
}

// Both models stand at the line's first station of their kind as the scene loads, and stay
// out of the way of the other views until then.
void stationModels(vm::World& w, const Line& line) {
  const lines::Station* first = firstOfKind(line, lines::StationKind::C);
  if (first)
    buildStationModel(w, layoutOf(line, *first, station::kStationView, station::kCrashView),
                      poseOf(first->pose));
  const lines::Station* under = firstOfKind(line, lines::StationKind::D);
  if (under && !line.undergroundModel.empty())
    buildUndergroundModel(
        w, line.undergroundModel.c_str(),
        layoutOf(line, *under, station::kUnderStationView, station::kUnderCrashView),
        poseOf(under->pose));
}

// The tunnel opens into the hall at every underground station, on its platform's side.
std::vector<TunnelOpening> tunnelOpenings(const Line& line) {
  std::vector<TunnelOpening> out;
  const lines::Station* under = firstOfKind(line, lines::StationKind::D);
  if (!under || line.undergroundModel.empty()) return out;
  const float side =
      layoutOf(line, *under, station::kUnderStationView, station::kUnderCrashView).side;
  for (const lines::Station& s : line.stations)
    if (s.kind == lines::StationKind::B || s.kind == lines::StationKind::D)
      out.push_back({lines::pointAt(line.track, s.stopChainage + kTrainCentre).position,
                     kUnderHallLength / 2, side});
  return out;
}

// Several placeholders share their names with station-name sound sources ("FNRoad",
// "Saltmere4"). The route controller finds placeholders by name through the whole scene,
// where the first one created wins, so they are built before the sounds; the sound
// controller finds its sources only among the children of "Sounds".
void placeholders(vm::World& w, const Line& line) {
  vm::GameObject& r = root(w, level::kPlaceholders);
  for (const lines::Station& s : line.stations)
    if (!s.placeholder.empty()) at(w, s.placeholder.c_str(), &r, poseOf(s.pose));
}

// The works on the main line, around the work site's volume (`railsBelow` under its centre):
// a barrier across the rails, a track machine and rails to lay behind it, cones along both
// sides and two of the crew in high-visibility coats beside the track.
void works(vm::World& w, vm::GameObject& site, float railsBelow) {
  constexpr vm::Color kRedBar{0.85f, 0.12f, 0.1f, 1}, kWhiteBar{0.95f, 0.95f, 0.95f, 1};
  constexpr vm::Color kMachine{0.95f, 0.7f, 0.1f, 1}, kDark{0.15f, 0.15f, 0.17f, 1};
  constexpr vm::Color kRailStack{0.45f, 0.42f, 0.4f, 1}, kHiVis{1.0f, 0.55f, 0.05f, 1};
  vm::GameObject& works = props::mark(w, "Works", &site, {0, -railsBelow, 0});
  for (int i = 0; i < 4; ++i)
    props::block(w, "WorksBarrier", &works, {-1.5f + static_cast<float>(i), 1.0f, -1},
                 {1, 0.25f, 0.1f}, i % 2 ? kWhiteBar : kRedBar);
  for (float x : {-2.0f, 2.0f})
    props::block(w, "WorksBarrierPost", &works, {x, 0.6f, -1}, {0.1f, 1.2f, 0.1f}, kDark);
  props::block(w, "WorksMachine", &works, {0, 1.1f, 6}, {2.6f, 1.2f, 6}, kMachine);
  props::block(w, "WorksMachineCab", &works, {0, 2.4f, 4}, {1.8f, 1.4f, 1.8f}, kMachine);
  props::block(w, "WorksMachineWheels", &works, {0, 0.4f, 6}, {2.2f, 0.6f, 5}, kDark);
  props::block(w, "WorksRails", &works, {3.4f, 0.3f, 12}, {1.2f, 0.6f, 8}, kRailStack);
  for (int i = 0; i < 6; ++i)
    for (float x : {-2.3f, 2.3f})
      props::cylinder(
          props::mark(w, "WorksCone", &works, {x, 0.35f, -4 + 4.0f * static_cast<float>(i)}), 0.18f,
          0.7f, kHiVis);
  for (auto [name, at] : {std::pair{"Worker1", vm::Vec3{3.6f, 0.85f, 2}},
                          std::pair{"Worker2", vm::Vec3{3.9f, 0.85f, 7.5f}}}) {
    vm::GameObject& worker = buildFigure(w, name, works, at);
    worker.transform().setLocalEulerAngles({0, -90, 0});  // facing the track
    worker.getComponent<vm::MeshRenderer>()->material->color = kHiVis;
  }
}

// One object per volume of the line, named and tagged as listed, its box centred on the
// track at its chainage, standing on the rails.
void volumes(vm::World& w, const Line& line) {
  vm::GameObject& r = root(w, level::kVolumes);
  for (const lines::Volume& v : line.volumes) {
    WorldPose p = onTrack(line, v.track, v.chainage);
    p.position.y += v.size.y / 2;
    vm::GameObject& o = at(w, (v.name.empty() ? v.tag : v.name).c_str(), &r, p);
    if (!v.tag.empty()) o.setTag(v.tag);
    props::volume(o, v.size);
    if (v.name == level::kWorkSite) works(w, o, v.size.y / 2);
  }
}

// A danger target is a buffer stop with a derailing volume in front of it: "TrackEndDanger1"
// on the target that moves from dead end to dead end as the switch points come, one tagged
// "WIPEnd" on the second target.
vm::GameObject& bufferStop(vm::World& w, const char* name, vm::GameObject& parent,
                           const WorldPose& p, const char* volumeName, const char* volumeTag) {
  vm::GameObject& o = at(w, name, &parent, p);
  props::box(o, {3, 1.5f, 1}, kDangerColour);
  vm::GameObject& v = props::mark(w, volumeName, &o, {0, 3, -2});
  if (volumeTag) v.setTag(volumeTag);
  props::volume(v, {8, 6, 2});
  return o;
}

void dangerTargets(vm::World& w, const Line& line) {
  vm::GameObject& r = root(w, level::kTrackside);
  bufferStop(w, level::kDanger, r, poseOf(line.dangerLoad), level::kDerailVolume, nullptr);
  bufferStop(w, level::kDangerL1, r, poseOf(line.dangerL1), level::kDerailVolumeL1,
             level::kWorkEndTag);
  at(w, level::kDangerL1Pos, &r, poseOf(line.dangerL1));
  at(w, level::kFirePos, &r, poseOf(line.dangerLoad));
  for (size_t i = 0; i < line.dangerPoses.size() && i < std::size(level::kDangerPoses); ++i)
    at(w, level::kDangerPoses[i], &r, poseOf(line.dangerPoses[i]));
}

// A three-lamp head per signal, facing the train: red over yellow over green, each a dark
// lens that its lit lamp covers when shown. The route controller switches the lit red and
// green lamps (green as the scene loads, red once the train has passed); the yellow one is
// the start signal's and stays dark by the line.
void signalHeads(vm::World& w, const Line& line) {
  constexpr vm::Color kMast{0.2f, 0.2f, 0.2f, 1}, kHousing{0.06f, 0.06f, 0.07f, 1};
  constexpr vm::Color kDarkRed{0.25f, 0.05f, 0.05f, 1}, kDarkYellow{0.25f, 0.2f, 0.03f, 1},
      kDarkGreen{0.04f, 0.2f, 0.06f, 1};
  constexpr float kRedY = 3.75f, kYellowY = 3.35f, kGreenY = 2.95f, kFace = 0.14f;
  constexpr vm::Vec3 kLens{0.3f, 0.3f, 0.04f}, kLit{0.34f, 0.34f, 0.06f};
  vm::GameObject* r = w.findAny(level::kTrackside);
  bool over = false, under = false;
  for (const lines::Signal& s : line.signals) {
    const bool isOver = s.name == level::kSignalTrigger;
    bool& done = isOver ? over : under;
    if (done) continue;
    done = true;
    vm::GameObject& post = at(w, (s.name + "Post").c_str(), r, poseOf(s.lamp));
    props::block(w, "SignalMast", &post, {0, 1.3f, 0}, {0.18f, 2.6f, 0.18f}, kMast);
    props::block(w, "SignalHead", &post, {0, kYellowY, 0}, {0.5f, 1.3f, 0.24f}, kHousing);
    props::block(w, "SignalRedLens", &post, {0, kRedY, kFace}, kLens, kDarkRed);
    props::block(w, "SignalYellowLens", &post, {0, kYellowY, kFace}, kLens, kDarkYellow);
    props::block(w, "SignalGreenLens", &post, {0, kGreenY, kFace}, kLens, kDarkGreen);
    vm::GameObject& red = props::block(w, isOver ? level::kRedSignal : level::kRedSignalUnder,
                                       &post, {0, kRedY, kFace + 0.02f}, kLit, kLampRed);
    red.setActive(false);
    props::block(w, isOver ? level::kGreenSignal : level::kGreenSignalUnder, &post,
                 {0, kGreenY, kFace + 0.02f}, kLit, kLampGreen);
  }
}

// "PA0" ... "PA13": crowds beside the line that a station's volume sends away. Each stands
// by the volume of the station that hides it; the ones no station of this line hides stand
// at the start.
void hiddenObjects(vm::World& w, const Line& line) {
  vm::GameObject* r = w.findAny(level::kTrackside);
  for (int i = 0; i < level::kHiddenObjects; ++i) {
    const std::string name = level::kHiddenPrefix + std::to_string(i);
    float chainage = 5.0f * static_cast<float>(i);
    for (const lines::Station& s : line.stations)
      for (std::size_t k = 0; k < s.hidden.size(); ++k)
        // Crowds that one station sends away stand a few metres apart, not in one another.
        if (s.hidden[k] == name) chainage = s.volumeChainage + 6.0f * static_cast<float>(k);
    WorldPose p = onTrack(line, "", chainage);
    const float yaw = p.yaw * vm::math::kDeg2Rad;
    p.position += vm::Vec3{-std::cos(yaw), 0, std::sin(yaw)} * 7.0f;  // left of the track
    vm::GameObject& o = at(w, name.c_str(), r, p);
    for (int k = 0; k < 3; ++k)
      props::block(w, (name + "Figure" + std::to_string(k)).c_str(), &o,
                   {0, 0.85f, -1.0f + static_cast<float>(k)}, {0.5f, 1.7f, 0.5f}, kCrowdColour);
  }
}

void workZone(vm::World& w, const Line& line) {
  if (line.work.empty()) return;
  const lines::WorkZone& z = line.work.front();
  vm::GameObject* r = w.findAny(level::kTrackside);
  at(w, level::kWorkSignPose, r, poseOf(z.sign));
  vm::GameObject& sign = at(w, level::kWorkSign, r, poseOf(z.sign));
  // A warning board on two posts: an exclamation mark on orange, on both faces.
  props::block(w, "WIPBoard", &sign, {0, 1.8f, 0}, {1.6f, 1.2f, 0.1f}, kWorkColour);
  for (float x : {-0.6f, 0.6f})
    props::block(w, "WIPPost", &sign, {x, 0.6f, 0}, {0.08f, 1.2f, 0.08f}, {0.3f, 0.3f, 0.3f, 1});
  for (float z : {-0.06f, 0.06f}) {
    props::block(w, "WIPMark", &sign, {0, 1.95f, z}, {0.16f, 0.6f, 0.02f},
                 {0.05f, 0.05f, 0.05f, 1});
    props::block(w, "WIPMark", &sign, {0, 1.45f, z}, {0.16f, 0.16f, 0.02f},
                 {0.05f, 0.05f, 0.05f, 1});
  }
  at(w, level::kWorkView, r, poseOf(z.view));
  at(w, "SecondTrainStart", r, poseOf(z.secondTrainStart));
  at(w, "SecondTrainTarget", r, poseOf(z.secondTrainTarget));
  vm::GameObject& second = at(w, "SecondTrain", r, poseOf(z.secondTrainStart));
  buildTrainShell(w, "SecondTrainBody", second, lineStripe(line.level));
}

// The door-close countdown runs from the open press until the boarders are in: the doors'
// opening, then the boarding group's approach (its fixed fraction of the way a second) from
// its home until its front meets the trigger that counts it in. The clock rounds, so it comes
// to 0:00 half a second before its end: that is when the doors may close.
float boardingCountdown(const Line& line) {
  constexpr float kDoorsOpening = 4, kBoardRate = 0.15f, kFrontReach = 0.75f, kRounding = 0.5f;
  const float meets = line.boardingTrigger + kFrontReach;
  if (line.boardingDistance <= meets) return kDoorsOpening + kRounding;
  return kDoorsOpening + std::log(line.boardingDistance / meets) / kBoardRate + kRounding;
}

void holders(vm::World& w) {
  for (const char* n : {station::kLooks, level::kScoreManager, panels::kVexaAdvertisement})
    w.create(n);
}

void lighting(vm::World& w) {
  vm::GameObject& sun = w.create("Sun");
  sun.transform().setEulerAngles({50, 30, 0});
  sun.addComponent<vm::Light>().intensity = 1.1f;
  auto& r = vm::RenderSettings::current();
  r.fog = true;
  r.fogColor = {0.70f, 0.76f, 0.82f, 1};
  r.fogDensity = 0.004f;
  r.ambientLight = {0.35f, 0.35f, 0.38f, 1};
}

}  // namespace

void buildLevelScene(vm::World& w, const Line& line) {
  // First of all, so that its clearing comes before every other component wakes.
  w.create(level::kStaticReset).addComponent<game::StaticReset>();
  vm::GameObject& track = lines::buildTrackMarkers(w, line, names::kTrackRoot);
  Hud hud = buildHud(w);
  buildLevelHud(w, hud);
  buildToolsTray(w, *hud.canvas);
  buildLevelPanels(w, hud);

  TrainRigSettings s;
  s.trackRoot = &track;
  s.duration = lines::trackDuration(line.track);
  s.autoClose = false;
  s.wrapMode = game::eWrapMode::ONCE;
  TrainRig rig = buildTrainRig(w, s, hud);
  auto& timer = rig.camera->addComponent<game::cTimer>();
  auto& show = rig.camera->addComponent<game::StartCameraAnim>();
  // Sound controller before route controller, the order their tests give them on the rig.
  auto& sounds = rig.rig->addComponent<game::SoundController>();
  auto& route = rig.rig->addComponent<game::MainGamePlay>();
  auto& limits = rig.rig->addComponent<game::SpeedLimit>();
  const TrainModel train = buildTrainModel(w, *rig.rig, lineStripe(line.level));
  rigPoses(w, *rig.rig, line);
  alightingGroup(w, *rig.rig);

  placeholders(w, line);
  addStartVolumes(buildSounds(w, levelSoundClips()), levelSoundClips());
  stationModels(w, line);
  volumes(w, line);
  dangerTargets(w, line);
  signalHeads(w, line);
  hiddenObjects(w, line);
  workZone(w, line);
  buildLimitSigns(w, line);
  holders(w);
  addTrackScenery(w, lines::trackMarkers(line.track), tunnelOpenings(line));
  addSidings(w, line);
  buildBirds(w, line);
  lighting(w);

  // The components get their scene fields once everything they point at exists.
  wireDoors(train);
  wireCrowd(w);
  wireScore(w);
  const BoardingParts boarding = wireBoarding(w);
  wireLevelSounds(w, sounds);
  wireRoute(w, route,
            {.boarding = boarding.boarding,
             .closeCountdown = boarding.closeCountdown,
             .level = line.level,

             .closeCountdownSeconds = boardingCountdown(line)});
  wireTimer(w, timer);
  wireSpeedLimit(w, limits);
  wireOpeningShow(w, show);
  wireLevelFrontend(w, line.level);
  wireAds(w);
}

void buildLineErrorScene(vm::World& w, const std::string& message) {
  vm::GameObject& c = ui::canvas(w, names::kCanvas);
  vm::GameObject& panel = buildLineErrorPanel(w, c);
  if (vm::GameObject* m = w.findAny(panels::kLineErrorMessage))
    m->getComponent<vm::Text>()->text = message;
  if (vm::GameObject* b = w.findAny(panels::kLineErrorBack))
    b->getComponent<vm::Button>()->onClick.addListener(
        [] { vm::Engine::current().scenes().loadScene(level::kSelectIndex); });
  panel.addComponent<ReturnToSelect>().seconds = kLineErrorReturnSeconds;
}

}  // namespace scenes
