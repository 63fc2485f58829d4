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

// The figures of the passenger groups, as the figure-animation chooser finds them.
inline constexpr const char* kBoardFigures[] = {"Male2In", kCompanion, "Male5In"};
inline constexpr const char* kUnderBoardFigures[] = {"UMale2In", "UFemale3In", "UMale5In"};
inline constexpr const char* kAlightFigures[] = {"Female2Out", "Female5Out", "Male1Out"};
inline constexpr const char* kPlatformFigures[] = {"Male2St", "Female4St", "Male3St"};
inline constexpr const char* kUnderPlatformFigures[] = {"USTMale2", "USTFemale3", "USTMale5"};

// The boarding flow.
inline constexpr const char* kUnderBoardTarget = "UnderPassengerx";
inline constexpr const char* kUnderBoarders = "InPassUnder";
inline constexpr const char* kUnderAlightTarget = "OutPasPosUnder";
inline constexpr const char* kChildBoardTarget = "PassengerxBaby";

}  // namespace game::names
