#pragma once
// Names and tags of the scene objects that the station's components look up or compare; the
// builders give the objects these names.
namespace game::names {

// The child-and-toy event.
inline constexpr const char* kChildCarrier = "BabyP";  // moved to the toy and back
inline constexpr const char* kChild = "Baby";          // the figure; also its body volume's name
inline constexpr const char* kChildTag = "isFunny";    // the child's body volume
inline constexpr const char* kHandTag = "lefthand";    // the child's hand volume
inline constexpr const char* kToyOnGround = "TeddyOnGround";
inline constexpr const char* kEventTrigger = "FunnyTrigger";
inline constexpr const char* kCompanion = "Female3In";
inline constexpr const char* kToyPlace = "PickTeddyPos";
inline constexpr const char* kReturnPlace = "BabyReturnPos";
inline constexpr const char* kLookAt = "lookAt";
inline constexpr const char* kLookAtReturn = "lookAtReturn";

// The boarding flow.
inline constexpr const char* kUnderBoardTarget = "UnderPassengerx";
inline constexpr const char* kUnderBoarders = "InPassUnder";
inline constexpr const char* kUnderAlightTarget = "OutPasPosUnder";
inline constexpr const char* kChildBoardTarget = "PassengerxBaby";

}  // namespace game::names
