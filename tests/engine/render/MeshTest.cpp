#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Mesh.h"
#include "support/VecExpect.h"

using namespace vm;

namespace {

// Every builder's output must be drawable as is: matching arrays, indices in range, unit
// normals, triangles wound clockwise seen from the side their normals face.
void expectWellFormed(const Mesh& m) {
  ASSERT_EQ(m.normals.size(), m.positions.size());
  ASSERT_EQ(m.uvs.size(), m.positions.size());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (const Vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
  for (std::uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3& a = m.positions[m.indices[t]];
    const Vec3& b = m.positions[m.indices[t + 1]];
    const Vec3& c = m.positions[m.indices[t + 2]];
    Vec3 face = glm::cross(b - a, c - a);
    ASSERT_GT(glm::length(face), 0) << "degenerate triangle " << t / 3;
    for (int k = 0; k < 3; ++k)
      EXPECT_GT(glm::dot(face, m.normals[m.indices[t + k]]), 0) << "triangle " << t / 3;
  }
}

struct BuilderCase {
  std::string name;
  std::function<Mesh()> build;
  size_t vertices;
  size_t triangles;
  Vec3 min, max;
  bool closed;  // a solid around the origin: its normals point away from it
};

}  // namespace

TEST(Mesh, BuildersMakeWellFormedMeshes) {
  const BuilderCase cases[] = {
      {"box",
       [] {
         return Mesh::box({2, 4, 6});
       },
       24,
       12,
       {-1, -2, -3},
       {1, 2, 3},
       true},
      {"plane", [] { return Mesh::plane(10, 4); }, 4, 2, {-5, 0, -2}, {5, 0, 2}, false},
      {"quad", [] { return Mesh::quad(2, 1); }, 4, 2, {-1, -0.5f, 0}, {1, 0.5f, 0}, false},
      {"cylinder",
       [] { return Mesh::cylinder(0.5f, 3, 8); },
       4 * 8 + 4,
       4 * 8,
       {-0.5f, -1.5f, -0.5f},
       {0.5f, 1.5f, 0.5f},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh m = c.build();
    expectWellFormed(m);
    EXPECT_EQ(m.vertexCount(), c.vertices);
    EXPECT_EQ(m.triangleCount(), c.triangles);
    expectVec(m.bounds.min, c.min);
    expectVec(m.bounds.max, c.max);
    EXPECT_EQ(m.subMeshCount(), 1u);
    EXPECT_EQ(m.subMesh(0).indexCount, m.indices.size());
    if (c.closed) {
      for (size_t i = 0; i < m.positions.size(); ++i)
        EXPECT_GT(glm::dot(m.positions[i], m.normals[i]), 0) << "vertex " << i;
    }
  }
}

TEST(Mesh, FlatBuildersFaceTheDocumentedWay) {
  for (const Vec3& n : Mesh::plane(1, 1).normals) expectVec(n, {0, 1, 0});
  for (const Vec3& n : Mesh::quad().normals) expectVec(n, {0, 0, -1});
  EXPECT_THROW(Mesh::cylinder(1, 1, 2), std::invalid_argument);
}

TEST(Mesh, AppendPlacesPartsAsSubMeshes) {
  Mesh m = Mesh::box({1, 1, 1});
  // A flattened box standing on top, turned a quarter about Y: its scale swaps X and Z.
  m.append(Mesh::box({1, 1, 1}), {0, 1, 0}, math::euler(0, 90, 0), {4, 0.5f, 2});
  expectWellFormed(m);
  EXPECT_EQ(m.vertexCount(), 48u);
  ASSERT_EQ(m.subMeshCount(), 2u);
  EXPECT_EQ(m.subMesh(0).firstIndex, 0u);
  EXPECT_EQ(m.subMesh(1).firstIndex, 36u);
  EXPECT_EQ(m.subMesh(1).indexCount, 36u);
  expectVec(m.bounds.min, {-1, -0.5f, -2});
  expectVec(m.bounds.max, {1, 1.25f, 2});
  // The second part's indices point at its own vertices.
  for (size_t i = 36; i < m.indices.size(); ++i) EXPECT_GE(m.indices[i], 24u);
}
