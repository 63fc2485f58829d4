#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace vm {

// Text in the world, drawn at its object's transform, facing along its forward axis.
class TextMesh : public Component {
 public:
  std::string text;
  Color color = Color::white();
  float characterSize = 1;  // world units per font unit, times fontSize
  int fontSize = 0;         // 0: the renderer's default
  TextAnchor anchor = TextAnchor::MiddleCenter;
  enum class Alignment { Left, Center, Right } alignment = Alignment::Left;

 protected:
  void onAttach() override;
  void onDetach() override;
};

}  // namespace vm
