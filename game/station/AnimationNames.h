#pragma once
// The names shared by the passenger figures' controllers and the code that drives them:
// animation triggers, the events placed in the child's clips, and the parts of an adult figure
// that its clips move.
#include <string_view>

namespace game::anim {

// Adult figures.
inline constexpr std::string_view kStartWalkMale = "StartWalkMale";
inline constexpr std::string_view kStartWalkMaleCase = "StartWalkMaleCase";
inline constexpr std::string_view kStartWalkFemale = "StartWalkFemale";
inline constexpr std::string_view kStartWalkFemaleCase = "StartWalkFemaleCase";
inline constexpr std::string_view kStartWalkFemaleTexting = "StartWalkFemaleTexting";
inline constexpr std::string_view kStopMale = "StopMale";
inline constexpr std::string_view kStopFemale = "StopFemale";

// Parts of an adult figure, by their names below it; the hair hangs on the head.
inline constexpr std::string_view kFigureHead = "Head";
inline constexpr std::string_view kFigureLeftLeg = "LeftLeg";
inline constexpr std::string_view kFigureRightLeg = "RightLeg";

// The child.
inline constexpr std::string_view kBabyWalk = "BabyWalk";
inline constexpr std::string_view kBabyTurn = "BabyTurn";
inline constexpr std::string_view kBabyIdle = "BabyIdle";
inline constexpr std::string_view kPickupTeddy = "pickupTeddy";
inline constexpr std::string_view kBabyWithTeddyIdle = "BabyWithTeddyIdle";
inline constexpr std::string_view kStartBabyWalkWithTeddy = "StartBabyWalkWithTeddy";

// The carried toy.
inline constexpr std::string_view kTeddyWalk = "TeddyWalk";
inline constexpr std::string_view kTeddyIdle = "TeddyIdle";
inline constexpr std::string_view kTeddyRun = "TeddyRun";

// Events of the child's clips, received by AnimationEventTrigger.
inline constexpr std::string_view kEvBabyTurnCompleted = "BabyTurnCompleted";
inline constexpr std::string_view kEvEnableDisableTeddy = "enableDisableTeddy";
inline constexpr std::string_view kEvUpCompleted = "UpCompleted";
inline constexpr std::string_view kEvRunWithTeddy = "runWithTeddy";
inline constexpr std::string_view kEvBabyReturn = "BabyReturn";

}  // namespace game::anim
