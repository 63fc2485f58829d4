/*
 * Builds the visible line from a list of track points. Each pair of neighbouring points becomes
 * one segment object with ballast, rails and sleepers, and a tunnel around it where the track lies
 * deep enough and openings were passed in. The main line also gets a ground slab and scattered
 * trees and houses, while a siding gets the track alone. Sleepers, trees and houses share one set
 * of meshes and materials, and their placing depends on nothing but the points.
 */
#include "scenes/builders/TrackScenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/builders/Props.h"

namespace scenes {

namespace {
constexpr vm::Color kBallast{0.42f, 0.40f, 0.38f, 1};
constexpr vm::Color kRail{0.55f, 0.55f, 0.6f, 1};
constexpr vm::Color kTunnel{0.28f, 0.27f, 0.26f, 1};
constexpr vm::Color kGround{0.36f, 0.48f, 0.30f, 1};
constexpr float kGauge = 1.435f;
constexpr float kUnderground = 2;  // metres below the start: the track runs in the tunnel
constexpr float kSleeperSpacing = 1.0f;
// Longest first and ending in 1, so that taking the largest run that still fits uses up any whole
// number of sleepers. The mesh array in the kit has one slot for each of these three entries.
constexpr std::array<int, 3> kSleeperRuns = {16, 4, 1};
constexpr float kLineSideSpacing = 28;  // metres between trees or houses on one side
constexpr float kClearance = 16;        // nothing stands nearer the track than this

// Depth is measured from the first point, so the list must not be empty. With a start at height 0,
// a point at -2 still counts as above ground and one at -2.5 does not.
bool underground(const std::vector<TrackPoint>& points, const vm::Vec3& p) {
  return points.front().position.y - p.y > kUnderground;
}

// A cheap, repeatable scatter: the same line always gets the same scenery.
float hash01(std::uint32_t n) {
  n = (n ^ 61u) ^ (n >> 16);
  n *= 9u;
  n ^= n >> 4;
  n *= 0x27d4eb2du;
  n ^= n >> 15;
  // The low 16 bits are scaled to 0..1 with both ends included, so a caller that turns the result
  // into an index must allow for exactly 1.
  return static_cast<float>(n & 0xffffu) / 65535.0f;
}

// Drops the sub-mesh ranges of a mesh joined from several parts, then works out its bounds from
// the joined shape.
vm::Mesh oneRange(vm::Mesh m) {
  m.subMeshes.clear();
  m.recalculateBounds();
  return m;
}

// The few shapes the whole line side is made of, shared by every copy.
struct LineSideKit {
  std::shared_ptr<const vm::Mesh> sleeperRuns[3], trunk, crown, houses[3], roofs[3];
  std::shared_ptr<vm::Material> sleeper, bark, leaves, walls[3], roof;
};

const LineSideKit& kit() {
  // Built on the first call and kept until the program ends; later calls return the same meshes
  // and materials, which is what lets the copies share them.
  static const LineSideKit k = [] {
    LineSideKit s;
    // Only the sleepers' tops show above the ballast: two triangles each.
    const vm::Mesh top = vm::Mesh::plane(2.5f, 0.26f);
    for (size_t r = 0; r < kSleeperRuns.size(); ++r) {
      vm::Mesh run;
      const int n = kSleeperRuns[r];
      // Centres the run on its own origin: four sleepers lie at -1.5, -0.5, 0.5 and 1.5 m.
      for (int i = 0; i < n; ++i)
        run.append(
            top, {0, 0, (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kSleeperSpacing});
      s.sleeperRuns[r] = std::make_shared<const vm::Mesh>(oneRange(std::move(run)));
    }
    s.trunk = std::make_shared<const vm::Mesh>(vm::Mesh::cylinder(0.22f, 2.4f, 5));
    vm::Mesh crown;
    crown.append(vm::Mesh::cylinder(1.9f, 2.2f, 6), {0, 0, 0});
    crown.append(vm::Mesh::cylinder(1.3f, 2.0f, 6), {0, 1.8f, 0});
    crown.append(vm::Mesh::cylinder(0.6f, 1.6f, 6), {0, 3.3f, 0});
    s.crown = std::make_shared<const vm::Mesh>(oneRange(std::move(crown)));
    // Width, height and length. lineSide() lifts a house by half its height, so the heights 6, 9
    // and 14 must stay in step with the 3, 4.5 and 7 there.
    const vm::Vec3 sizes[3] = {{8, 6, 10}, {12, 9, 8}, {6, 14, 6}};
    for (int i = 0; i < 3; ++i) {
      s.houses[i] = std::make_shared<const vm::Mesh>(vm::Mesh::box(sizes[i]));
      vm::Mesh roof;
      // The lift to the top of the walls is baked into the mesh, so a roof object sits at its
      // house's own origin.
      roof.append(vm::Mesh::box({sizes[i].x + 0.6f, 0.5f, sizes[i].z + 0.6f}),
                  {0, sizes[i].y / 2 + 0.25f, 0});
      s.roofs[i] = std::make_shared<const vm::Mesh>(oneRange(std::move(roof)));
    }
    s.sleeper = vm::Material::make("Sleeper", {0.35f, 0.26f, 0.2f, 1});
    s.bark = vm::Material::make("Bark", {0.38f, 0.26f, 0.16f, 1});
    s.leaves = vm::Material::make("Leaves", {0.18f, 0.42f, 0.2f, 1});
    s.walls[0] = vm::Material::make("WallCream", {0.86f, 0.8f, 0.66f, 1});
    s.walls[1] = vm::Material::make("WallBrick", {0.62f, 0.32f, 0.24f, 1});
    s.walls[2] = vm::Material::make("WallGrey", {0.6f, 0.63f, 0.68f, 1});
    s.roof = vm::Material::make("Roof", {0.3f, 0.2f, 0.2f, 1});
    return s;
  }();
  return k;
}

vm::GameObject& shape(vm::World& w, const char* name, vm::Transform* parent, vm::Vec3 at,
                      std::shared_ptr<const vm::Mesh> mesh, std::shared_ptr<vm::Material> m) {
  vm::GameObject& o = w.create(name, parent);
  o.transform().setLocalPosition(at);
  o.addComponent<vm::MeshRenderer>(std::move(mesh), std::move(m));
  return o;
}

// The sleepers under one segment's rails: runs of 16, 4 and 1, copies of three shared meshes,
// so that the renderer draws each kind in one instanced call and culls few objects.
void sleepers(vm::World& w, vm::GameObject& seg, float len) {
  const LineSideKit& k = kit();
  // A 25 m segment takes 25 sleepers as runs of 16, 4, 4 and 1, centred at -4.5, 5.5, 9.5 and 12.
  // A fraction of a metre left over gets no sleeper. Here z is the place of the next single
  // sleeper, hence the half span less half a spacing when a run is placed.
  int left = static_cast<int>(len / kSleeperSpacing);
  float z = -len / 2 + kSleeperSpacing / 2;
  for (size_t r = 0; r < kSleeperRuns.size(); ++r)
    for (; left >= kSleeperRuns[r]; left -= kSleeperRuns[r]) {
      const float span = static_cast<float>(kSleeperRuns[r]) * kSleeperSpacing;
      shape(w, "Sleepers", &seg.transform(), {0, 0.16f, z + (span - kSleeperSpacing) / 2},
            k.sleeperRuns[r], k.sleeper);
      z += span;
    }
}

// Checks against all the points, not just the near ones, because the line may bend back past this
// spot. Height is ignored, so track in a tunnel below keeps its strip clear too.
bool clearOfTrack(const std::vector<TrackPoint>& points, const vm::Vec3& p) {
  for (const TrackPoint& t : points) {
    vm::Vec3 d = t.position - p;
    d.y = 0;
    if (glm::dot(d, d) < kClearance * kClearance) return false;
  }
  return true;
}

// Trees, and now and then a house, on both sides of the line above ground.
void lineSide(vm::World& w, const std::vector<TrackPoint>& points) {
  const LineSideKit& k = kit();
  vm::GameObject& root = w.create("LineSide");
  // Level with the top of the ground slab, whose middle is 0.4 m below the start and which is 0.2
  // m thick.
  const float ground = points.front().position.y - 0.3f;
  // Distance from the start of the next segment to its first spot, so that the spacing runs on
  // across the markers.
  float carried = 0;
  std::uint32_t n = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const vm::Vec3 a = points[i].position, b = points[i + 1].position;
    const float len = vm::math::distance(a, b);
    if (len <= 0) continue;
    // Points to the right of travel. It needs normalising because on a slope the level part of dir
    // is shorter than 1.
    const vm::Vec3 dir = (b - a) / len, across = vm::math::normalized(vm::Vec3{dir.z, 0, -dir.x});
    for (float s = carried; s < len; s += kLineSideSpacing / 2) {
      const vm::Vec3 on = a + dir * s;
      // Counted before any spot is skipped, so the sides keep alternating and a skipped spot does
      // not shift the scatter of those after it.
      ++n;
      if (underground(points, on)) continue;
      const float side = n % 2 ? 1.0f : -1.0f;
      // Between 18 and 40 m from the track, then moved up to 4 m along it either way. On a bend
      // that can still land near another stretch, which is why the clearance is tested afterwards.
      const float off = kClearance + 2 + 22 * hash01(n);
      vm::Vec3 at = on + across * (side * off) + dir * (8 * hash01(n * 7 + 1) - 4);
      at.y = ground;
      if (!clearOfTrack(points, at)) continue;
      if (hash01(n * 13 + 5) < 0.22f) {
        // The factor stays under 3 because the hash can be exactly 1, which would otherwise give
        // index 3, past the last house.
        const int h = static_cast<int>(hash01(n * 3 + 2) * 2.999f);
        const float half = h == 0 ? 3 : h == 1 ? 4.5f : 7;
        vm::GameObject& house = shape(w, "House", &root.transform(), at + vm::Vec3{0, half, 0},
                                      k.houses[h], k.walls[(n / 2) % 3]);
        house.transform().setRotation(vm::math::lookRotation(dir));
        shape(w, "HouseRoof", &house.transform(), {0, 0, 0}, k.roofs[h], k.roof);
      } else {
        vm::GameObject& tree =
            shape(w, "Tree", &root.transform(), at + vm::Vec3{0, 1.2f, 0}, k.trunk, k.bark);
        shape(w, "TreeCrown", &tree.transform(), {0, 2.2f, 0}, k.crown, k.leaves);
      }
    }
    // What is left of the 14 m step after this segment. A 25 m segment entered with 0 has spots at
    // 0 and 14, so the next falls 3 m into the following one: 0 + 14 - 11.
    carried = std::fmod(carried + kLineSideSpacing / 2 - std::fmod(len, kLineSideSpacing / 2),
                        kLineSideSpacing / 2);
  }
}
// The stretch of a segment (local z from -len/2 to len/2) that an opening on `side` takes.
struct Cut {
  float from = 0, to = 0;
  bool any() const { return to > from; }
};
// Returns the first opening on that side that overlaps the segment, or an empty cut. The side is
// compared exactly, so openings must carry +1 or -1.
Cut openingOn(const std::vector<TunnelOpening>& openings, const vm::Vec3& mid,
              const vm::Vec3& along, float len, float side) {
  for (const TunnelOpening& o : openings) {
    if (o.side != side) continue;
    const vm::Vec3 d = o.centre - mid;
    const float z = glm::dot(d, along);
    if (glm::length(d - along * z) > 3) continue;  // another track's
    // Clamped to the segment: with a length of 25, an opening centred 20 m ahead with a half
    // length of 30 gives -10 to 12.5. One wholly outside ends up with to below from, which any()
    // rejects.
    Cut c{std::max(-len / 2, z - o.halfLength), std::min(len / 2, z + o.halfLength)};
    if (c.any()) return c;
  }
  return {};
}

// One piece of wall or roof along the segment from local z `from` to `to`.
void tunnelPiece(vm::World& w, const char* name, vm::GameObject& seg, float x, float y,
                 vm::Vec2 section, float from, float to) {
  // Drops the empty remainder where an opening reaches the end of the segment.
  if (to - from < 0.01f) return;
  props::block(w, name, &seg, {x, y, (from + to) / 2}, {section.x, section.y, to - from}, kTunnel);
}

// Walls and roof along one segment, with the openings' stretches left out.
void tunnel(vm::World& w, vm::GameObject& seg, float len, const vm::Vec3& along,
            const std::vector<TunnelOpening>& openings) {
  const vm::Vec3 mid = seg.transform().position();
  const float roofW = 2 * kTunnelHalfWidth;
  const Cut left = openingOn(openings, mid, along, len, -1);
  const Cut right = openingOn(openings, mid, along, len, 1);
  // The roof opens wherever either side does.
  Cut roof = left.any() ? left : right;
  // Joined only when both sides are open, since an empty cut's zeros would stretch the roof's gap
  // to the middle of the segment.
  if (left.any() && right.any())
    roof = {std::min(left.from, right.from), std::max(left.to, right.to)};
  auto pieces = [&](const char* name, float x, float y, vm::Vec2 section, Cut cut) {
    if (!cut.any()) return tunnelPiece(w, name, seg, x, y, section, -len / 2, len / 2);
    tunnelPiece(w, name, seg, x, y, section, -len / 2, cut.from);
    tunnelPiece(w, name, seg, x, y, section, cut.to, len / 2);
  };
  pieces("TunnelRoof", 0, kTunnelHeight, {roofW, kTunnelWall}, roof);
  pieces("TunnelWallL", -kTunnelHalfWidth, kTunnelWallCentre, {kTunnelWall, kTunnelWallHeight},
         left);
  pieces("TunnelWallR", kTunnelHalfWidth, kTunnelWallCentre, {kTunnelWall, kTunnelWallHeight},
         right);
}

// Ballast, rails and sleepers from marker to marker.
void permanentWay(vm::World& w, vm::GameObject& root, const std::vector<TrackPoint>& points,
                  const std::vector<TunnelOpening>* openings) {
  // Stops at the last point without joining it to the first. Written as i + 1 so that an empty
  // list does not wrap round the unsigned size.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const vm::Vec3 a = points[i].position, b = points[i + 1].position;
    const vm::Vec3 d = b - a;
    const float len = vm::math::distance(a, b);
    // Two points in the same place give no direction to divide out or face along.
    if (len <= 0) continue;
    vm::GameObject& seg = w.create("Way" + std::to_string(i), &root.transform());
    // The origin is the middle of the segment, so its parts run from -len/2 to len/2 in local z.
    seg.transform().setPosition((a + b) * 0.5f);
    seg.transform().setRotation(vm::math::lookRotation(d / len));
    props::box(seg, {3.2f, 0.3f, len}, kBallast);
    props::block(w, "RailL", &seg, {-kGauge / 2, 0.25f, 0}, {0.08f, 0.15f, len}, kRail);
    props::block(w, "RailR", &seg, {kGauge / 2, 0.25f, 0}, {0.08f, 0.15f, len}, kRail);
    sleepers(w, seg, len);
    if (openings && underground(points, seg.transform().position()))
      tunnel(w, seg, len, d / len, *openings);
  }
}

}  // namespace

void addSidingScenery(vm::World& w, const char* name, const std::vector<TrackPoint>& points) {
  // The null openings mean no tunnel is built, even below ground; an empty list would still build
  // one.
  permanentWay(w, w.create(name), points, nullptr);
}

void addTrackScenery(vm::World& w, const std::vector<TrackPoint>& points,
                     const std::vector<TunnelOpening>& openings) {
  vm::GameObject& root = w.create("PermanentWay");
  permanentWay(w, root, points, &openings);
  // The ground under the whole line.
  if (points.empty()) return;
  vm::Vec3 lo = points.front().position, hi = lo;
  for (const TrackPoint& p : points) {
    lo = glm::min(lo, p.position);
    hi = glm::max(hi, p.position);
  }
  const vm::Vec3 mid = (lo + hi) * 0.5f;
  // The slab reaches 200 m past the outermost points on each side, well beyond the farthest trees,
  // and lies at the start's level whatever the track does later.
  props::block(w, "Ground", &root, {mid.x, points.front().position.y - 0.4f, mid.z},
               {hi.x - lo.x + 400, 0.2f, hi.z - lo.z + 400}, kGround);
  lineSide(w, points);
}

}  // namespace scenes
