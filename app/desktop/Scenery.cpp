/*
 * Builds the scenery a scene lacks: track along its marker lines, a ground plane below them and a
 * train for the train camera. Marker positions come from the spline controllers, smoothLine turns
 * them into closely spaced points, and buildScenery cuts those into chunks whose quads MeshBuilder
 * gathers by material. A line whose track the scene already provides is not laid again, but still
 * counts towards the ground's extent and height. The ground may carry a second mesh, cut around a
 * large opaque box, and coversAsFound tells whether that box is still as it was when the cut was
 * made.
 */
#include "app/desktop/Scenery.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/track/SplineController.h"
#include "scenes/builders/Names.h"

namespace app {

namespace {

using vm::Vec2;
using vm::Vec3;

constexpr float kStepMetres = 4;     // smoothing of the line through the markers
constexpr float kChunkMetres = 150;  // track pieces are culled chunk by chunk
constexpr float kSleeperSpacing = 0.65f;
// Added on all four sides of the lines' extent, so a straight 1000 m line along z gets ground 2600
// m long and 1600 m wide.
constexpr float kGroundMargin = 800;

// Triangles of several materials, gathered part by part and then laid out as sub-meshes.
class MeshBuilder {
 public:
  // The part numbers passed to quad and box index this fixed list, so they must stay below
  // `parts`.
  explicit MeshBuilder(int parts) : parts_(static_cast<size_t>(parts)) {}

  // A quad a-b-c-d facing `normal`; the winding is fixed up to face it.
  void quad(int part, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
    // Swapping b and d reverses the winding without moving the outline. For a = (0,0,0), b =
    // (0,0,1), c = (1,0,1) the cross product is (0,1,0), so an upward normal leaves the order
    // alone. A quad with no area gives 0 and is also left as it is.
    if (glm::dot(glm::cross(b - a, c - a), normal) < 0) std::swap(b, d);
    Part& p = parts_[static_cast<size_t>(part)];
    auto base = static_cast<std::uint32_t>(p.positions.size());
    const Vec3 corners[4] = {a, b, c, d};
    const Vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
      p.positions.push_back(corners[i]);
      // Corners are not shared between quads, so each face keeps its own flat normal.
      p.normals.push_back(normal);
      p.uvs.push_back(uv[i]);
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) p.indices.push_back(base + i);
  }

  // A box from its centre, axes (unit) and half sizes along them.
  void box(int part, Vec3 c, Vec3 x, Vec3 y, Vec3 z, Vec3 half, bool bottom = false) {
    // A half size of zero would make a face's offset zero, which cannot be normalised, so all
    // three must be non-zero.
    const Vec3 hx = x * half.x, hy = y * half.y, hz = z * half.z;
    auto face = [&](Vec3 n, Vec3 u, Vec3 v) {
      const Vec3 fc = c + n;
      quad(part, fc - u - v, fc - u + v, fc + u + v, fc + u - v, glm::normalize(n));
    };
    face(hx, hz, hy);
    face(-hx, hz, hy);
    face(hy, hx, hz);
    // The underside is left out unless asked for, which saves two triangles on boxes whose bottom
    // is hidden.
    if (bottom) face(-hy, hx, hz);
    face(hz, hx, hy);
    face(-hz, hx, hy);
  }

  // Lays the parts end to end in one vertex and one index list. Every part yields a sub-mesh, even
  // an empty one, so sub-mesh i is always part i and a piece's materials must be listed in the
  // same order as its part enum.
  vm::Mesh build(std::string name) const {
    vm::Mesh m;
    m.name = std::move(name);
    for (const Part& p : parts_) {
      auto base = static_cast<std::uint32_t>(m.positions.size());
      auto first = static_cast<std::uint32_t>(m.indices.size());
      m.positions.insert(m.positions.end(), p.positions.begin(), p.positions.end());
      m.normals.insert(m.normals.end(), p.normals.begin(), p.normals.end());
      m.uvs.insert(m.uvs.end(), p.uvs.begin(), p.uvs.end());
      // Part indices count from the part's own first vertex, so they are shifted by the vertices
      // already laid out.
      for (std::uint32_t i : p.indices) m.indices.push_back(base + i);
      m.subMeshes.push_back({first, static_cast<std::uint32_t>(p.indices.size())});
    }
    m.recalculateBounds();
    return m;
  }

  bool empty() const {
    return std::all_of(parts_.begin(), parts_.end(),
                       [](const Part& p) { return p.indices.empty(); });
  }

 private:
  struct Part {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
  };
  std::vector<Part> parts_;
};

// Depth first, each parent before its children; the starting object itself comes first.
void collectAll(vm::GameObject& obj, std::vector<vm::GameObject*>& out) {
  out.push_back(&obj);
  for (vm::Transform* child : obj.transform().children()) collectAll(child->gameObject(), out);
}

// The explicit list wins and keeps its own order. Otherwise every descendant of the root is a
// marker, ordered by name, and a controller with neither gives no markers.
std::vector<vm::GameObject*> markersOf(const game::SplineController& c) {
  if (!c.mTransforms.empty()) return c.mTransforms;
  std::vector<vm::GameObject*> out;
  if (!c.SplineRoot) return out;
  collectAll(*c.SplineRoot, out);
  std::erase(out, c.SplineRoot);
  // The sort is stable, so markers with equal names stay in hierarchy order.
  std::stable_sort(out.begin(), out.end(), [](const vm::GameObject* a, const vm::GameObject* b) {
    return a->name() < b->name();
  });
  return out;
}

// Runs from p1 at t = 0 to p2 at t = 1, with p0 and p3 only shaping the tangents, so the smoothed
// line passes through every marker.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

std::vector<Vec3> smoothLine(const std::vector<Vec3>& pts, bool closed) {
  const size_t n = pts.size();
  // Two markers or fewer make no curve and come back unchanged, whether closed or not.
  if (n < 3) return pts;
  auto at = [&](long i) {
    // The added n keeps the remainder from going negative: with 5 markers, i = -1 gives (-1 + 5) %
    // 5 = 4, the last one. An open line repeats its end markers instead.
    if (closed) return pts[static_cast<size_t>((i % long(n) + long(n)) % long(n))];
    return pts[static_cast<size_t>(std::clamp(i, 0L, long(n) - 1))];
  };
  std::vector<Vec3> out;
  const long segments = closed ? long(n) : long(n) - 1;
  for (long i = 0; i < segments; ++i) {
    const Vec3 a = at(i), b = at(i + 1);
    // Markers 10 m apart give ceil(10 / 4) = 3 steps, at t = 0, 1/3 and 2/3. The minimum of one
    // keeps coincident markers from dividing by zero below.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(vm::math::distance(a, b) / kStepMetres)));
    // t = 1 is left out because the next stretch emits that point as its own start; otherwise each
    // marker would appear twice.
    for (int s = 0; s < steps; ++s)
      out.push_back(catmullRom(at(i - 1), a, b, at(i + 2), float(s) / float(steps)));
  }
  // The last stretch has no successor, so its end is added here. A closed line thus ends on the
  // very point it began with.
  out.push_back(closed ? pts.front() : pts.back());
  return out;
}

// The level unit vector to the right of `forward`: +z gives +x. A vertical or zero direction has
// none, so a fixed right stands in rather than a division by zero.
Vec3 flatRight(Vec3 forward) {
  Vec3 r = glm::cross(vm::math::kUp, forward);
  r.y = 0;
  const float len = glm::length(r);
  return len > 1e-5f ? r / len : vm::math::kRight;
}

std::shared_ptr<vm::Material> material(const char* name, vm::Color c) {
  return vm::Material::make(name, c);
}

// One chunk of track over line[from..to].
SceneryPiece trackChunk(const std::vector<Vec3>& line, size_t from, size_t to, float& sleeperDue,
                        const std::vector<std::shared_ptr<vm::Material>>& mats) {
  // The order must match the materials buildScenery passes in.
  enum { kBallast, kSleepers, kRails };
  MeshBuilder b(3);
  const Vec3 up = vm::math::kUp;
  for (size_t i = from; i < to; ++i) {
    const Vec3 p0 = line[i], p1 = line[i + 1];
    const Vec3 fwd = vm::math::normalized(p1 - p0);
    // The direction at a point is taken across both its neighbours in the whole line, not just the
    // chunk. This segment's r1 therefore equals the next one's r0, and the cross-sections meet
    // without gaps, even between chunks. At the two ends only the segment's own direction is
    // available.
    const Vec3 r0 = flatRight(i > 0 ? line[i + 1] - line[i - 1] : fwd);
    const Vec3 r1 = flatRight(i + 2 < line.size() ? line[i + 2] - line[i] : fwd);
    // Ballast bed: a flat top and two sloping sides down to the ground.
    const float top = -0.32f, foot = -kGroundBelowRail + 0.02f;
    const float topHalf = 1.7f, footHalf = 2.4f;
    auto at = [&](Vec3 p, Vec3 r, float side, float half, float y) {
      return p + r * (side * half) + up * y;
    };
    b.quad(kBallast, at(p0, r0, -1, topHalf, top), at(p1, r1, -1, topHalf, top),
           at(p1, r1, 1, topHalf, top), at(p0, r0, 1, topHalf, top), up);
    for (float side : {-1.0f, 1.0f}) {
      // Perpendicular to the slope, which runs outwards by footHalf - topHalf while dropping by
      // top - foot; swapping the two lengths gives the normal.
      const Vec3 n = glm::normalize(r0 * side * (top - foot) + up * (footHalf - topHalf));
      b.quad(kBallast, at(p0, r0, side, footHalf, foot), at(p0, r0, side, topHalf, top),
             at(p1, r1, side, topHalf, top), at(p1, r1, side, footHalf, foot), n);
    }
    // Rails: a top and two sides each.
    for (float side : {-1.0f, 1.0f}) {
      // Heights are relative to the line, which runs along the rail tops; each rail is centred
      // half a gauge to its side.
      const float off = side * kGauge * 0.5f, half = 0.036f, low = -0.17f;
      auto rp = [&](Vec3 p, Vec3 r, float dx, float y) { return p + r * (off + dx) + up * y; };
      b.quad(kRails, rp(p0, r0, -half, 0), rp(p1, r1, -half, 0), rp(p1, r1, half, 0),
             rp(p0, r0, half, 0), up);
      b.quad(kRails, rp(p0, r0, half, low), rp(p0, r0, half, 0), rp(p1, r1, half, 0),
             rp(p1, r1, half, low), r0);
      b.quad(kRails, rp(p1, r1, -half, low), rp(p1, r1, -half, 0), rp(p0, r0, -half, 0),
             rp(p0, r0, -half, low), -r0);
    }
    // Sleepers at an even spacing along the whole line.
    const float len = vm::math::distance(p0, p1);
    // sleeperDue is the distance from p0 to the next sleeper. Starting at 0 on a 4 m segment,
    // sleepers fall at 0, 0.65 and so on to 3.9, leaving 4.55.
    while (sleeperDue < len) {
      const float t = len > 0 ? sleeperDue / len : 0;
      const Vec3 c = glm::mix(p0, p1, t) + up * -0.26f;
      const Vec3 r = glm::normalize(glm::mix(r0, r1, t));
      // Reaches from -0.33 to -0.19 below the rail top, so the undrawn underside is sunk 1 cm into
      // the ballast at -0.32.
      b.box(kSleepers, c, r, up, glm::cross(r, up), {1.3f, 0.07f, 0.13f});
      sleeperDue += kSleeperSpacing;
    }
    // Carries the remainder over: 4.55 - 4 puts the next sleeper 0.55 m into the next segment. As
    // the caller owns the value, the spacing also runs on across chunks.
    sleeperDue -= len;
  }
  SceneryPiece piece;
  piece.mesh = std::make_shared<const vm::Mesh>(b.build("Track"));
  piece.materials = mats;
  return piece;
}

// Calls `f` with every visible renderer of the scene that has a mesh to draw.
template <class F>
void forEachDrawn(vm::World& world, F&& f) {
  std::vector<vm::MeshRenderer*> renderers;
  for (const auto& obj : world.objects()) {
    if (obj->isDestroyed()) continue;
    renderers.clear();
    obj->getComponents(renderers);
    for (const vm::MeshRenderer* r : renderers)
      if (r->isVisible() && !r->mesh->indices.empty()) f(*r);
  }
}

// Whether the faces of `m` at the top of its box face up and cover that whole top.
bool wholeTop(const vm::Mesh& m) {
  const float top = m.bounds.max.y;
  double area = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
               c = m.positions[m.indices[i + 2]];
    // Exact comparison works because the bounds' top is itself one of the vertex heights.
    if (a.y != top || b.y != top || c.y != top) continue;
    // Front faces have this winding about their normal (see MeshBuilder::quad).
    area += std::max(0.0f, glm::cross(b - a, c - a).y) / 2;
  }
  const Vec3 size = m.bounds.size();
  // The small tolerance absorbs rounding in the summed area. A flat top of 2 by 3 needs two
  // triangles of area 3 each, and a hole or bevel falls short.
  return size.x > 0 && size.z > 0 && area >= double(size.x) * double(size.z) * (1 - 1e-5);
}

// An unturned, opaque box of the scene whose whole top lies above height `y` over the largest
// part of the rect from `lo` to `hi` (x and z), with that part cut out of a flat piece there.
std::optional<SceneryCover> coverOver(vm::World& world, float y, Vec2 lo, Vec2 hi) {
  // Of equally large overlaps the first one found is kept.
  std::optional<SceneryCover> best;
  float bestArea = 0;
  forEachDrawn(world, [&](const vm::MeshRenderer& r) {
    // With a single sub-mesh, the one material checked in coversAsFound speaks for the whole box.
    if (r.mesh->subMeshCount() != 1 || !wholeTop(*r.mesh)) return;
    SceneryCover c{&r, r.mesh.get(), worldBounds(r), nullptr};
    // The candidate is compared with bounds just taken from it, so here the call tests only for no
    // rotation, positive scale and an opaque material.
    if (!(c.bounds.max.y > y) || !coversAsFound(c, r)) return;
    // `lo` and `hi` hold z in their y component.
    const float w = std::min(hi.x, c.bounds.max.x) - std::max(lo.x, c.bounds.min.x);
    const float d = std::min(hi.y, c.bounds.max.z) - std::max(lo.y, c.bounds.min.z);
    if (w > 0 && d > 0 && w * d > bestArea) {
      bestArea = w * d;
      best = c;
    }
  });
  return best;
}

// Needs at least one point in `lines`, since the median is read without a check.
SceneryPiece groundUnder(vm::World& world, const std::vector<std::vector<Vec3>>& lines) {
  Vec3 lo{1e9f}, hi{-1e9f};
  std::vector<float> heights;
  for (const auto& l : lines)
    for (const Vec3& p : l) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
      heights.push_back(p.y);
    }
  std::nth_element(heights.begin(), heights.begin() + long(heights.size() / 2), heights.end());
  // The median keeps a few high or low points from moving the ground: rail heights 0, 0, 0, 1 and
  // 6 give 0, where the mean would give 1.4.
  const float y = heights[heights.size() / 2] - kGroundBelowRail;
  const float x0 = lo.x - kGroundMargin, x1 = hi.x + kGroundMargin;
  const float z0 = lo.z - kGroundMargin, z1 = hi.z + kGroundMargin;
  auto rect = [&](MeshBuilder& b, float xa, float xb, float za, float zb) {
    // Strips without width are dropped, as happens where the box reaches the ground's edge or
    // beyond it.
    if (xa < xb && za < zb)
      b.quad(0, {xa, y, za}, {xa, y, zb}, {xb, y, zb}, {xb, y, za}, vm::math::kUp);
  };
  MeshBuilder b(1);
  // The whole ground is always built; the version cut around the box is kept beside it, not
  // instead of it.
  rect(b, x0, x1, z0, z1);
  SceneryPiece piece;
  piece.mesh = std::make_shared<const vm::Mesh>(b.build("Ground"));
  piece.materials = {material("Grass", {0.36f, 0.52f, 0.27f, 1})};
  piece.cover = coverOver(world, y, {x0, z0}, {x1, z1});
  if (piece.cover) {
    // The ground around the box: the strips before and after it along z, then beside it.
    const vm::Bounds& box = piece.cover->bounds;
    // Clamped to the ground, so a box that sticks out cuts only the part they share.
    const float hx0 = std::max(x0, box.min.x), hx1 = std::min(x1, box.max.x);
    const float hz0 = std::max(z0, box.min.z), hz1 = std::min(z1, box.max.z);
    MeshBuilder around(1);
    rect(around, x0, x1, z0, hz0);
    rect(around, x0, x1, hz1, z1);
    rect(around, x0, hx0, hz0, hz1);
    rect(around, hx1, x1, hz0, hz1);
    // Spanning the whole piece's box (with two empty faces at its corners), so that both are
    // placed alike.
    for (const Vec3 corner : {Vec3{x0, y, z0}, Vec3{x1, y, z1}})
      around.quad(0, corner, corner, corner, corner, vm::math::kUp);
    piece.cover->uncovered = std::make_shared<const vm::Mesh>(around.build("Ground"));
  }
  return piece;
}

// A metro car, 20 m long with its driving cab at +z, standing on the rails at the origin.
SceneryPiece train() {
  // Part numbers, in the order of the materials listed below.
  enum { kBody, kStripe, kWindows, kRoof, kUnder, kDoors };
  MeshBuilder b(6);
  const Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  b.box(kBody, {0, 2.1f, 0}, x, y, z, {1.45f, 1.5f, 10});
  b.box(kRoof, {0, 3.7f, 0}, x, y, z, {1.3f, 0.12f, 9.8f});
  b.box(kUnder, {0, 0.45f, 0}, x, y, z, {1.2f, 0.3f, 9.4f}, true);
  // These reach from 0 to 0.7 m, so they stand on the rail tops.
  for (float zc : {-6.5f, 6.5f}) b.box(kUnder, {0, 0.35f, zc}, x, y, z, {1.0f, 0.35f, 1.3f}, true);
  for (float side : {-1.0f, 1.0f}) {
    b.box(kStripe, {side * 1.47f, 1.35f, 0}, x, y, z, {0.03f, 0.14f, 9.9f});
    b.box(kWindows, {side * 1.47f, 2.65f, 0.4f}, x, y, z, {0.03f, 0.45f, 8.2f});
    // The doors reach out to 1.52 m, past the stripe and windows at 1.50 m and the body at 1.45 m,
    // so they show in front of both where they overlap.
    for (float zc : {-5.0f, 0.0f, 5.0f})
      b.box(kDoors, {side * 1.49f, 2.0f, zc}, x, y, z, {0.03f, 1.3f, 0.65f});
  }
  // Cab: a windscreen and the line colour across the nose, single faces looking out, so that
  // the driver's view from inside the cab stays clear.
  auto front = [&](int part, float cy, float hx, float hy) {
    // 2 cm ahead of the body's end at z = 10, so that the two surfaces do not fight in the depth
    // test.
    const float fz = 10.02f;
    b.quad(part, {-hx, cy - hy, fz}, {-hx, cy + hy, fz}, {hx, cy + hy, fz}, {hx, cy - hy, fz}, z);
  };
  front(kWindows, 2.7f, 1.2f, 0.55f);
  front(kStripe, 1.35f, 1.4f, 0.14f);
  SceneryPiece piece;
  piece.mesh = std::make_shared<const vm::Mesh>(b.build("Train"));
  piece.materials = {material("TrainBody", {0.82f, 0.83f, 0.86f, 1}),
                     material("TrainStripe", {0.52f, 0.22f, 0.66f, 1}),
                     material("TrainWindows", {0.16f, 0.2f, 0.27f, 1}),
                     material("TrainRoof", {0.45f, 0.46f, 0.5f, 1}),
                     material("TrainUnder", {0.12f, 0.12f, 0.13f, 1}),
                     material("TrainDoors", {0.66f, 0.67f, 0.72f, 1})};
  piece.followsRig = true;
  return piece;
}

struct MarkerLine {
  std::vector<Vec3> points;
  bool closed = false;
};

std::vector<MarkerLine> markerLines(vm::World& world) {
  std::vector<MarkerLine> lines;
  for (const auto& obj : world.objects()) {
    if (obj->isDestroyed()) continue;
    auto* c = obj->getComponent<game::SplineController>();
    if (!c) continue;
    MarkerLine line;
    for (vm::GameObject* m : markersOf(*c)) line.points.push_back(m->transform().position());
    // A single marker gives no direction to lay track along.
    if (line.points.size() < 2) continue;
    line.closed = c->AutoClose;
    lines.push_back(std::move(line));
  }
  return lines;
}

// World-space boxes around every visible model of the scene.
std::vector<vm::Bounds> modelBounds(vm::World& world) {
  std::vector<vm::Bounds> out;
  forEachDrawn(world, [&](const vm::MeshRenderer& r) { out.push_back(worldBounds(r)); });
  return out;
}

// The scene lays the line's track itself (level scenes do) when one of its models lies just
// under the rail tops half way along every stretch between two markers.
bool laidByScene(const MarkerLine& line, const std::vector<vm::Bounds>& models) {
  constexpr float kBelowRailTop = 0.1f;
  for (size_t i = 0; i + 1 < line.points.size(); ++i) {
    // Markers at (0,5,0) and (0,5,20) are probed at (0,4.9,10). The test is against axis-aligned
    // boxes, not the models' triangles, and one miss is enough for the whole line to be laid.
    const Vec3 probe = (line.points[i] + line.points[i + 1]) * 0.5f - vm::math::kUp * kBelowRailTop;
    if (std::none_of(models.begin(), models.end(),
                     [&](const vm::Bounds& b) { return b.contains(probe); }))
      return false;
  }
  return true;
}

bool hasModel(vm::GameObject& obj) {
  std::vector<vm::MeshRenderer*> renderers;
  obj.getComponentsInChildren(renderers, true);
  return !renderers.empty();
}

}  // namespace

// Returns every line, including those whose track the scene lays itself, smoothed just as
// buildScenery does.
std::vector<std::vector<Vec3>> trackLines(vm::World& world) {
  std::vector<std::vector<Vec3>> lines;
  for (const MarkerLine& m : markerLines(world)) lines.push_back(smoothLine(m.points, m.closed));
  return lines;
}

// The box around the turned and scaled mesh box, found without visiting its corners: each world
// extent sums the absolute contributions of the three local axes. Extents (1,1,5) turned 90
// degrees about y become (5,1,1). The absolute values also make mirrored scales come out right.
vm::Bounds worldBounds(const vm::MeshRenderer& r) {
  const vm::Transform& t = r.transform();
  glm::mat3 m = glm::mat3_cast(t.rotation());
  for (int a = 0; a < 3; ++a) m[a] *= t.lossyScale()[a];
  const Vec3 c = t.position() + m * r.mesh->bounds.center();
  const Vec3 e = r.mesh->bounds.extents();
  const Vec3 we = glm::abs(m[0]) * e.x + glm::abs(m[1]) * e.y + glm::abs(m[2]) * e.z;
  return {c - we, c + we};
}

bool coversAsFound(const SceneryCover& c, const vm::MeshRenderer& r) {
  // The rotation must be exactly the identity, because a turned box would no longer fill its
  // axis-aligned bounds.
  if (r.mesh.get() != c.boxMesh || r.transform().rotation() != glm::quat(1, 0, 0, 0)) return false;
  const Vec3 s = r.transform().lossyScale();
  // A negative y scale would turn the checked top face downwards. Written as a negation, the test
  // also rejects NaN.
  if (!(s.x > 0 && s.y > 0 && s.z > 0)) return false;
  const vm::Material* m = r.materialAt(0);
  if (!m || !(m->color.a >= kOpaqueAlpha)) return false;
  const vm::Bounds b = worldBounds(r);
  // Exact on purpose: the hole was cut to these very bounds, so any movement or resizing counts as
  // a change.
  return b.min == c.bounds.min && b.max == c.bounds.max;
}

Scenery buildScenery(vm::World& world) {
  Scenery s;
  std::vector<std::vector<Vec3>> lines;
  std::vector<std::vector<Vec3>> toLay;
  const std::vector<vm::Bounds> models = modelBounds(world);
  for (const MarkerLine& m : markerLines(world)) {
    lines.push_back(smoothLine(m.points, m.closed));
    if (!laidByScene(m, models)) toLay.push_back(lines.back());
  }
  // Shared by all track chunks, in trackChunk's part order.
  const std::vector<std::shared_ptr<vm::Material>> trackMats = {
      material("Ballast", {0.48f, 0.45f, 0.42f, 1}), material("Sleepers", {0.36f, 0.27f, 0.2f, 1}),
      material("Rails", {0.72f, 0.73f, 0.76f, 1})};
  for (const auto& line : toLay) {
    float sleeperDue = 0;
    size_t from = 0;
    float run = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      run += vm::math::distance(line[i], line[i + 1]);
      // With 4 m segments a chunk closes after 38 of them, at 152 m. The last segment closes
      // whatever is left, so the final chunk may be short.
      if (run >= kChunkMetres || i + 2 == line.size()) {
        s.pieces.push_back(trackChunk(line, from, i + 1, sleeperDue, trackMats));
        // The next chunk starts on the point where this one ended, so no segment is skipped or
        // laid twice.
        from = i + 1;
        run = 0;
      }
    }
  }
  // The check also guards groundUnder, which cannot work without points.
  if (!lines.empty()) s.pieces.push_back(groundUnder(world, lines));
  // A rig with a mesh renderer of its own, or below it, keeps that instead of getting the built
  // train.
  if (vm::GameObject* rig = world.find(scenes::names::kTrainCamera); rig && !hasModel(*rig))
    s.pieces.push_back(train());
  return s;
}

}  // namespace app
