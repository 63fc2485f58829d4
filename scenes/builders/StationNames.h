#pragma once
// Objects of the station models and their passengers, as the route controller, the passenger
// components and the child-and-toy components find them.
#include "game/GameConstants.h"
#include "game/station/StationNames.h"

namespace scenes::station {

// The overground model, moved from station to station.
inline constexpr const char* kModel = "StationModel";
inline constexpr const char* kModelTag = game::constants::kStationTag;
inline constexpr const char* kUnderTag = game::constants::kUnderStationTag;
inline constexpr const char* kPlatform = "Platform";
inline constexpr const char* kUnderPlatform = "UPlatform";
inline constexpr const auto& kBoards = game::constants::kBoards;
inline constexpr const auto& kUnderBoards = game::constants::kUnderBoards;
inline constexpr const char* kStopMarker = game::constants::kStopMarker;  // name and tag
inline constexpr const char* kUnderStopMarker = game::constants::kStopMarkerUnder;
// Name and tag of the arrival check.
inline constexpr const char* kCheck = game::constants::kArrivalCheck;
inline constexpr const char* kUnderCheck = game::constants::kArrivalCheckUnder;
inline constexpr const char* kBoardingComplete = "BoardingComplete";
inline constexpr const char* kUnderBoardingComplete = "UBoardingComplete";
inline constexpr const char* kBoardingTag = game::constants::kBoardingTag;
inline constexpr const char* kStationView = "campos";
inline constexpr const char* kUnderStationView = "camposUnder";
inline constexpr const char* kCrashView = game::constants::kCrashView;
inline constexpr const char* kUnderCrashView = game::constants::kUnderCrashView;
inline constexpr const char* kAdBoards[] = {"AdBoard1", "AdBoard2", "AdBoard3"};
inline constexpr const char* kLastPassengers = "lastPasTr";
inline constexpr const char* kLastPassengersVolume = "lastPasTrCol";

// Overground groups: platform walkers, boarders, alighting people (who ride in the train).
inline constexpr const char* kPlatformGroup = game::constants::kPlatformGroup;
inline constexpr const char* kPlatformHome = game::constants::kPlatformHome;
inline constexpr const char* kPlatformTarget = "passNewPos";
inline constexpr const auto& kPlatformFigures = game::names::kPlatformFigures;
inline constexpr const char* kBoardGroup = game::constants::kBoardGroup;
inline constexpr const char* kBoardHome = game::constants::kBoardHome;
inline constexpr const char* kBoardTarget = "newPasPos";
inline constexpr const char* kCompanion = game::names::kCompanion;
inline constexpr const auto& kBoardFigures = game::names::kBoardFigures;
inline constexpr const char* kAlightGroup = game::constants::kAlightGroup;
inline constexpr const char* kAlightHome = game::constants::kAlightHome;
inline constexpr const char* kAlightTarget = "newPasPosOut";
inline constexpr const auto& kAlightFigures = game::names::kAlightFigures;
inline constexpr const char* kSeated = game::constants::kSeated;

// Underground groups.
inline constexpr const char* kUnderPlatformGroup = game::constants::kUnderPlatformGroup;
inline constexpr const char* kUnderPlatformHome = game::constants::kUnderPlatformHome;
inline constexpr const char* kUnderPlatformTarget = "UpassNewPos";
inline constexpr const auto& kUnderPlatformFigures = game::names::kUnderPlatformFigures;
inline constexpr const char* kUnderBoardGroup = game::names::kUnderBoarders;
inline constexpr const char* kUnderBoardHome = game::constants::kUnderBoardHome;
inline constexpr const char* kUnderBoardTarget = game::names::kUnderBoardTarget;
inline constexpr const auto& kUnderBoardFigures = game::names::kUnderBoardFigures;
inline constexpr const char* kUnderAlightTarget = game::names::kUnderAlightTarget;

// Male and female figures take looks from separate sets.
inline constexpr const char* kMaleFigures[] = {
    kBoardFigures[0],      kBoardFigures[2],         kAlightFigures[2],
    kPlatformFigures[0],   kPlatformFigures[2],      kUnderBoardFigures[0],
    kUnderBoardFigures[2], kUnderPlatformFigures[0], kUnderPlatformFigures[2]};

// The child, its toy and the marks of the incident.
inline constexpr const char* kChildCarrier = game::names::kChildCarrier;
inline constexpr const char* kChild = game::names::kChild;  // name of the figure and of its volume
inline constexpr const char* kChildTag = game::names::kChildTag;
inline constexpr const char* kChildHand = "BabyHand";
inline constexpr const char* kChildHandTag = game::names::kHandTag;
inline constexpr const char* kChildDress = game::constants::kChildDress;
inline constexpr const char* kChildHome = game::constants::kChildHome;
inline constexpr const char* kChildTarget = game::names::kChildBoardTarget;
inline constexpr const char* kToyCarried = "Teddy";
inline constexpr const char* kToyOnGround = game::names::kToyOnGround;
inline constexpr const char* kToySpot = game::names::kToyPlace;
inline constexpr const char* kChildReturn = game::names::kReturnPlace;
inline constexpr const char* kLookAt = game::names::kLookAt;
inline constexpr const char* kLookAtReturn = game::names::kLookAtReturn;
inline constexpr const char* kFunnyTrigger = game::names::kEventTrigger;

// Holder of the random looks.
inline constexpr const char* kLooks = game::constants::kLooks;
// Holders of the one boarding flow and the one figure-animation chooser of a level scene.
inline constexpr const char* kBoardingFlow = "PassengerMovement";
inline constexpr const char* kFigureAnimations = "PassengerAnimation";

}  // namespace scenes::station
