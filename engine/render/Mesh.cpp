#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace vm {

namespace {

// One face of four vertices; halfRight and halfUp as seen from the front.
void addFace(Mesh& m, const Vec3& center, const Vec3& normal, const Vec3& halfRight,
             const Vec3& halfUp) {
  auto base = static_cast<std::uint32_t>(m.positions.size());
  const Vec3 corners[4] = {center - halfRight - halfUp, center - halfRight + halfUp,
                           center + halfRight + halfUp, center + halfRight - halfUp};
  const Vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) {
    m.positions.push_back(corners[i]);
    m.normals.push_back(normal);
    m.uvs.push_back(uv[i]);
  }
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// One box's vertices and indices, filled in place and copied into the mesh at once.
struct BoxData {
  Vec3 positions[24];
  Vec3 normals[24];
  Vec2 uvs[24];
  std::uint32_t indices[36];
};

// A box face into the slots from vertex `base`; `up` is its top edge's direction seen from the
// front, and in this left-handed frame the front's right is cross(normal, up). The same corners,
// in the same order, as addFace gives.
void writeBoxFace(BoxData& d, std::uint32_t base, const Vec3& normal, const Vec3& up,
                  const Vec3& half) {
  const Vec3 right = glm::cross(normal, up);
  const Vec3 center = normal * half, halfRight = right * half, halfUp = up * half;
  Vec3* p = d.positions + base;
  p[0] = center - halfRight - halfUp;
  p[1] = center - halfRight + halfUp;
  p[2] = center + halfRight + halfUp;
  p[3] = center + halfRight - halfUp;
  Vec3* n = d.normals + base;
  n[0] = n[1] = n[2] = n[3] = normal;
  Vec2* uv = d.uvs + base;
  uv[0] = {0, 0};
  uv[1] = {0, 1};
  uv[2] = {1, 1};
  uv[3] = {1, 0};
  std::uint32_t* i = d.indices + base / 4 * 6;
  i[0] = base;
  i[1] = base + 1;
  i[2] = base + 2;
  i[3] = base;
  i[4] = base + 2;
  i[5] = base + 3;
}

}  // namespace

// Written in place: a level builds about a thousand boxes as it loads.
Mesh Mesh::box(const Vec3& size) {
  BoxData d;
  Vec3 h = size * 0.5f;
  const Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  writeBoxFace(d, 0, x, y, h);
  writeBoxFace(d, 4, -x, y, h);
  writeBoxFace(d, 8, y, z, h);
  writeBoxFace(d, 12, -y, -z, h);
  writeBoxFace(d, 16, z, y, h);
  writeBoxFace(d, 20, -z, y, h);
  Mesh m;
  m.name = "Box";
  m.positions.assign(std::begin(d.positions), std::end(d.positions));
  m.normals.assign(std::begin(d.normals), std::end(d.normals));
  m.uvs.assign(std::begin(d.uvs), std::end(d.uvs));
  m.indices.assign(std::begin(d.indices), std::end(d.indices));
  m.recalculateBounds();
  return m;
}

Mesh Mesh::plane(float width, float depth) {
  Mesh m;
  m.name = "Plane";
  addFace(m, Vec3{0}, Vec3{0, 1, 0}, Vec3{width * 0.5f, 0, 0}, Vec3{0, 0, depth * 0.5f});
  m.recalculateBounds();
  return m;
}

Mesh Mesh::quad(float width, float height) {
  Mesh m;
  m.name = "Quad";
  addFace(m, Vec3{0}, Vec3{0, 0, -1}, Vec3{width * 0.5f, 0, 0}, Vec3{0, height * 0.5f, 0});
  m.recalculateBounds();
  return m;
}

Mesh Mesh::cylinder(float radius, float height, int segments) {
  if (segments < 3) throw std::invalid_argument("a cylinder needs at least 3 segments");
  Mesh m;
  m.name = "Cylinder";
  const float h = height * 0.5f;
  const auto n = static_cast<std::uint32_t>(segments);
  auto dir = [&](std::uint32_t i) {
    // Angle grows towards the outside viewer's right: x = cos, z = sin.
    float a = 2 * math::kPi * static_cast<float>(i % n) / static_cast<float>(n);
    return Vec3{std::cos(a), 0, std::sin(a)};
  };
  // Side: a column of two vertices per segment edge, the seam doubled for the uv wrap.
  for (std::uint32_t i = 0; i <= n; ++i) {
    Vec3 d = dir(i);
    float u = static_cast<float>(i) / static_cast<float>(n);
    m.positions.push_back(d * radius + Vec3{0, -h, 0});
    m.normals.push_back(d);
    m.uvs.push_back({u, 0});
    m.positions.push_back(d * radius + Vec3{0, h, 0});
    m.normals.push_back(d);
    m.uvs.push_back({u, 1});
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    std::uint32_t b0 = 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    m.indices.insert(m.indices.end(), {b0, t0, t1, b0, t1, b1});
  }
  // Caps: a centre and a ring each.
  for (float side : {1.0f, -1.0f}) {
    auto center = static_cast<std::uint32_t>(m.positions.size());
    Vec3 normal{0, side, 0};
    m.positions.push_back({0, side * h, 0});
    m.normals.push_back(normal);
    m.uvs.push_back({0.5f, 0.5f});
    for (std::uint32_t i = 0; i < n; ++i) {
      Vec3 d = dir(i);
      m.positions.push_back(d * radius + Vec3{0, side * h, 0});
      m.normals.push_back(normal);
      m.uvs.push_back({0.5f + 0.5f * d.x, 0.5f + 0.5f * d.z});
    }
    for (std::uint32_t i = 0; i < n; ++i) {
      std::uint32_t a = center + 1 + i, b = center + 1 + (i + 1) % n;
      if (side > 0)
        m.indices.insert(m.indices.end(), {center, b, a});
      else
        m.indices.insert(m.indices.end(), {center, a, b});
    }
  }
  m.recalculateBounds();
  return m;
}

SubMesh Mesh::subMesh(std::size_t i) const {
  if (subMeshes.empty()) {
    if (i != 0) throw std::out_of_range("mesh has one sub-mesh");
    return {0, static_cast<std::uint32_t>(indices.size())};
  }
  return subMeshes.at(i);
}

void Mesh::append(const Mesh& other, const Vec3& position, const Quat& rotation,
                  const Vec3& scale) {
  if (subMeshes.empty() && !indices.empty())
    subMeshes.push_back({0, static_cast<std::uint32_t>(indices.size())});
  auto base = static_cast<std::uint32_t>(positions.size());
  // Normals go through the inverse transpose: rotation by the inverse scale.
  Vec3 inverseScale{scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0,
                    scale.z != 0 ? 1 / scale.z : 0};
  for (std::size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(position + rotation * (other.positions[i] * scale));
    normals.push_back(i < other.normals.size()
                          ? math::normalized(rotation * (other.normals[i] * inverseScale))
                          : Vec3{0, 1, 0});
    uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2{0});
  }
  for (std::size_t s = 0; s < other.subMeshCount(); ++s) {
    SubMesh src = other.subMesh(s);
    auto first = static_cast<std::uint32_t>(indices.size());
    for (std::uint32_t k = 0; k < src.indexCount; ++k)
      indices.push_back(base + other.indices[src.firstIndex + k]);
    subMeshes.push_back({first, src.indexCount});
  }
  recalculateBounds();
}

void Mesh::recalculateBounds() {
  if (positions.empty()) {
    bounds = {};
    return;
  }
  // glm::min and glm::max component by component (the same picks, ties and zeros included),
  // written out: the library calls a function per component.
  Vec3 lo = positions.front(), hi = lo;
  for (const Vec3& p : positions) {
    lo.x = p.x < lo.x ? p.x : lo.x;
    lo.y = p.y < lo.y ? p.y : lo.y;
    lo.z = p.z < lo.z ? p.z : lo.z;
    hi.x = hi.x < p.x ? p.x : hi.x;
    hi.y = hi.y < p.y ? p.y : hi.y;
    hi.z = hi.z < p.z ? p.z : hi.z;
  }
  bounds.min = lo;
  bounds.max = hi;
}

}  // namespace vm
