#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Screen.h"
#include "support/VecExpect.h"

using namespace vm;

namespace {

// Screen coordinates run to hundreds of pixels.
constexpr float kScreenEps = 1e-3f;

Camera& addCamera(Engine& e, const char* name, const char* tag) {
  GameObject& o = e.world().create(name);
  o.setTag(tag);
  return o.addComponent<Camera>();
}

}  // namespace

TEST(Camera, MainIsTheEnabledCameraOnTheFirstActiveTaggedObject) {
  Engine e;
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject& early = e.world().create("Early");  // created first, given its camera last
  addCamera(e, "Untagged", "Untagged");
  Camera& first = addCamera(e, "First", "MainCamera");
  Camera& second = addCamera(e, "Second", "MainCamera");
  EXPECT_EQ(Camera::main(), &first);

  first.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), &second);
  first.gameObject().setActive(true);
  first.enabled = false;
  EXPECT_EQ(Camera::main(), &second);
  first.enabled = true;
  EXPECT_EQ(Camera::main(), &first);

  // Creation order of the objects decides, not the order the cameras were attached in.
  early.setTag("MainCamera");
  Camera& late = early.addComponent<Camera>();
  EXPECT_EQ(Camera::main(), &late);
  e.world().destroy(early);
  e.step(0.02f);
  EXPECT_EQ(Camera::main(), &first);
  EXPECT_EQ(RenderWorld::current().cameras().size(), 3u);
}

TEST(Camera, ConvertsBetweenWorldViewportAndScreen) {
  Engine e;
  Camera& cam = addCamera(e, "Cam", "MainCamera");
  cam.transform().setPosition({0, 2, 0});
  cam.transform().setEulerAngles({0, 90, 0});  // looking along +X
  const float tanHalf = std::tan(30 * math::kDeg2Rad);
  const float aspect = 1280.0f / 720.0f;

  expectVec(cam.worldToViewportPoint({10, 2, 0}), {0.5f, 0.5f, 10}, kScreenEps);
  expectVec(cam.worldToScreenPoint({10, 2, 0}), {640, 360, 10}, kScreenEps);
  // The top of the view, and its left edge (+Z is on the left when facing +X).
  expectVec(cam.worldToViewportPoint({10, 2 + 10 * tanHalf, 0}), {0.5f, 1, 10}, kScreenEps);
  expectVec(cam.worldToScreenPoint({10, 2, 10 * tanHalf * aspect}), {0, 360, 10}, kScreenEps);
  expectVec(cam.screenToViewportPoint({320, 180, 4}), {0.25f, 0.25f, 4}, kScreenEps);
  expectVec(cam.screenToWorldPoint(cam.worldToScreenPoint({7, 3, -1})), {7, 3, -1}, kScreenEps);

  // The matrices a renderer uses agree with the conversions.
  Vec3 p{6, 1, 2};
  glm::vec4 clip = cam.projectionMatrix() * cam.viewMatrix() * glm::vec4(p, 1);
  Vec3 v = cam.worldToViewportPoint(p);
  EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, v.x, 1e-4f);
  EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, v.y, 1e-4f);
  EXPECT_NEAR(clip.w, v.z, 1e-4f);

  // A resized window changes screen points, not viewport points.
  Screen::setSize(800, 800);
  expectVec(cam.worldToScreenPoint({10, 2, 0}), {400, 400, 10}, kScreenEps);
  expectVec(cam.worldToViewportPoint({10, 2, 10 * tanHalf}), {0, 0.5f, 10}, kScreenEps);
  expectVec(cam.screenToViewportPoint({200, 600, 0}), {0.25f, 0.75f, 0}, kScreenEps);
}

TEST(RenderWorld, RegistersRenderersAndLightsUntilTheyAreDestroyed) {
  Engine e;
  auto mesh = std::make_shared<const Mesh>(Mesh::box({1, 1, 1}));
  auto shared = Material::make("Paint", Color::red());
  GameObject& a = e.world().create("A");
  GameObject& b = e.world().create("B");
  auto& ra = a.addComponent<MeshRenderer>(mesh, shared);
  auto& rb = b.addComponent<MeshRenderer>(mesh, shared);
  auto& light = b.addComponent<Light>();
  const RenderWorld& rw = RenderWorld::current();
  ASSERT_EQ(rw.renderers().size(), 2u);
  EXPECT_EQ(rw.renderers()[0], &ra);
  ASSERT_EQ(rw.lights().size(), 1u);

  EXPECT_TRUE(ra.isVisible());
  ra.enabled = false;
  EXPECT_FALSE(ra.isVisible());
  ra.enabled = true;
  a.setActive(false);
  EXPECT_FALSE(ra.isVisible());
  a.setActive(true);

  // A shared material changes everywhere; ownMaterial() splits one renderer off.
  shared->mainTextureOffset = {0.5f, 0};
  EXPECT_EQ(rb.material->mainTextureOffset, Vec2(0.5f, 0));
  ra.ownMaterial().color = Color::blue();
  EXPECT_EQ(rb.material->color, Color::red());
  EXPECT_EQ(ra.material->color, Color::blue());
  EXPECT_EQ(ra.material->mainTextureOffset, Vec2(0.5f, 0));
  Material* own = ra.material.get();
  EXPECT_EQ(&ra.ownMaterial(), own);  // already its own: no second copy

  rb.extraMaterials = {Material::make("Trim")};
  EXPECT_EQ(rb.materialCount(), 2);
  EXPECT_EQ(rb.materialAt(1)->name, "Trim");
  EXPECT_EQ(rb.materialAt(2), nullptr);

  light.transform().setEulerAngles({90, 0, 0});
  expectVec(light.direction(), {0, -1, 0}, kScreenEps);
  e.world().destroy(b);
  e.step(0.02f);
  ASSERT_EQ(rw.renderers().size(), 1u);
  EXPECT_EQ(rw.renderers()[0], &ra);
  EXPECT_TRUE(rw.lights().empty());
}

TEST(RenderWorld, SettingsBelongToTheirEngine) {
  Engine outer;
  RenderSettings::current().fog = true;
  RenderSettings::current().fogDensity = 0.05f;
  {
    Engine inner;  // current while it lives
    EXPECT_FALSE(RenderSettings::current().fog);
  }
  EXPECT_TRUE(RenderSettings::current().fog);
  EXPECT_EQ(RenderSettings::current().fogDensity, 0.05f);
  // Engines made one after another may share an address: nothing carries over.
  for (int i = 0; i < 2; ++i) {
    Engine e;
    EXPECT_FALSE(RenderSettings::current().fog);
    RenderSettings::current().fog = true;
  }
}
