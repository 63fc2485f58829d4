#include "scenes/builders/StationModel.h"

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextMesh.h"
#include "game/frontend/Ofset.h"
#include "game/route/GroupPoses.h"
#include "game/speed/TriggerCol.h"
#include "scenes/builders/ChildAndToy.h"
#include "scenes/builders/Passengers.h"
#include "scenes/builders/Props.h"
#include "scenes/builders/StationNames.h"
#include "scenes/builders/TrackPath.h"
#include "scenes/builders/TrackScenery.h"

namespace scenes {

using namespace station;

namespace {

constexpr vm::Color kPlatformColour{0.62f, 0.60f, 0.56f, 1};
constexpr vm::Color kUnderPlatformColour{0.45f, 0.44f, 0.48f, 1};
constexpr vm::Color kCanopy{0.30f, 0.32f, 0.38f, 1};
constexpr vm::Color kMarker{1.0f, 0.85f, 0.1f, 0.8f};
constexpr vm::Color kBoardText{1, 1, 1, 1};
constexpr vm::Color kPoster{0.8f, 0.8f, 0.9f, 1};
constexpr vm::Color kBoard{0.1f, 0.2f, 0.45f, 1};
constexpr vm::Color kPost{0.25f, 0.26f, 0.3f, 1};

constexpr float kPlatformNear = 1.8f, kPlatformFar = 9.0f, kPlatformHeight = 1.1f;
constexpr float kWalkersLane = 5.5f;  // across, from the track's centre

// Boxes (size, offset) drawn as one mesh in one colour, for fittings that never move apart.
struct Part {
  vm::Vec3 size, at;
};
void parts(vm::World& w, const char* name, vm::GameObject& m, vm::Vec3 local, float yaw,
           const std::vector<Part>& boxes, vm::Color c) {
  vm::GameObject& o = props::mark(w, name, &m, local, yaw);
  vm::Mesh mesh;
  for (const Part& p : boxes) mesh.append(vm::Mesh::box(p.size), p.at);
  mesh.subMeshes.clear();
  mesh.recalculateBounds();
  mesh.name = name;
  o.addComponent<vm::MeshRenderer>(std::make_shared<const vm::Mesh>(std::move(mesh)),
                                   vm::Material::make(name, c));
}

void placeModel(vm::GameObject& m, const WorldPose& at) {
  m.transform().setPosition(at.position);
  m.transform().setEulerAngles({0, at.yaw, 0});
}

// The platform, its canopy and the three name boards along it.
void platform(vm::World& w, vm::GameObject& m, const StationFrame& f, const char* name,
              const char* const (&boards)[3], vm::Color colour) {
  const float yaw = f.yaw();
  const float mid = (kPlatformNear + kPlatformFar) / 2, width = kPlatformFar - kPlatformNear;
  props::block(w, name, &m, f.at(kTrainCentre, mid, kPlatformHeight / 2),
               {width, kPlatformHeight, kPlatformLength}, colour, yaw);
  props::block(w, "Canopy", &m, f.at(kTrainCentre, kPlatformFar - 1, 4.5f), {2.5f, 0.3f, 60},
               kCanopy, yaw);
  // The roof reaches over most of the platform on a row of posts along its back.
  props::block(w, "CanopyRoof", &m, f.at(kTrainCentre, mid + 0.6f, 4.75f), {width - 0.6f, 0.2f, 60},
               kCanopy, yaw);
  const float post = 4.5f - kPlatformHeight;
  std::vector<Part> posts;
  for (int i = 0; i < 7; ++i) posts.push_back({{0.18f, post, 0.18f}, {0, 0, -30.0f + 10.0f * i}});
  parts(w, "CanopyPosts", m, f.at(kTrainCentre, kPlatformFar - 1.2f, kPlatformHeight + post / 2),
        yaw, posts, kPost);
  // Front, middle and back boards face the track, ahead of, beside and behind the train:
  // white letters on a blue board on two legs.
  constexpr float kAlong[] = {20, -11, -42};
  constexpr float kBoardY = 3.5f, kLeg = kBoardY - 0.4f - kPlatformHeight;
  for (int i = 0; i < 3; ++i) {
    parts(w, "NameBoard", m, f.at(kAlong[i], kPlatformFar - 0.45f, kBoardY), yaw,
          {{{0.08f, 0.8f, 4.2f}, {0, 0, 0}},
           {{0.08f, kLeg, 0.08f}, {0, -0.4f - kLeg / 2, -1.8f}},
           {{0.08f, kLeg, 0.08f}, {0, -0.4f - kLeg / 2, 1.8f}}},
          kBoard);
    props::worldText(w, boards[i], m, f.at(kAlong[i], kPlatformFar - 0.5f, 3.5f), "", kBoardText,
                     yaw - 90)
        .characterSize = 0.16f;
  }
}

// The stop marker (tagged as named) with its visible mesh, and the arrival check before it.
void stopVolumes(vm::World& w, vm::GameObject& m, const StationLayout& l, const char* marker,
                 const char* check) {
  const float yaw = frameOf(l).yaw();
  vm::GameObject& sv = props::mark(w, marker, &m, l.stop, yaw);
  sv.setTag(marker);
  props::volume(sv, l.volumeSize);
  props::box(sv, {0.4f, 0.05f, l.volumeSize.z}, kMarker);
  vm::GameObject& ex = props::mark(w, check, &m, l.check, yaw);
  ex.setTag(station::kCheck);
  props::volume(ex, l.volumeSize);
}

// The boarding group watches for the platform's yellow line, which ends its boarding.
void boarders(vm::GameObject& group) {
  group.addComponent<game::TriggerCol>();
}

// The boarders meet it a little before their target inside the train.
void boardingVolume(vm::World& w, vm::GameObject& m, const StationFrame& f, const char* name,
                    float across) {
  vm::GameObject& v = props::mark(w, name, &m, f.at(kTrainCentre, across, 1), f.yaw());
  v.setTag(kBoardingTag);
  props::volume(v, {0.5f, 3, 20});
}

// The station view looks at the train from the platform, the crash view at it from ahead,
// unless the layout gives them.
void view(vm::World& w, vm::GameObject& m, const char* name,
          const std::optional<StationLayout::View>& given, vm::Vec3 at, float yaw) {
  vm::GameObject& o = props::mark(w, name, &m, given ? given->position : at, given ? 0 : yaw);
  if (given) o.transform().setLocalRotation(given->rotation);
}

void views(vm::World& w, vm::GameObject& m, const StationLayout& l, const char* station,
           const char* crash) {
  const StationFrame f = frameOf(l);
  view(w, m, station, l.stationView, f.at(kTrainCentre, 12, 4), f.yaw() - 90);
  view(w, m, crash, l.crashView, f.at(12, 3, 5), f.yaw() + 180);
}

// The names of one platform's crowd: the walkers along the edge, the boarders and the
// volume that tells they are on board.
struct CrowdNames {
  const char* platformGroup;
  std::span<const char* const> platformFigures;
  const char* platformHome;
  const char* platformTarget;
  const char* boardGroup;
  std::span<const char* const> boardFigures;
  const char* boardHome;
  const char* boardTarget;
  const char* boardingComplete;
};

// The groups stand on the platform; the boarders walk into the middle doorway, the platform
// walkers along the edge, in a lane that passes clear of the boarders waiting at their home
// (at any turn a station reset gives them). Returns the boarders.
vm::GameObject& crowd(vm::World& w, vm::GameObject& m, const StationFrame& f, const CrowdNames& n) {
  const float up = kPlatformHeight;
  buildPassengerGroup(w, m,
                      {.name = n.platformGroup,
                       .figures = n.platformFigures,
                       .home = f.at(-30, kWalkersLane, up),
                       .homeName = n.platformHome,
                       .target = f.at(10, kWalkersLane, up),
                       .targetName = n.platformTarget});
  vm::GameObject& boardGroup = buildPassengerGroup(w, m,
                                                   {.name = n.boardGroup,
                                                    .figures = n.boardFigures,
                                                    .home = f.at(kTrainCentre, 8, up),
                                                    .homeName = n.boardHome,
                                                    .target = f.at(kTrainCentre, 0, up),
                                                    .targetName = n.boardTarget,
                                                    .moves = true});
  boarders(boardGroup);
  boardingVolume(w, m, f, n.boardingComplete, kYellowLine);
  return boardGroup;
}

}  // namespace

float StationFrame::yaw() const {
  return headingOf(travel);
}

StationFrame frameOf(const StationLayout& l) {
  vm::Vec3 t = l.travel;
  t.y = 0;
  t = vm::math::normalized(t);
  const float side = l.side < 0 ? -1.0f : 1.0f;
  return {l.stop, t, vm::Vec3{t.z, 0, -t.x} * side};
}

vm::GameObject& buildStationModel(vm::World& w, const StationLayout& l, const WorldPose& at) {
  vm::GameObject& m = w.create(kModel);
  m.setTag(kModelTag);
  const StationFrame f = frameOf(l);
  platform(w, m, f, kPlatform, kBoards, kPlatformColour);
  stopVolumes(w, m, l, kStopMarker, kCheck);

  crowd(w, m, f,
        {kPlatformGroup, kPlatformFigures, kPlatformHome, kPlatformTarget, kBoardGroup,
         kBoardFigures, kBoardHome, kBoardTarget, kBoardingComplete});
  const float up = kPlatformHeight;
  props::mark(w, kAlightTarget, &m, f.at(kTrainCentre + 6, 7, up));
  buildChildAndToy(w, m, f, up);

  // Posters on the back wall take a new picture at every station.
  for (int i = 0; i < 3; ++i)
    props::block(w, kAdBoards[i], &m, f.at(-40.0f + 25.0f * static_cast<float>(i), 9.2f, 3),
                 {0.1f, 2, 3.5f}, kPoster, f.yaw());

  // A moving news band over the platform.
  vm::GameObject& screen = props::block(w, "NewsScreen", &m, f.at(-11, 9.2f, 5.2f), {0.1f, 0.6f, 8},
                                        {1, 1, 1, 1}, f.yaw());
  screen.getComponent<vm::MeshRenderer>()->material->mainTexture = "newsband";
  screen.addComponent<game::Ofset>();

  // The people who leave the train at the terminus, with their volume, behind the walkers' lane.
  vm::GameObject& last = props::mark(w, kLastPassengers, &m, f.at(kTrainCentre - 6, 8, up));
  buildFigure(w, "LastPassenger1", last, {0, 0.85f, 0});
  last.setActive(false);
  vm::GameObject& lastCol = props::mark(w, kLastPassengersVolume, &m, f.at(kTrainCentre - 6, 8, 1));
  props::volume(lastCol, {2, 2, 2});
  lastCol.setActive(false);

  views(w, m, l, kStationView, kCrashView);
  placeModel(m, at);
  return m;
}

namespace {
constexpr vm::Color kHallWall{0.78f, 0.74f, 0.66f, 1}, kHallRoof{0.36f, 0.35f, 0.36f, 1};
constexpr vm::Color kTile{0.20f, 0.33f, 0.55f, 1};

// The hall around the underground platform, where the tunnel opens on the platform side: a
// tiled back wall, a roof from the far tunnel wall over the platform, and a bulkhead at each
// end back to the tunnel's line.
void hall(vm::World& w, vm::GameObject& m, const StationFrame& f) {
  const float back = kPlatformFar + 0.6f, yaw = f.yaw();
  const float roofFrom = -kTunnelHalfWidth - kTunnelWall / 2, roofTo = back + kTunnelWall / 2;
  props::block(w, "HallBackWall", &m, f.at(kTrainCentre, back, kTunnelWallCentre),
               {kTunnelWall, kTunnelWallHeight, kUnderHallLength}, kHallWall, yaw);
  props::block(w, "HallTiles", &m, f.at(kTrainCentre, back - 0.27f, kPlatformHeight + 1.2f),
               {0.04f, 0.5f, kPlatformLength}, kTile, yaw);
  props::block(w, "HallRoof", &m, f.at(kTrainCentre, (roofFrom + roofTo) / 2, kTunnelHeight),
               {roofTo - roofFrom, kTunnelWall, kUnderHallLength}, kHallRoof, yaw);
  const float bay = kTunnelHalfWidth - kTunnelWall / 2, bayWidth = back - bay;
  for (float end : {-1.0f, 1.0f})
    props::block(
        w, "HallBulkhead", &m,
        f.at(kTrainCentre + end * kUnderHallLength / 2, bay + bayWidth / 2, kTunnelWallCentre),
        {bayWidth, kTunnelWallHeight, kTunnelWall}, kHallWall, yaw);
}
// A station reset puts the underground boarders at a fixed local pose: they hang on a frame
// of the model placed so that this pose is where they stand, facing the train.
void hangOnResetFrame(vm::World& w, vm::GameObject& m, const StationFrame& f,
                      vm::GameObject& group) {
  const game::route::LocalPose& home = game::route::kUnderBoardersHome;
  const float yaw = headingOf(-f.right) - home.euler.y;
  const vm::Vec3 standsAt = group.transform().localPosition();
  const vm::Vec3 origin = standsAt - vm::math::euler(0, yaw, 0) * home.position;
  vm::GameObject& frame = props::mark(w, "InPassUnderFrame", &m, origin, yaw);
  group.transform().setParent(&frame.transform(), false);
  group.transform().setLocalPosition(home.position);
  group.transform().setLocalEulerAngles(home.euler);
}
}  // namespace

vm::GameObject& buildUndergroundModel(vm::World& w, const char* name, const StationLayout& l,
                                      const WorldPose& at) {
  vm::GameObject& m = w.create(name);
  m.setTag(kUnderTag);
  const StationFrame f = frameOf(l);
  platform(w, m, f, kUnderPlatform, kUnderBoards, kUnderPlatformColour);
  stopVolumes(w, m, l, kUnderStopMarker, kUnderCheck);
  vm::GameObject& boardGroup =
      crowd(w, m, f,
            {kUnderPlatformGroup, kUnderPlatformFigures, kUnderPlatformHome, kUnderPlatformTarget,
             kUnderBoardGroup, kUnderBoardFigures, kUnderBoardHome, kUnderBoardTarget,
             kUnderBoardingComplete});
  const float up = kPlatformHeight;
  props::mark(w, kUnderAlightTarget, &m, f.at(kTrainCentre + 6, 7, up));
  hangOnResetFrame(w, m, f, boardGroup);
  hall(w, m, f);
  views(w, m, l, kUnderStationView, kUnderCrashView);
  placeModel(m, at);
  return m;
}

}  // namespace scenes
