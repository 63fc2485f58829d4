#include "scenes/builders/TestTrack.h"

#include "scenes/builders/Hud.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/TrackMarkers.h"
#include "scenes/builders/TrainRig.h"

namespace scenes {

namespace {
// A stadium of about 3 km: two 800 m straights and two half circles.
constexpr float kStraight = 800;
constexpr float kRadius = 222.8f;
constexpr float kSpacing = 25;
}  // namespace

void buildTestTrack(vm::World& w) {
  auto points = stadiumLoop(kStraight, kRadius, kSpacing);
  vm::GameObject& track = buildMarkers(w, names::kTrackRoot, points, "P");
  Hud hud = buildHud(w);
  TrainRigSettings s;
  s.trackRoot = &track;
  s.duration = loopLength(points) / kMetresPerPathSecond;
  s.autoClose = true;
  s.wrapMode = game::eWrapMode::LOOP;
  buildTrainRig(w, s, hud);
}

}  // namespace scenes
