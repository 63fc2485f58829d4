#pragma once
// Triangle meshes held as plain arrays, ready for a renderer to upload. Triangles wind
// clockwise seen from the side their normals face (the engine is left-handed).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vm {

// An axis-aligned box, from its corners.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 extents() const { return (max - min) * 0.5f; }
  bool contains(const Vec3& p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
           p.z <= max.z;
  }
};

// A range of indices drawn with one material of the renderer (material i draws range i).
struct SubMesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class Mesh {
 public:
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;           // one per position, unit length
  std::vector<Vec2> uvs;               // one per position
  std::vector<std::uint32_t> indices;  // three per triangle
  std::vector<SubMesh> subMeshes;      // empty: all indices form one range
  Bounds bounds;

  // Centred on the origin.
  static Mesh box(const Vec3& size);
  // In the XZ plane, facing up (+Y).
  static Mesh plane(float width, float depth);
  // In the XY plane, facing -Z, so that a camera looking along +Z sees its front.
  static Mesh quad(float width = 1, float height = 1);
  // Along Y, centred on the origin, with both caps; at least 3 segments.
  static Mesh cylinder(float radius, float height, int segments);

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  std::size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
  SubMesh subMesh(std::size_t i) const;

  // Adds `other`'s triangles, placed by scale, then rotation, then position, as one more
  // sub-mesh range (so that composite models can carry a material per part).
  void append(const Mesh& other, const Vec3& position = Vec3{0},
              const Quat& rotation = math::kIdentity, const Vec3& scale = Vec3{1});
  void recalculateBounds();
};

}  // namespace vm
