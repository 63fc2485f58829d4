#pragma once
// Objects of the train and its rig beyond the driving camera: the two train models, the door
// leaves and their marks, the people riding in it.
namespace scenes::train {

inline constexpr const char* kModel = "Train1";     // the normal train
inline constexpr const char* kCutScene = "Train2";  // the animated train of the work zone
inline constexpr const char* kBody = "TrainBody";
inline constexpr const char* kDoors = "Doors";
inline constexpr const char* kRightDoors = "DoorsRight";
// Per doorway, with "" , "2", "3" appended, and "R" in front on the second set.
inline constexpr const char* kLeafLeft = "DoorL";
inline constexpr const char* kLeafRight = "DoorR";
inline constexpr const char* kOpenLeft = "newDoorPosL";
inline constexpr const char* kOpenRight = "newDoorPosR";
inline constexpr const char* kClosedLeft = "doorCloseL";
inline constexpr const char* kClosedRight = "doorCloseR";
inline constexpr const char* kDoorwaySuffix[] = {"", "2", "3"};
inline constexpr const char* kRightSetPrefix = "R";

// The track-works second train and its two marks.
inline constexpr const char* kSecondTrain = "SecondTrain";
inline constexpr const char* kSecondTrainStart = "SecondTrainStart";
inline constexpr const char* kSecondTrainTarget = "SecondTrainTarget";

}  // namespace scenes::train
