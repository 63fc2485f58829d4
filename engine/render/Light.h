#pragma once
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vm {

class RenderWorld;

// A directional light shining along its object's forward.
class Light : public Component {
 public:
  bool enabled = true;
  Color color = Color::white();
  float intensity = 1;

  Vec3 direction() const;
  bool isLit() const;  // enabled, on an active object

 protected:
  void onAttach() override;
  void onDetach() override;

 private:
  RenderWorld* world_ = nullptr;
};

}  // namespace vm
