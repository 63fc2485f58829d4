#pragma once
// Trigger and event names of the figures' animation graphs: the passenger code fires the
// triggers, the child's clips carry the events of the toy incident.
namespace scenes::anim {

// Adult figures.
inline constexpr const char* kStartWalkMale = "StartWalkMale";
inline constexpr const char* kStartWalkMaleCase = "StartWalkMaleCase";
inline constexpr const char* kStartWalkFemale = "StartWalkFemale";
inline constexpr const char* kStartWalkFemaleCase = "StartWalkFemaleCase";
inline constexpr const char* kStartWalkFemaleTexting = "StartWalkFemaleTexting";
inline constexpr const char* kStopMale = "StopMale";
inline constexpr const char* kStopFemale = "StopFemale";

// The child.
inline constexpr const char* kBabyWalk = "BabyWalk";
inline constexpr const char* kBabyTurn = "BabyTurn";
inline constexpr const char* kBabyIdle = "BabyIdle";
inline constexpr const char* kPickupTeddy = "pickupTeddy";
inline constexpr const char* kBabyWithTeddyIdle = "BabyWithTeddyIdle";
inline constexpr const char* kStartBabyWalkWithTeddy = "StartBabyWalkWithTeddy";

// The toy the child carries.
inline constexpr const char* kTeddyWalk = "TeddyWalk";
inline constexpr const char* kTeddyIdle = "TeddyIdle";
inline constexpr const char* kTeddyRun = "TeddyRun";

// Events in the child's clips.
inline constexpr const char* kEvBabyTurnCompleted = "BabyTurnCompleted";
inline constexpr const char* kEvEnableDisableTeddy = "enableDisableTeddy";
inline constexpr const char* kEvUpCompleted = "UpCompleted";
inline constexpr const char* kEvRunWithTeddy = "runWithTeddy";
inline constexpr const char* kEvBabyReturn = "BabyReturn";

// The animated train of the work-zone cut-scene.
inline constexpr const char* kMoveRight = "MoveRight";
inline constexpr const char* kMoveLeft = "MoveLeft";

}  // namespace scenes::anim
