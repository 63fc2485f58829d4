/*
 * Moves six leaves of its own with the shared step, trying opening and then closing each frame. It
 * only reads the door state and has no `awake` that clears it, so clearing is left to other code
 * such as `DoorOpen::awake`.
 */
#include "game/station/DoorOpenRight.h"

#include <array>

#include "game/station/DoorLeaves.h"

namespace game {

namespace {
using Field = vm::GameObject* DoorOpenRight::*;
struct LeafMarks {
  Field leaf, open, closed;
};
// Doorways 1, 2, 3, left leaf before right.
constexpr std::array<LeafMarks, 6> kLeaves = {{
    {&DoorOpenRight::RDoorL, &DoorOpenRight::RnewDoorPosL, &DoorOpenRight::RdoorCloseL},
    {&DoorOpenRight::RDoorR, &DoorOpenRight::RnewDoorPosR, &DoorOpenRight::RdoorCloseR},
    {&DoorOpenRight::RDoorL2, &DoorOpenRight::RnewDoorPosL2, &DoorOpenRight::RdoorCloseL2},
    {&DoorOpenRight::RDoorR2, &DoorOpenRight::RnewDoorPosR2, &DoorOpenRight::RdoorCloseR2},
    {&DoorOpenRight::RDoorL3, &DoorOpenRight::RnewDoorPosL3, &DoorOpenRight::RdoorCloseL3},
    {&DoorOpenRight::RDoorR3, &DoorOpenRight::RnewDoorPosR3, &DoorOpenRight::RdoorCloseR3},
}};
}  // namespace

void DoorOpenRight::update() {
  doorOpen();
  doorClose();
}

void DoorOpenRight::doorOpen() {
  if (!station::opening()) return;
  station::slideLeaves(*this, kLeaves, &LeafMarks::open, station::kOpenRate);
}

// At 0.02 s per frame the fraction is 0.04, so a leaf 1 unit off moves 0.04, twice an opening
// step.
void DoorOpenRight::doorClose() {
  if (!station::closing()) return;
  station::slideLeaves(*this, kLeaves, &LeafMarks::closed, station::kCloseRate);
}

}  // namespace game
