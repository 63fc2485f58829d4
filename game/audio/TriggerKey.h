#pragma once
#include <string_view>

#include "engine/scene/GameObject.h"

namespace game {

// A fixed string that an entered volume is recognised by, compared with its tag or its name.
struct TriggerKey {
  enum class By { Tag, Name };
  By by;
  std::string_view key;

  bool matches(const vm::GameObject& volume) const {
    return (by == By::Tag ? volume.tag() : volume.name()) == key;
  }
};

}  // namespace game
