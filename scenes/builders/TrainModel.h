#pragma once
// The train models under the rig "TrainCamera" (origin at rail level, facing along the track):
// "Train1", a low-poly metro car with two sets of three doorways, each leaf with its open and
// closed marks, and the seated passengers; and "Train2", the cut-scene train (hidden), whose
// graph slides it sideways and back.
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/World.h"

namespace scenes {

struct DoorSet {
  vm::GameObject* root = nullptr;
  vm::GameObject* leaves[3][2] = {};       // [doorway][0 left, 1 right]
  vm::GameObject* openMarks[3][2] = {};    // where each leaf stops when open
  vm::GameObject* closedMarks[3][2] = {};  // where each leaf sits when closed
};

struct TrainModel {
  vm::GameObject* body = nullptr;  // "Train1"
  vm::GameObject* cutScene = nullptr;
  DoorSet left;   // the first set
  DoorSet right;  // the second set ("R" names)
};

// The stripe along the cars in the colour of the line.
vm::Color lineStripe(int level);

TrainModel buildTrainModel(vm::World& world, vm::GameObject& rig, vm::Color stripe);

// A car seen only from outside (the second train on the other track), origin at rail level.
vm::GameObject& buildTrainShell(vm::World& world, const char* name, vm::GameObject& parent,
                                vm::Color stripe);

// "DoorL2", "RnewDoorPosR3", ...: a door object's name from its role, doorway and set.
std::string doorName(const char* role, int doorway, bool rightSet);

}  // namespace scenes
