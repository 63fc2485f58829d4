#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/AabbTree.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"

using namespace vm;
using physics::Aabb;
using physics::Shape;

namespace {

struct Pose {
  Vec3 position{0};
  Vec3 euler{0};
  Vec3 scale{1};
};

struct Body {
  enum Kind { Box, Sphere } kind;
  Vec3 center;
  Vec3 size;  // box edges; x is the radius of a sphere
  Pose pose;
  Pose parent;  // the object sits under a parent with this pose
};

Collider& build(World& w, const Body& b) {
  auto& parent = w.create("parent");
  parent.transform().setPosition(b.parent.position);
  parent.transform().setEulerAngles(b.parent.euler);
  parent.transform().setLocalScale(b.parent.scale);
  auto& obj = w.create("body", &parent.transform());
  obj.transform().setLocalPosition(b.pose.position);
  obj.transform().setLocalEulerAngles(b.pose.euler);
  obj.transform().setLocalScale(b.pose.scale);
  if (b.kind == Body::Box) {
    auto& c = obj.addComponent<BoxCollider>();
    c.center = b.center;
    c.size = b.size;
    return c;
  }
  auto& c = obj.addComponent<SphereCollider>();
  c.center = b.center;
  c.radius = b.size.x;
  return c;
}

// A small sphere used to probe where a shape reaches.
Body probe(Vec3 at) {
  return {Body::Sphere, Vec3(0), Vec3(0.05f), {at}, {}};
}

}  // namespace

TEST(Shapes, OverlapHonoursRotationScaleAndCentre) {
  const Body cube{Body::Box, Vec3(0), Vec3(2), {}, {}};
  const Body turned{Body::Box, Vec3(0), Vec3(2), {Vec3(0), {0, 45, 0}}, {}};
  // Under a parent stretched 4x along x and turned 90 degrees: the box reaches 2 m along z.
  const Body stretched{Body::Box, Vec3(0), Vec3(1), {}, {Vec3(0), {0, 90, 0}, {4, 1, 1}}};
  // A mirrored object: the centre offset flips to the other side.
  const Body mirrored{Body::Box, Vec3(1, 0, 0), Vec3(1), {Vec3(0), Vec3(0), {-2, 1, 1}}, {}};
  const Body tallSphere{Body::Sphere, Vec3(0), Vec3(1), {Vec3(0), Vec3(0), {1, 3, 0.5f}}, {}};
  const Body offsetSphere{Body::Sphere, Vec3(0, 0, 2), Vec3(0.5f), {Vec3(0), {0, 90, 0}}, {}};
  const Body offsetBox{Body::Box, Vec3(0, 0, 1), Vec3(1), {Vec3(0), {0, 90, 0}, Vec3(2)}, {}};
  struct Case {
    const char* what;
    Body a, b;
    bool touch;
  };
  const Case cases[] = {
      {"cubes apart", cube, {Body::Box, Vec3(0), Vec3(2), {{2.1f, 0, 0}}, {}}, false},
      {"cubes face to face", cube, {Body::Box, Vec3(0), Vec3(2), {{2.0f, 0, 0}}, {}}, true},
      {"cube side", cube, probe({1.2f, 0, 0}), false},
      {"turned cube reaches its corner", turned, probe({1.35f, 0, 0}), true},
      {"turned cube, past the corner", turned, probe({1.5f, 0, 0}), false},
      {"turned cube against turned cube",
       turned,
       {Body::Box, Vec3(0), Vec3(2), {{2.7f, 0, 0}, {0, 45, 0}}, {}},
       true},
      {"parent scale and turn, inside", stretched, probe({0, 0, 2.0f}), true},
      {"parent scale and turn, beyond", stretched, probe({0, 0, 2.2f}), false},
      {"parent scale and turn, narrow side", stretched, probe({0.6f, 0, 0}), false},
      {"mirrored centre", mirrored, probe({-2.9f, 0, 0}), true},
      {"mirrored, not on the unmirrored side", mirrored, probe({1.5f, 0, 0}), false},
      {"sphere radius from the largest scale", tallSphere, probe({2.9f, 0, 0}), true},
      {"sphere radius, beyond", tallSphere, probe({3.1f, 0, 0}), false},
      {"sphere centre turns with the object", offsetSphere, probe({2, 0, 0}), true},
      {"sphere centre, unturned place", offsetSphere, probe({0, 0, 2}), false},
      {"box centre scaled and turned", offsetBox, probe({2.9f, 0, 0}), true},
      {"box centre, unturned place", offsetBox, probe({0, 0, 2}), false},
      {"sphere against sphere",
       offsetSphere,
       {Body::Sphere, Vec3(0), Vec3(0.5f), {{3, 0, 0}}, {}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    Collider& a = build(engine.world(), c.a);
    Collider& b = build(engine.world(), c.b);
    EXPECT_EQ(Physics::overlaps(a, b), c.touch);
    EXPECT_EQ(Physics::overlaps(b, a), c.touch);
  }
}

// The extent of a box's corners along the axis l.
void project(const Shape& s, const Vec3& l, float& lo, float& hi) {
  lo = 1e9f;
  hi = -1e9f;
  for (int m = 0; m < 8; ++m) {
    Vec3 p = s.center;
    for (int i = 0; i < 3; ++i) p += s.axis[i] * s.half[i] * ((m >> i & 1) ? 1.0f : -1.0f);
    lo = std::min(lo, glm::dot(p, l));
    hi = std::max(hi, glm::dot(p, l));
  }
}

TEST(Shapes, BoxesSeparatedOnlyAcrossTheirEdges) {
  // Corner-to-corner placements where no face separates the boxes but a pair of edges does.
  Shape a = Shape::box(Vec3(0), math::kIdentity, Vec3(1));
  auto separates = [&](const Shape& b, const Vec3& l) {
    float a0, a1, b0, b1;
    project(a, l, a0, a1);
    project(b, l, b0, b1);
    return a1 < b0 || b1 < a0;
  };
  for (Vec3 euler : {Vec3(0, 15, 15), Vec3(0, 30, 45), Vec3(0, 15, 60)}) {
    SCOPED_TRACE(testing::Message() << "euler " << euler.y << " " << euler.z);
    // Walk in from afar to the last placement where an edge pair still separates them.
    Shape b;
    bool edgeCase = false;
    for (float d = 3.0f; d > 1.0f && !edgeCase; d -= 0.01f) {
      b = Shape::box(Vec3(d, d, 0), math::euler(euler), Vec3(1));
      bool face = false;
      for (const Vec3& l : a.axis) face = face || separates(b, l);
      for (const Vec3& l : b.axis) face = face || separates(b, l);
      bool edge = false;
      for (const Vec3& x : a.axis)
        for (const Vec3& y : b.axis) edge = edge || separates(b, glm::cross(x, y));
      edgeCase = !face && edge;
    }
    ASSERT_TRUE(edgeCase);
    EXPECT_FALSE(physics::overlap(a, b));
    EXPECT_TRUE(physics::overlap(a, b.translated(Vec3(-0.3f, -0.3f, 0))));
  }
}

// How far apart two shapes are, computed without the engine's code: distances for spheres,
// projections of the corners on the 15 candidate axes for boxes. Positive when apart.
float gap(const Shape& a, const Shape& b) {
  using K = Shape::Kind;
  if (a.kind == K::Sphere && b.kind == K::Sphere)
    return glm::length(a.center - b.center) - a.radius - b.radius;
  if (a.kind != b.kind) {
    const Shape& s = a.kind == K::Sphere ? a : b;
    const Shape& box = a.kind == K::Sphere ? b : a;
    Vec3 nearest = box.center;
    for (int i = 0; i < 3; ++i) {
      float x = glm::dot(s.center - box.center, box.axis[i]);
      nearest += box.axis[i] * std::clamp(x, -box.half[i], box.half[i]);
    }
    return glm::length(s.center - nearest) - s.radius;
  }
  Vec3 axes[15];
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    axes[count++] = a.axis[i];
    axes[count++] = b.axis[i];
  }
  for (const Vec3& x : a.axis)
    for (const Vec3& y : b.axis)
      if (glm::length(glm::cross(x, y)) > 1e-3f) axes[count++] = glm::normalize(glm::cross(x, y));
  float widest = -1e9f;
  for (int i = 0; i < count; ++i) {
    const Vec3& l = axes[i];
    float a0, a1, b0, b1;
    project(a, l, a0, a1);
    project(b, l, b0, b1);
    widest = std::max(widest, std::max(b0 - a1, a0 - b1));
  }
  return widest;
}

// The sweep against that independent measure, sampled along the motion: the first contact it
// reports must be a touch, nothing may touch before it, and a miss means no sample touches.
TEST(Shapes, SweepFindsTheFirstContactAlongTheMotion) {
  std::mt19937 rng(7);
  auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  auto randomShape = [&](Vec3 at) {
    if (uni(0, 1) < 0.4f) return Shape::sphere(at, uni(0.05f, 2.0f));
    Quat q = math::euler(uni(0, 360), uni(0, 360), uni(0, 360));
    return Shape::box(at, q, Vec3(uni(0.05f, 2), uni(0.05f, 2), uni(0.05f, 2)));
  };
  constexpr int kSamples = 400;
  int hits = 0;
  int kinds[4] = {};
  for (int n = 0; n < 3000; ++n) {
    Shape b = randomShape(Vec3(0));
    Vec3 from(uni(-6, 6), uni(-6, 6), uni(-6, 6));
    // Most motions aim near the resting shape, so that many meet it; the rest go anywhere,
    // away from it too.
    Vec3 to = n % 4 ? -from + Vec3(uni(-3, 3), uni(-3, 3), uni(-3, 3))
                    : Vec3(uni(-6, 6), uni(-6, 6), uni(-6, 6));
    Shape a = randomShape(from);
    Vec3 d = to - from;
    float t = -1;
    bool hit = physics::sweep(a, b, d, 0, t);
    auto gapAt = [&](float s) { return gap(a.translated(s * d), b); };
    int first = -1;
    for (int i = 0; i <= kSamples && first < 0; ++i)
      if (gapAt(static_cast<float>(i) / kSamples) <= 0) first = i;
    SCOPED_TRACE(testing::Message() << "case " << n);
    if (!hit) {
      ASSERT_EQ(first, -1) << "missed a contact at t=" << static_cast<float>(first) / kSamples;
      continue;
    }
    ++hits;
    ++kinds[(a.kind == Shape::Kind::Box ? 2 : 0) + (b.kind == Shape::Kind::Box ? 1 : 0)];
    ASSERT_GE(t, 0.0f);
    ASSERT_LE(t, 1.0f);
    ASSERT_LE(gapAt(t), 1e-3f) << "not touching at the reported t=" << t;
    if (first >= 0) {
      ASSERT_LE(t, static_cast<float>(first) / kSamples + 1e-4f);
    }
    if (t > 2e-3f) {
      ASSERT_GT(gapAt(t - 2e-3f), -1e-4f) << "touched before t=" << t;
    }
  }
  EXPECT_GT(hits, 1000);  // the fixture exercises contacts, not only misses
  for (int k : kinds) EXPECT_GT(k, 100);
}

TEST(AabbTree, QueriesMatchABruteForceScanThroughInsertsMovesAndRemovals) {
  std::mt19937 rng(3);
  auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  auto randomBox = [&]() {
    // Spread along a line, as volumes along a track are.
    Vec3 c(uni(-50, 50), uni(-2, 2), uni(0, 2000));
    Vec3 e(uni(0.1f, 4), uni(0.5f, 3), uni(0.1f, 15));
    return Aabb{c - e, c + e};
  };
  physics::AabbTree tree;
  std::vector<int> leaves;
  std::vector<Aabb> boxes;
  std::vector<bool> alive;
  auto check = [&]() {
    ASSERT_TRUE(tree.valid());
    for (int q = 0; q < 30; ++q) {
      Aabb query = randomBox();
      std::vector<int> got;
      tree.query(query, [&](int payload) { got.push_back(payload); });
      std::vector<int> want;
      for (size_t i = 0; i < boxes.size(); ++i)
        if (alive[i] && boxes[i].overlaps(query)) want.push_back(static_cast<int>(i));
      std::sort(got.begin(), got.end());
      ASSERT_EQ(got, want);
    }
  };
  for (int i = 0; i < 2000; ++i) {
    boxes.push_back(randomBox());
    alive.push_back(true);
    leaves.push_back(tree.insert(boxes.back(), i));
  }
  check();
  // Insertion in sorted order along the line is the tree's worst case without balancing.
  EXPECT_LE(tree.height(), 24);
  for (int round = 0; round < 3000; ++round) {
    size_t i = std::uniform_int_distribution<size_t>(0, boxes.size() - 1)(rng);
    if (!alive[i]) {
      boxes[i] = randomBox();
      leaves[i] = tree.insert(boxes[i], static_cast<int>(i));
      alive[i] = true;
    } else if (round % 3 == 0) {
      tree.remove(leaves[i]);
      alive[i] = false;
    } else {
      boxes[i] = randomBox();
      tree.update(leaves[i], boxes[i]);
    }
  }
  check();
  EXPECT_EQ(tree.leafCount(), static_cast<size_t>(std::count(alive.begin(), alive.end(), true)));
  EXPECT_LE(tree.height(), 24);

  physics::AabbTree sorted;
  for (int i = 0; i < 4096; ++i) {
    Vec3 c(0, 0, static_cast<float>(i) * 2.0f);
    sorted.insert(Aabb{c - Vec3(1), c + Vec3(1)}, i);
  }
  EXPECT_TRUE(sorted.valid());
  EXPECT_LE(sorted.height(), 20);  // balanced: about 1.44 log2(n) at worst
}

// A mover's neighbourhood stands in for a query: the same leaves in the same order, however
// the box creeps, jumps or stops and however the tree changes under it.
TEST(AabbTree, NeighbourhoodQueriesGiveWhatAPlainQueryGives) {
  std::mt19937 rng(11);
  auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  physics::AabbTree tree;
  std::vector<int> leaves;
  for (int i = 0; i < 600; ++i) {
    Vec3 c(uni(-6, 6), 0, uni(0, 600));
    Vec3 e(uni(0.2f, 3), 1, uni(0.2f, 15));
    leaves.push_back(tree.insert(Aabb{c - e, c + e}, i));
  }
  physics::AabbTree::Neighbourhood near;
  Vec3 at(0, 0, 0);
  const Vec3 half(1.5f, 2, 30);  // a train's box
  for (int step = 0; step < 3000; ++step) {
    const float r = uni(0, 1);
    if (r < 0.01f)
      at.z = uni(0, 600);  // a teleport
    else if (r < 0.4f)
      at.z += uni(0, 0.5f);  // driving
    if (step % 97 == 0) {
      const size_t i = static_cast<size_t>(step) % leaves.size();
      Vec3 c(uni(-6, 6), 0, at.z + uni(-20, 20));  // a volume moved close by
      tree.update(leaves[i], Aabb{c - Vec3(1), c + Vec3(1)});
    }
    const Aabb box{at - half, at + half};
    std::vector<int> want;
    tree.query(box, [&](int payload) { want.push_back(payload); });
    std::vector<int> got;
    tree.query(box, 3.0f, near, [&](int payload) { got.push_back(payload); });
    ASSERT_EQ(got, want) << "step " << step;
  }
}
