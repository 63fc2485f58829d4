// Every texture a scene names is a file the desktop can load.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/station/BabyDress.h"
#include "scenes/builders/Registry.h"

TEST(SceneAssets, EveryNamedTextureExists) {
  scenes::registerAll();
  const std::filesystem::path textures =
      std::filesystem::path(VELDMARK_SOURCE_DIR) / "assets" / "textures";
  std::set<std::string> everyScene;
  for (int index = 0; index <= 5; ++index) {
    SCOPED_TRACE("build index " + std::to_string(index));
    vm::EngineConfig cfg;
    cfg.dataDir = ::testing::TempDir();
    cfg.headless = true;
    vm::Engine engine(cfg);
    engine.scenes().loadNow(index);
    std::set<std::string> named;
    for (const auto& o : engine.world().objects())
      if (auto* r = o->getComponent<vm::MeshRenderer>();
          r && r->material && !r->material->mainTexture.empty())
        named.insert(r->material->mainTexture);
    for (const std::string& t : named)
      EXPECT_TRUE(std::filesystem::is_regular_file(textures / (t + ".png"))) << t;
    everyScene.insert(named.begin(), named.end());
  }
  // A scene walk that reaches no texture would pass the loop above without checking anything.
  EXPECT_FALSE(everyScene.empty());
}
