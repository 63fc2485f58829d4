#include "game/station/BabyCol.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/station/AnimationEventTrigger.h"
#include "game/station/AnimationNames.h"
#include "game/station/BabyFunny.h"
#include "game/station/StationNames.h"

namespace game {

void BabyCol::onTriggerEnter(vm::GameObject& other) {
  if (!other.compareTag(names::kHandTag) || !BabyFunny::isfunnyStart) return;
  // Back with the companion: the child counts as boarded and walks no further.
  if (BabyAnim) BabyAnim->setTrigger(anim::kBabyWithTeddyIdle);
  BabyFunny::babyLerp = false;
  BabyFunny::isfunny = true;
  BabyFunny::isBabyOut = false;
  AnimationEventTrigger::isEventTriggered = false;
}

}  // namespace game
