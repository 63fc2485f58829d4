#include "game/station/BabyCol.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/station/AnimationNames.h"
#include "game/station/ChildAnimationFlags.h"
#include "game/station/ChildEventFlags.h"
#include "game/station/StationNames.h"

namespace game {

void BabyCol::onTriggerEnter(vm::GameObject& other) {
  if (!other.compareTag(names::kHandTag) || !ChildEventFlags::isfunnyStart) return;
  // Back with the companion: the child counts as boarded and walks no further.
  if (BabyAnim) BabyAnim->setTrigger(anim::kBabyWithTeddyIdle);
  ChildEventFlags::babyLerp = false;
  ChildEventFlags::isfunny = true;
  ChildEventFlags::isBabyOut = false;
  ChildAnimationFlags::isEventTriggered = false;
}

}  // namespace game
