#include "app/desktop/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "scenes/builders/Names.h"

namespace app {

namespace {

// Per instance, seven texels of the instance buffer: the model matrix, its normal scale
// (1 / scale², so that the model's own rotation and scale place the normals as its inverse
// transpose would), the material's colour and its texture offset and scale. A group of
// instances is one plain draw over its shape repeated (see GpuShape): the vertex's number
// tells the instance.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform samplerBuffer uInstances;
uniform int uFirstInstance;
uniform int uVertexCount;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
void main() {
  int at = (uFirstInstance + gl_VertexID / uVertexCount) * 7;
  mat4 aModel = mat4(texelFetch(uInstances, at), texelFetch(uInstances, at + 1),
                     texelFetch(uInstances, at + 2), texelFetch(uInstances, at + 3));
  vec3 aNormalScale = texelFetch(uInstances, at + 4).xyz;
  vec4 aColor = texelFetch(uInstances, at + 5);
  vec4 aTexTransform = texelFetch(uInstances, at + 6);
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(aModel) * (aNormal * aNormalScale);
  vUv = aUv * aTexTransform.zw + aTexTransform.xy;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Built twice: as it is, and with PLAIN defined for materials without a texture, whose white
// texel would multiply each colour by exactly 1 (a software rasteriser saves the sampling).
const char* kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 outColor;
void main() {
#ifdef PLAIN
  vec4 base = vColor;
#else
  vec4 base = vColor * texture(uTexture, vUv);
#endif
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, -uLightDir), 0.0);
  vec3 lit = base.rgb * (uAmbient + uLightColor * diffuse);
  if (uFog != 0) {
    float d = length(vWorld - uCamera) * uFogDensity;
    lit = mix(uFogColor, lit, clamp(exp(-d * d), 0.0, 1.0));
  }
  outColor = vec4(lit, base.a);
}
)";

constexpr int kInstanceTexels = 7;
constexpr GLint kInstanceUnit = 1;  // texture unit of the instance buffer; materials use 0

// When a scene has no light of its own: a high sun from the front left.
const glm::vec3 kDefaultSun = glm::normalize(glm::vec3(0.35f, -0.8f, 0.45f));
constexpr float kDefaultAmbient = 0.42f;
// Meshes no renderer holds any more are released this often (frames).
constexpr long kMeshSweepFrames = 300;

glm::mat4 modelOf(const vm::Transform& t, glm::vec3& normalScale) {
  const glm::vec3 s = t.lossyScale();
  for (int a = 0; a < 3; ++a) normalScale[a] = s[a] != 0 ? 1 / (s[a] * s[a]) : 1;
  return glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation()) *
         glm::scale(glm::mat4(1), s);
}

// Planes of the view volume (inward normals), from the combined matrix.
void frustumPlanes(const glm::mat4& m, glm::vec4 out[6]) {
  const glm::mat4 t = glm::transpose(m);
  out[0] = t[3] + t[0];
  out[1] = t[3] - t[0];
  out[2] = t[3] + t[1];
  out[3] = t[3] - t[1];
  out[4] = t[3] + t[2];
  out[5] = t[3] - t[2];
  for (int i = 0; i < 6; ++i) out[i] /= glm::length(glm::vec3(out[i]));
}

bool outside(const vm::Bounds& b, const glm::mat4& model, const glm::vec4 planes[6]) {
  const glm::vec3 c = glm::vec3(model * glm::vec4(b.center(), 1));
  const glm::vec3 e = b.extents();
  const glm::mat3 m(model);
  const glm::vec3 we = glm::abs(m[0]) * e.x + glm::abs(m[1]) * e.y + glm::abs(m[2]) * e.z;
  for (int i = 0; i < 6; ++i) {
    const glm::vec3 n(planes[i]);
    if (glm::dot(n, c) + planes[i].w < -glm::dot(glm::abs(n), we)) return true;
  }
  return false;
}

// How far from the eye a point in view may lie and still be clipped by the near plane: the
// near distance over the cosine of the view's widest angle (to a corner). Infinite for a view
// that is not a perspective one.
float nearestReach(const glm::mat4& projection, float nearClip) {
  if (std::abs(projection[2][3]) != 1 || projection[3][3] != 0) return INFINITY;
  const float tx = 1 / projection[0][0], ty = 1 / projection[1][1];
  return nearClip * std::sqrt(1 + tx * tx + ty * ty) * 1.01f;
}

glm::vec3 rgb(vm::Color c) {
  return {c.r, c.g, c.b};
}

}  // namespace

// Vertex and index buffers of one shape. Flat-shaded meshes are uploaded fitted into the box
// from -1 to 1 (normals stretched to match), so that every mesh of the same shape in another
// size, such as the scenes' many boxes, draws from one upload and groups into one call.
// The upload holds the shape `copies` times over, copy k's indices offset by k vertex counts,
// and each sub-mesh's indices of all copies in one run: a group of up to `copies` instances is
// then one plain draw, with no per-instance work in the driver (a software one runs its whole
// vertex stage once per instance of an instanced draw).
struct SceneRenderer::GpuShape {
  std::vector<float> vertices;  // interleaved position, normal, uv
  std::vector<std::uint32_t> indices;
  std::vector<vm::SubMesh> ranges;
  std::size_t hash = 0;
  GLuint vao = 0, vbo = 0, ibo = 0;
  std::size_t copies = 0;
  std::vector<std::size_t> runs;  // where each sub-mesh's run of indices starts

  GLsizei vertexCount() const { return GLsizei(vertices.size() / 8); }
  // Room for `count` instances in one draw; the buffers grow by doubling.
  void holdCopies(std::size_t count);

  bool operator==(const GpuShape& o) const {
    return vertices == o.vertices && indices == o.indices &&
           std::equal(ranges.begin(), ranges.end(), o.ranges.begin(), o.ranges.end(),
                      [](const vm::SubMesh& a, const vm::SubMesh& b) {
                        return a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
                      });
  }
  ~GpuShape() {
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
  }
};

void SceneRenderer::GpuShape::holdCopies(std::size_t count) {
  if (count <= copies) return;
  copies = std::max(count, copies * 2);
  const auto n = std::uint32_t(vertexCount());
  std::vector<float> repeated;
  repeated.reserve(vertices.size() * copies);
  for (std::size_t k = 0; k < copies; ++k)
    repeated.insert(repeated.end(), vertices.begin(), vertices.end());
  std::vector<std::uint32_t> runIndices;
  runs.clear();
  for (const vm::SubMesh& r : ranges) {
    runs.push_back(runIndices.size());
    const auto first = indices.begin() + std::ptrdiff_t(r.firstIndex);
    for (std::size_t k = 0; k < copies; ++k)
      for (auto i = first; i != first + std::ptrdiff_t(r.indexCount); ++i)
        runIndices.push_back(*i + std::uint32_t(k) * n);
  }
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(repeated.size() * sizeof(float)), repeated.data(),
               GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(runIndices.size() * sizeof(std::uint32_t)),
               runIndices.data(), GL_STATIC_DRAW);
}

struct SceneRenderer::GpuMesh {
  std::shared_ptr<const vm::Mesh> mesh;  // kept alive while drawn
  std::shared_ptr<GpuShape> shape;
  glm::mat4 fit{1};  // from the shape's space back into the mesh's
  glm::vec3 fitScale{1};
};

namespace {

bool flatShaded(const vm::Mesh& m) {
  if (m.normals.size() != m.positions.size()) return false;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const vm::Vec3 n = m.normals[m.indices[i]];
    if (m.normals[m.indices[i + 1]] != n || m.normals[m.indices[i + 2]] != n) return false;
  }
  return true;
}

std::size_t hashOf(const std::vector<float>& vertices, const std::vector<std::uint32_t>& indices) {
  std::size_t h = 1469598103934665603ull;
  auto mix = [&](const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  mix(vertices.data(), vertices.size() * sizeof(float));
  mix(indices.data(), indices.size() * sizeof(std::uint32_t));
  return h;
}

}  // namespace

SceneRenderer::Pass::Pass(const std::string& fragment) : program(kVertex, fragment.c_str()) {
  const GlProgram& p = program;
  u = {p.uniform("uViewProjection"),
       p.uniform("uTexture"),
       p.uniform("uLightDir"),
       p.uniform("uLightColor"),
       p.uniform("uAmbient"),
       p.uniform("uCamera"),
       p.uniform("uFog"),
       p.uniform("uFogColor"),
       p.uniform("uFogDensity"),
       p.uniform("uInstances"),
       p.uniform("uFirstInstance"),
       p.uniform("uVertexCount")};
}

std::vector<SceneRenderer::ProgramSource> SceneRenderer::programSources() {
  return {{kVertex, std::string("#version 330 core\n") + kFragment},
          {kVertex, std::string("#version 330 core\n#define PLAIN\n") + kFragment}};
}

SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures_(textures),
      passes_{Pass(programSources()[0].fragment), Pass(programSources()[1].fragment)} {
  static_assert(sizeof(Instance) == kInstanceTexels * sizeof(glm::vec4));
  persistent_ = epoxy_gl_version() >= 44 || epoxy_has_gl_extension("GL_ARB_buffer_storage");
  glGenBuffers(1, &instanceBuffer_);
  glGenTextures(1, &instanceTexture_);
  readInstances();
}

// The instance texture over the instance buffer as it now is.
void SceneRenderer::readInstances() {
  glBindBuffer(GL_TEXTURE_BUFFER, instanceBuffer_);
  glBindTexture(GL_TEXTURE_BUFFER, instanceTexture_);
  glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, instanceBuffer_);
  glBindTexture(GL_TEXTURE_BUFFER, 0);
  glBindBuffer(GL_TEXTURE_BUFFER, 0);
}

void SceneRenderer::setScenery(Scenery scenery) {
  scenery_ = std::move(scenery);
  sceneryFollowsRig_ = std::any_of(scenery_.pieces.begin(), scenery_.pieces.end(),
                                   [](const SceneryPiece& p) { return p.followsRig; });
  rig_ = nullptr;
  rigSearched_ = false;
  underAll_ = nullptr;
  for (const SceneryPiece& p : scenery_.pieces)
    if (p.cover) underAll_ = p.cover->box;
  materialTextures_.clear();
}

// Looked up by name once per scene, and again once objects have been freed, since the rig
// may be among them.
const vm::GameObject* SceneRenderer::rig(vm::Engine& engine) {
  vm::World& world = engine.world();
  const bool freed = world.erasures() != rigErasures_;
  if (rig_ && (freed || rig_->isDestroyed())) rig_ = nullptr;
  if (!rig_ && (!rigSearched_ || freed)) {
    rig_ = world.find(scenes::names::kTrainCamera);
    rigErasures_ = world.erasures();
    rigSearched_ = true;
  }
  return rig_ && rig_->activeInHierarchy() ? rig_ : nullptr;
}

// A material seen before costs no look-up by name. The slot of a material that has gone may
// be taken by a new one at the same address: the name check covers that too.
unsigned SceneRenderer::textureOf(const vm::Material& material) {
  if (material.mainTexture.empty()) return textures_.white();
  TextureSlot& slot = materialTextures_[&material];
  if (slot.texture == 0 || slot.name != material.mainTexture) {
    slot.name = material.mainTexture;
    const unsigned t = textures_.get(slot.name);
    slot.texture = t ? t : textures_.white();
  }
  return slot.texture;
}

SceneRenderer::~SceneRenderer() {
  meshes_.clear();
  shapes_.clear();
  dropFences();
  glDeleteTextures(1, &instanceTexture_);
  glDeleteBuffers(1, &instanceBuffer_);
}

void SceneRenderer::dropFences() {
  for (void*& f : fences_)
    if (f) {
      glDeleteSync(static_cast<GLsync>(f));
      f = nullptr;
    }
}

// A new ring with room for `count` instances a region, mapped for good; the instance texture
// then reads from it.
void SceneRenderer::growRing(std::size_t count) {
  constexpr std::size_t kLeastInstances = 1024;
  instanceCapacity_ = std::max({count, instanceCapacity_ * 2, kLeastInstances});
  dropFences();
  glDeleteBuffers(1, &instanceBuffer_);
  glGenBuffers(1, &instanceBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto bytes = GLsizeiptr(kRingRegions * instanceCapacity_ * sizeof(Instance));
  const GLbitfield flags = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;
  glBufferStorage(GL_ARRAY_BUFFER, bytes, nullptr, flags);
  ring_ = static_cast<Instance*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, flags));
  if (!ring_) {
    // Not mappable after all: back to uploads into a buffer of the old kind.
    persistent_ = false;
    glDeleteBuffers(1, &instanceBuffer_);
    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    instanceCapacity_ = 0;
  }
  readInstances();
}

// This frame's region of the ring, once the frame that last used it is done with it.
std::size_t SceneRenderer::nextRegion() {
  region_ = (region_ + 1) % kRingRegions;
  if (void*& f = fences_[region_]) {
    constexpr GLuint64 kSecond = 1000000000;
    glClientWaitSync(static_cast<GLsync>(f), GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
    glDeleteSync(static_cast<GLsync>(f));
    f = nullptr;
  }
  return region_ * instanceCapacity_;
}

const SceneRenderer::GpuMesh& SceneRenderer::gpuMesh(const std::shared_ptr<const vm::Mesh>& mesh) {
  auto& slot = meshes_[mesh.get()];
  if (slot && slot->mesh == mesh) return *slot;
  auto g = std::make_unique<GpuMesh>();
  g->mesh = mesh;
  const vm::Mesh& m = *mesh;
  glm::vec3 centre(0), extent(1);
  if (flatShaded(m)) {
    centre = m.bounds.center();
    extent = m.bounds.extents();
    for (int a = 0; a < 3; ++a)
      if (!(extent[a] > 0)) extent[a] = 1;
  }
  auto shape = std::make_shared<GpuShape>();
  shape->vertices.reserve(m.positions.size() * 8);
  for (size_t i = 0; i < m.positions.size(); ++i) {
    const vm::Vec3 p = (m.positions[i] - centre) / extent;
    const vm::Vec3 n = (i < m.normals.size() ? m.normals[i] : vm::Vec3{0, 1, 0}) * extent;
    const float nl = glm::length(n);
    const vm::Vec3 nu = nl > 0 ? n / nl : vm::Vec3{0, 1, 0};
    const vm::Vec2 uv = i < m.uvs.size() ? m.uvs[i] : vm::Vec2{0};
    shape->vertices.insert(shape->vertices.end(), {p.x, p.y, p.z, nu.x, nu.y, nu.z, uv.x, uv.y});
  }
  shape->indices = m.indices;
  for (size_t s = 0; s < m.subMeshCount(); ++s) shape->ranges.push_back(m.subMesh(s));
  shape->hash = hashOf(shape->vertices, shape->indices);
  g->fit = glm::translate(glm::mat4(1), centre) * glm::scale(glm::mat4(1), extent);
  g->fitScale = extent;
  g->shape = sharedShape(std::move(shape));
  slot = std::move(g);
  return *slot;
}

// The upload of the same shape when there is one, else this one, uploaded now.
std::shared_ptr<SceneRenderer::GpuShape> SceneRenderer::sharedShape(
    std::shared_ptr<GpuShape> shape) {
  auto& same = shapes_[shape->hash];
  for (const auto& w : same)
    if (auto known = w.lock(); known && *known == *shape) return known;
  GpuShape& g = *shape;
  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(6 * sizeof(float)));
  glGenBuffers(1, &g.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  g.holdCopies(1);
  glBindVertexArray(0);
  same.push_back(shape);
  return shape;
}

void SceneRenderer::submit(const std::shared_ptr<const vm::Mesh>& mesh, const glm::mat4& model,
                           const glm::vec3& normalScale,
                           const std::vector<vm::Material*>& materials, bool under) {
  if (mesh->indices.empty()) return;
  const GpuMesh& g = gpuMesh(mesh);
  GpuShape& shape = *g.shape;
  const glm::mat4 placed = model * g.fit;
  const glm::vec4 shapeNormalScale(normalScale / (g.fitScale * g.fitScale), 0);
  const glm::vec3 centre(placed[3]);
  const float distance = glm::dot(centre - eye_, centre - eye_);
  for (std::uint32_t s = 0; s < shape.ranges.size(); ++s) {
    vm::Material* mat = s < materials.size() && materials[s] ? materials[s] : materials.front();
    if (!mat || shape.ranges[s].indexCount == 0 || mat->color.a <= 0) continue;
    const vm::Color c = mat->color;
    const glm::vec4 tex{mat->mainTextureOffset, mat->mainTextureScale};
    items_.push_back({&shape,
                      s,
                      textureOf(*mat),
                      c.a < kOpaqueAlpha ? kSeeThrough
                      : under            ? kUnder
                                         : kOpaque,
                      {placed, shapeNormalScale, {c.r, c.g, c.b, c.a}, tex},
                      distance});
  }
}

void SceneRenderer::flush(DrawFigures& figures) {
  // Opaque first, grouped by texture and mesh range, what lies under them after them; then the
  // see-through ones. Materials travel with the instances, so they split no group.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.shape != b.shape) return a.shape < b.shape;
    if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
    return a.distance < b.distance;
  });
  // Instances go straight into the persistently mapped ring where there is one, else they are
  // uploaded into one buffer.
  std::size_t base = 0;
  if (persistent_ && items_.size() > instanceCapacity_) growRing(items_.size());
  if (persistent_) {
    base = nextRegion();
    for (std::size_t i = 0; i < items_.size(); ++i) ring_[base + i] = items_[i].instance;
  } else {
    instances_.clear();
    for (const Item& it : items_) instances_.push_back(it.instance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = instances_.size() * sizeof(Instance);
    if (bytes > instanceCapacity_ * sizeof(Instance)) {
      instanceCapacity_ = std::max(instances_.size(), instanceCapacity_ * 2);
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_ * sizeof(Instance)), nullptr,
                   GL_STREAM_DRAW);
      readInstances();
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instances_.data());
  }

  glActiveTexture(GL_TEXTURE0 + kInstanceUnit);
  glBindTexture(GL_TEXTURE_BUFFER, instanceTexture_);
  glActiveTexture(GL_TEXTURE0);
  bool blending = false;
  GLenum depthFunc = GL_LEQUAL;
  const unsigned white = textures_.white();
  const Pass* boundPass = nullptr;
  unsigned boundTexture = 0;
  const GpuShape* boundShape = nullptr;
  for (size_t i = 0; i < items_.size();) {
    const Item& first = items_[i];
    size_t j = i + 1;
    while (j < items_.size() && items_[j].shape == first.shape &&
           items_[j].subMesh == first.subMesh && items_[j].texture == first.texture &&
           items_[j].layer == first.layer)
      ++j;
    if (first.layer == kUnder && depthFunc != GL_LESS) {
      // Drawn after what stands on it rather than before: where its depth equals theirs, theirs
      // stays, as it did.
      depthFunc = GL_LESS;
      glDepthFunc(depthFunc);
    }
    if (first.layer == kSeeThrough && depthFunc != GL_LEQUAL) {
      depthFunc = GL_LEQUAL;
      glDepthFunc(depthFunc);
    }
    if (first.layer == kSeeThrough && !blending) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      blending = true;
    }
    const Pass& pass = passes_[first.texture == white ? 1 : 0];
    if (&pass != boundPass) {
      glUseProgram(pass.program.id());
      boundPass = &pass;
    }
    if (first.texture != boundTexture) {
      glBindTexture(GL_TEXTURE_2D, first.texture);
      boundTexture = first.texture;
    }
    GpuShape& shape = *first.shape;
    const std::size_t count = j - i;
    if (count > shape.copies) {
      shape.holdCopies(count);
      boundShape = &shape;  // holding more copies binds its vertex array
    }
    if (&shape != boundShape) {
      glBindVertexArray(shape.vao);
      boundShape = &shape;
    }
    const vm::SubMesh r = shape.ranges[first.subMesh];
    glUniform1i(pass.u.firstInstance, GLint(base + i));
    glUniform1i(pass.u.vertexCount, shape.vertexCount());
    glDrawElements(GL_TRIANGLES, GLsizei(r.indexCount * count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(shape.runs[first.subMesh] * 4));
    ++figures.drawCalls;
    figures.triangles += long(r.indexCount / 3) * long(j - i);
    i = j;
  }
  if (blending) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  if (depthFunc != GL_LEQUAL) glDepthFunc(GL_LEQUAL);
  glBindVertexArray(0);
  if (persistent_ && !items_.empty())
    fences_[region_] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  items_.clear();
}

void SceneRenderer::dropUnusedMeshes() {
  std::erase_if(meshes_,
                [](const auto& e) { return !e.second || e.second->mesh.use_count() == 1; });
  for (auto& [hash, same] : shapes_) std::erase_if(same, [](const auto& w) { return w.expired(); });
  std::erase_if(shapes_, [](const auto& e) { return e.second.empty(); });
}

// Whether the cover's box, drawn this frame as it was found, hides all of the piece under it:
// the eye is over the box and far enough above its top that no part of the top in view lies
// nearer than the near plane, where it would be clipped and show what is under it.
// `boxDrawn` is the cover's box when this frame draws it, else null.
bool SceneRenderer::coveredFrom(const SceneryCover& c, const vm::MeshRenderer* boxDrawn,
                                const glm::vec3& eye, float nearReach) const {
  const vm::Bounds& b = c.bounds;
  if (!(eye.x > b.min.x && eye.x < b.max.x && eye.z > b.min.z && eye.z < b.max.z &&
        eye.y - b.max.y > nearReach))
    return false;
  return boxDrawn && boxDrawn == c.box && coversAsFound(c, *boxDrawn);
}

DrawFigures SceneRenderer::draw(vm::Engine& engine, int width, int height) {
  DrawFigures figures;
  if (++frames_ % kMeshSweepFrames == 0) dropUnusedMeshes();
  glViewport(0, 0, width, height);
  vm::RenderWorld& rw = engine.render();
  vm::Camera* cam = rw.mainCamera();
  const vm::RenderSettings& settings = rw.settings();
  const vm::Color sky = cam ? cam->clearColor : vm::Color{0.1f, 0.1f, 0.12f, 1};
  glClearColor(sky.r, sky.g, sky.b, 1);
  // Stencil too, though nothing reads it: depth and stencil share each pixel's word, and
  // clearing depth alone keeps the stencil bits, read and written back pixel by pixel
  // (a software rasteriser spent as long on that as on shading), where both together are
  // one fill.
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (!cam) return figures;

  const glm::mat4 viewProjection = cam->projectionMatrix() * cam->viewMatrix();
  glm::vec4 planes[6];
  frustumPlanes(viewProjection, planes);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the engine's triangles wind clockwise seen from the front
  glActiveTexture(GL_TEXTURE0);
  const vm::Vec3 eye = cam->transform().position();
  eye_ = eye;

  const vm::Light* light = nullptr;
  for (const vm::Light* l : rw.lights())
    if (l->isLit()) {
      light = l;
      break;
    }
  const glm::vec3 dir = light ? vm::math::normalized(light->direction()) : kDefaultSun;
  const glm::vec3 lightColor = light ? rgb(light->color) * light->intensity : glm::vec3(0.75f);
  const glm::vec3 ambient = light ? rgb(settings.ambientLight) : glm::vec3(kDefaultAmbient);
  for (const Pass& pass : passes_) {
    const Uniforms& u = pass.u;
    glUseProgram(pass.program.id());
    glUniform1i(u.texture, 0);
    glUniform1i(u.instances, kInstanceUnit);
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(u.camera, eye.x, eye.y, eye.z);
    glUniform3f(u.lightDir, dir.x, dir.y, dir.z);
    glUniform3f(u.lightColor, lightColor.x, lightColor.y, lightColor.z);
    glUniform3f(u.ambient, ambient.x, ambient.y, ambient.z);
    glUniform1i(u.fog, settings.fog ? 1 : 0);
    glUniform3f(u.fogColor, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
    glUniform1f(u.fogDensity, settings.fogDensity);
  }

  glm::vec3 normalScale;
  figures.culled += rw.cull(engine.world(), planes, inView_);
  const vm::MeshRenderer* underAllDrawn = nullptr;
  for (const vm::MeshRenderer* r : inView_) {
    materials_.clear();
    for (int i = 0; i < r->materialCount(); ++i) materials_.push_back(r->materialAt(i));
    const glm::mat4 model = modelOf(r->transform(), normalScale);
    const bool under = r == underAll_;
    if (under) underAllDrawn = r;
    submit(r->mesh, model, normalScale, materials_, under);
  }
  const vm::GameObject* rigObject = sceneryFollowsRig_ ? rig(engine) : nullptr;
  const float nearReach = nearestReach(cam->projectionMatrix(), cam->nearClipPlane);
  for (const SceneryPiece& p : scenery_.pieces) {
    if (p.followsRig && !rigObject) continue;
    const std::shared_ptr<const vm::Mesh>& mesh =
        p.cover && coveredFrom(*p.cover, underAllDrawn, eye, nearReach) ? p.cover->uncovered
                                                                        : p.mesh;
    materials_.clear();
    for (const auto& m : p.materials) materials_.push_back(m.get());
    normalScale = glm::vec3(1);
    const glm::mat4 model =
        p.followsRig ? modelOf(rigObject->transform(), normalScale) : glm::mat4(1);
    if (outside(mesh->bounds, model, planes)) {
      ++figures.culled;
      continue;
    }
    submit(mesh, model, normalScale, materials_, p.cover.has_value());
  }
  flush(figures);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  // Hand the scene over now: a software rasteriser then fills it while the canvas is built.
  glFlush();
  return figures;
}

}  // namespace app
