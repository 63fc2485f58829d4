/*
 * Copies the door objects of a train model into the numbered fields of its two door components.
 * The components name their fields differently, so each has a table of member pointers, and one
 * template walks either table beside the model's arrays. Tables and arrays share one order:
 * doorway first, then leaf, with L at 0 and R at 1.
 */
#include "scenes/builders/DoorWiring.h"

#include "game/station/DoorOpen.h"
#include "game/station/DoorOpenRight.h"

namespace scenes {

namespace {

// A doorway's two leaves, their open marks and their closed marks, as fields of `Doors`.
template <class Doors>
struct Doorway {
  vm::GameObject* Doors::*leaf[2];
  vm::GameObject* Doors::*open[2];
  vm::GameObject* Doors::*closed[2];
};

using L = game::DoorOpen;
constexpr Doorway<L> kLeft[3] = {
    {{&L::DoorL, &L::DoorR}, {&L::newDoorPosL, &L::newDoorPosR}, {&L::doorCloseL, &L::doorCloseR}},
    {{&L::DoorL2, &L::DoorR2},
     {&L::newDoorPosL2, &L::newDoorPosR2},
     {&L::doorCloseL2, &L::doorCloseR2}},
    {{&L::DoorL3, &L::DoorR3},
     {&L::newDoorPosL3, &L::newDoorPosR3},
     {&L::doorCloseL3, &L::doorCloseR3}},
};

using R = game::DoorOpenRight;
constexpr Doorway<R> kRight[3] = {
    {{&R::RDoorL, &R::RDoorR},
     {&R::RnewDoorPosL, &R::RnewDoorPosR},
     {&R::RdoorCloseL, &R::RdoorCloseR}},
    {{&R::RDoorL2, &R::RDoorR2},
     {&R::RnewDoorPosL2, &R::RnewDoorPosR2},
     {&R::RdoorCloseL2, &R::RdoorCloseR2}},
    {{&R::RDoorL3, &R::RDoorR3},
     {&R::RnewDoorPosL3, &R::RnewDoorPosR3},
     {&R::RdoorCloseL3, &R::RdoorCloseR3}},
};

// For the left set, i = 1 and leaf = 0 store leaves[1][0] in DoorL2, openMarks[1][0] in
// newDoorPosL2 and closedMarks[1][0] in doorCloseL2.
template <class Doors>
void wireSet(const DoorSet& set, const Doorway<Doors> (&table)[3]) {
  // A set without a root has nothing to carry the component, so it is skipped.
  if (!set.root) return;
  auto& doors = set.root->addComponent<Doors>();
  for (int i = 0; i < 3; ++i)
    for (int leaf = 0; leaf < 2; ++leaf) {
      doors.*(table[i].leaf[leaf]) = set.leaves[i][leaf];
      doors.*(table[i].open[leaf]) = set.openMarks[i][leaf];
      doors.*(table[i].closed[leaf]) = set.closedMarks[i][leaf];
    }
}

}  // namespace

void wireDoors(const TrainModel& train) {
  wireSet(train.left, kLeft);
  wireSet(train.right, kRight);
}

}  // namespace scenes
