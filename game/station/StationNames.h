#pragma once
// Names and tags of the scene objects that the station's components look up or compare.
#include <string_view>

namespace game::names {

// The child-and-toy event.
inline constexpr std::string_view kChildCarrier = "BabyP";  // moved to the toy and back
inline constexpr std::string_view kChild = "Baby";        // the figure; also its body volume's name
inline constexpr std::string_view kChildTag = "isFunny";  // the child's body volume
inline constexpr std::string_view kHandTag = "lefthand";  // the child's hand volume
inline constexpr std::string_view kToyOnGround = "TeddyOnGround";
inline constexpr std::string_view kEventTrigger = "FunnyTrigger";
inline constexpr std::string_view kCompanion = "Female3In";
inline constexpr std::string_view kToyPlace = "PickTeddyPos";
inline constexpr std::string_view kReturnPlace = "BabyReturnPos";
inline constexpr std::string_view kLookAt = "lookAt";
inline constexpr std::string_view kLookAtReturn = "lookAtReturn";

// The boarding flow.
inline constexpr std::string_view kUnderBoardTarget = "UnderPassengerx";
inline constexpr std::string_view kUnderBoarders = "InPassUnder";
inline constexpr std::string_view kUnderAlightTarget = "OutPasPosUnder";
inline constexpr std::string_view kChildBoardTarget = "PassengerxBaby";

}  // namespace game::names
