/*
 * Turns two tags into shared flags: either one sets isYellowCol, but only kYellowLine also clears
 * both RunFlags walking flags. awake clears isYellowCol, so a newly created group starts as not
 * yet boarded.
 */
#include "game/speed/TriggerCol.h"

#include "engine/scene/GameObject.h"
#include "game/GameConstants.h"
#include "game/route/RunFlags.h"

namespace game {

namespace {
constexpr const char* kYellowLine = constants::kBoardingTag;
constexpr const char* kYellowLineOnly = "isYellow2";
}  // namespace

void TriggerCol::awake() {
  isYellowCol = false;
}

void TriggerCol::onTriggerEnter(vm::GameObject& other) {
  if (other.compareTag(kYellowLine)) {
    isYellowCol = true;
    RunFlags::isAnimOutside = false;
    RunFlags::isAnimUnder = false;
  } else if (other.compareTag(kYellowLineOnly)) {
    isYellowCol = true;
  }
}

}  // namespace game
