#pragma once
// Where a scene's widgets lie on a 1280x720 window, from the scene built in-process: the
// window tests look at their screenshots there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace window_test {

class Rects {
 public:
  explicit Rects(const char* scene) : engine(config()) { engine.scenes().loadNow(scene); }
  vm::Rect operator()(const char* name) {
    vm::GameObject* o = engine.world().findAny(name);
    auto* rt = o ? o->getComponent<vm::RectTransform>() : nullptr;
    EXPECT_NE(rt, nullptr) << name;
    return rt ? rt->screenRect() : vm::Rect{};
  }

 private:
  static vm::EngineConfig config() {
    vm::EngineConfig c;
    c.dataDir =
        std::filesystem::temp_directory_path() / ("veldmark-rects-" + std::to_string(::getpid()));
    return c;
  }
  vm::Engine engine;
};

// A rect's inner part, clear of rounded corners and rims.
inline vm::Rect inner(vm::Rect r) {
  return {r.x + r.width * 0.15f, r.y + r.height * 0.2f, r.width * 0.7f, r.height * 0.6f};
}

}  // namespace window_test
