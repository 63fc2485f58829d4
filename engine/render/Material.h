#pragma once
// Surface look of a renderer. Renderers share a material through a shared_ptr, so a change
// shows on every renderer that holds it.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace vm {

struct Material {
  std::string name;
  Color color = Color::white();
  std::string mainTexture;       // texture asset name; empty: untextured
  Vec2 mainTextureOffset{0, 0};  // in texture widths and heights
  Vec2 mainTextureScale{1, 1};

  static std::shared_ptr<Material> make(std::string name, Color color = Color::white(),
                                        std::string mainTexture = {}) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    m->mainTexture = std::move(mainTexture);
    return m;
  }
};

}  // namespace vm
