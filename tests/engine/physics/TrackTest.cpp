#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

using namespace vm;

// A mover driven along a track of volumes, with frames from 2 ms to the engine's 333 ms cap and
// speeds up to twice the line's top speed: every frame length must enter the same volumes, once
// each, in the same order as 1 ms frames do.

namespace {

// Straights and circle arcs in the ground plane; heading 0 is +z, positive turns right.
struct Segment {
  float length;
  float radius;  // 0 for a straight
  float turn;    // +1 right, -1 left
};

const std::vector<Segment> kTrack = {
    {150, 0, 0}, {120 * math::kPi / 2, 120, -1},  // 90 degrees left
    {100, 0, 0}, {80 * math::kPi / 3, 80, +1},    // 60 degrees right
    {100, 0, 0},
};

float trackLength() {
  float total = 0;
  for (const Segment& s : kTrack) total += s.length;
  return total;
}

struct PathPose {
  Vec3 position;
  float heading;  // radians
};

Vec3 rightOf(float h) {
  return {std::cos(h), 0, -std::sin(h)};
}
Vec3 forwardOf(float h) {
  return {std::sin(h), 0, std::cos(h)};
}

PathPose poseAt(float s) {
  Vec3 p(0);
  float h = 0;
  for (const Segment& seg : kTrack) {
    float run = std::min(s, seg.length);
    if (seg.radius == 0) {
      p += forwardOf(h) * run;
    } else {
      Vec3 centre = p + rightOf(h) * (seg.turn * seg.radius);
      h += seg.turn * run / seg.radius;
      p = centre - rightOf(h) * (seg.turn * seg.radius);
    }
    s -= run;
    if (s <= 0) break;
  }
  if (s > 0) p += forwardOf(h) * s;  // straight on past the end
  return {p, h};
}

Quat headingRotation(float h) {
  return math::euler(0, h * math::kRad2Deg, 0);
}

enum class Kind { Wall, Zone, Ball, Turned, Scaled };

struct VolumeLayout {
  float at;  // chainage of the volume's centre
  Kind kind;
  float length;  // zone length, or ball radius
};

// Walls are 0.2 m, zones 10 to 30 m long; several overlap zones, many sit in the curves.
const std::vector<VolumeLayout> kVolumes = {
    {20, Kind::Wall, 0},    {38, Kind::Zone, 30},   {30, Kind::Wall, 0},
    {45, Kind::Ball, 1.5f}, {60, Kind::Wall, 0},    {62.5f, Kind::Wall, 0},
    {75, Kind::Turned, 0},  {90, Kind::Ball, 0.5f}, {105, Kind::Scaled, 0},
    {120, Kind::Zone, 10},  {123, Kind::Wall, 0},   {140, Kind::Ball, 4},
    {160, Kind::Wall, 0},   {180, Kind::Zone, 30},  {172, Kind::Wall, 0},
    {190, Kind::Ball, 1},   {210, Kind::Wall, 0},   {212.5f, Kind::Wall, 0},
    {240, Kind::Zone, 20},  {255, Kind::Turned, 0}, {270, Kind::Ball, 0.5f},
    {300, Kind::Wall, 0},   {320, Kind::Zone, 10},  {336, Kind::Wall, 0},
    {350, Kind::Wall, 0},   {368, Kind::Zone, 30},  {375, Kind::Ball, 1.5f},
    {400, Kind::Wall, 0},   {420, Kind::Scaled, 0}, {445, Kind::Wall, 0},
    {460, Kind::Zone, 20},  {462, Kind::Wall, 0},   {480, Kind::Ball, 2},
    {500, Kind::Wall, 0},   {515, Kind::Turned, 0}, {540, Kind::Wall, 0},
    {560, Kind::Zone, 30},  {580, Kind::Wall, 0},   {600, Kind::Ball, 0.5f},
};

// Chainage of the face a mover meets first: the order a driver sees the volumes in.
float nearFace(const VolumeLayout& v) {
  switch (v.kind) {
    case Kind::Wall:
      return v.at - 0.1f;
    case Kind::Zone:
      return v.at - v.length / 2;
    case Kind::Ball:
      return v.at - v.length;
    case Kind::Turned:
      return v.at - 1.5f * (std::cos(35 * math::kDeg2Rad) + std::sin(35 * math::kDeg2Rad));
    case Kind::Scaled:
      return v.at - 0.25f;
  }
  return v.at;
}

std::string nameOf(size_t i) {
  return "v" + std::to_string(i);
}

struct Log : Behaviour {
  std::vector<std::string>* out = nullptr;
  void onTriggerEnter(GameObject& other) override { out->push_back(other.name()); }
};

void buildTrack(World& w) {
  for (size_t i = 0; i < kVolumes.size(); ++i) {
    const VolumeLayout& v = kVolumes[i];
    PathPose p = poseAt(v.at);
    auto& o = w.create(nameOf(i));
    o.transform().setPositionAndRotation(p.position, headingRotation(p.heading));
    switch (v.kind) {
      case Kind::Wall:
        o.addComponent<BoxCollider>().size = {6, 4, 0.2f};
        break;
      case Kind::Zone:
        o.addComponent<BoxCollider>().size = {8, 5, v.length};
        break;
      case Kind::Ball:
        o.addComponent<SphereCollider>().radius = v.length;
        break;
      case Kind::Turned:
        o.transform().rotate(Vec3(0, 35, 0));
        o.addComponent<BoxCollider>().size = {3, 3, 3};
        break;
      case Kind::Scaled: {
        // A box sized by its parent's scale: 6 x 4 x 0.5 m in the world.
        o.transform().setLocalScale({2, 1, 0.5f});
        auto& child = w.create(nameOf(i), &o.transform());
        child.addComponent<BoxCollider>().size = {3, 4, 1};
        break;
      }
    }
  }
}

enum class MoverShape { Box, Sphere };

struct TrackRun {
  Engine engine;
  GameObject* rig = nullptr;
  std::vector<std::string> entered;

  explicit TrackRun(MoverShape shape) {
    World& w = engine.world();
    buildTrack(w);
    rig = &w.create("rig");
    if (shape == MoverShape::Box) {
      auto& b = rig->addComponent<BoxCollider>();
      b.size = {2.6f, 3.5f, 4};
      b.center = {0, 0, 1};  // the detector sits towards the front
    } else {
      rig->addComponent<SphereCollider>().radius = 1.2f;
    }
    rig->addComponent<Rigidbody>();
    rig->addComponent<Log>().out = &entered;
  }
  // Puts the rig at chainage `s` and steps one frame.
  void at(float s, Move move, float frame) {
    PathPose p = poseAt(s);
    rig->transform().setPositionAndRotation(p.position, headingRotation(p.heading), move);
    engine.step(frame);
  }
  // Driven from `from` to `to` at `speed`, one step a frame, ending on `to`.
  void drive(float from, float to, float speed, float frame) {
    for (long k = 0;; ++k) {
      float s = from + speed * frame * static_cast<float>(k);
      at(std::min(s, to), Move::Driven, frame);
      if (s >= to) break;
    }
  }
};

std::vector<std::string> drive(MoverShape shape, float speed, float frame) {
  TrackRun run(shape);
  run.drive(0, trackLength() + 20, speed, frame);
  return run.entered;
}

// The volume centred at chainage `at`.
std::string volumeAt(float at) {
  for (size_t i = 0; i < kVolumes.size(); ++i)
    if (kVolumes[i].at == at) return nameOf(i);
  return "none";
}

}  // namespace

TEST(TrackSweep, EveryFrameLengthEntersWhatOneMillisecondFramesEnter) {
  // The order along the track, from the volumes' own layout.
  std::vector<size_t> byFace(kVolumes.size());
  for (size_t i = 0; i < byFace.size(); ++i) byFace[i] = i;
  std::stable_sort(byFace.begin(), byFace.end(), [](size_t a, size_t b) {
    return nearFace(kVolumes[a]) < nearFace(kVolumes[b]);
  });
  std::vector<std::string> alongTrack;
  for (size_t i : byFace) alongTrack.push_back(nameOf(i));

  const float speeds[] = {5.0f, 27.78f, 55.6f};
  const float frames[] = {0.002f, 0.0167f, 0.05f, 0.1f, 0.2f, 0.333f};
  for (MoverShape shape : {MoverShape::Box, MoverShape::Sphere}) {
    for (float speed : speeds) {
      const std::vector<std::string> ref = drive(shape, speed, 0.001f);
      SCOPED_TRACE(testing::Message()
                   << (shape == MoverShape::Box ? "box" : "sphere") << " at " << speed << " m/s");
      // The reference itself meets every volume once, in track order.
      ASSERT_EQ(ref, alongTrack);
      for (float frame : frames) {
        SCOPED_TRACE(testing::Message()
                     << frame * 1000 << " ms frames, " << speed * frame << " m per frame");
        EXPECT_EQ(drive(shape, speed, frame), ref);
      }
    }
  }
}

TEST(TrackSweep, ATeleportEntersOnlyWhereItLandsAtEveryFrameLength) {
  // Chainages 5 to 320 hold more than twenty volumes; the rig lands inside the 10 m zone at
  // 320 alone, and drives on over the wall at 336.
  size_t skipped = 0;
  for (const VolumeLayout& v : kVolumes) skipped += nearFace(v) > 5 && v.at < 315;
  ASSERT_GE(skipped, 10u);
  const std::vector<std::string> expected = {volumeAt(320), volumeAt(336)};
  const float frames[] = {0.001f, 0.002f, 0.0167f, 0.05f, 0.1f, 0.2f, 0.333f};
  for (MoverShape shape : {MoverShape::Box, MoverShape::Sphere}) {
    for (float frame : frames) {
      SCOPED_TRACE(testing::Message() << (shape == MoverShape::Box ? "box" : "sphere") << ", "
                                      << frame * 1000 << " ms frames");
      TrackRun run(shape);
      run.drive(0, 5, 27.78f, frame);
      run.at(320, Move::Teleport, frame);
      EXPECT_EQ(run.entered, std::vector<std::string>{volumeAt(320)});
      run.at(320, Move::Driven, frame);  // standing where it landed: no second enter
      run.drive(320, 345, 27.78f, frame);
      EXPECT_EQ(run.entered, expected);
    }
  }
}
