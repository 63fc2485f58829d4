/*
 * Steps six door leaves through a table of member pointers, handing leaf and mark fields to the
 * shared `slideLeaves`. Each frame tries the opening step, then the closing step, and shared flags
 * decide which takes effect. No progress is stored: a leaf's current position is the only state.
 */
#include "game/station/DoorOpen.h"

#include <array>

#include "game/station/DoorLeaves.h"

namespace game {

namespace {
using Field = vm::GameObject* DoorOpen::*;
struct LeafMarks {
  Field leaf, open, closed;
};
// Doorways 1, 2, 3, left leaf before right.
constexpr std::array<LeafMarks, 6> kLeaves = {{
    {&DoorOpen::DoorL, &DoorOpen::newDoorPosL, &DoorOpen::doorCloseL},
    {&DoorOpen::DoorR, &DoorOpen::newDoorPosR, &DoorOpen::doorCloseR},
    {&DoorOpen::DoorL2, &DoorOpen::newDoorPosL2, &DoorOpen::doorCloseL2},
    {&DoorOpen::DoorR2, &DoorOpen::newDoorPosR2, &DoorOpen::doorCloseR2},
    {&DoorOpen::DoorL3, &DoorOpen::newDoorPosL3, &DoorOpen::doorCloseL3},
    {&DoorOpen::DoorR3, &DoorOpen::newDoorPosR3, &DoorOpen::doorCloseR3},
}};
}  // namespace

void DoorOpen::awake() {
  isDoorOpen = false;
}

void DoorOpen::update() {
  doorOpen();
  doorClose();
}

// At 0.02 s per frame the fraction is 0.02: a leaf 1 unit away moves 0.02, then 0.0196.
void DoorOpen::doorOpen() {
  if (!station::opening()) return;
  station::slideLeaves(*this, kLeaves, &LeafMarks::open, station::kOpenRate);
}

void DoorOpen::doorClose() {
  if (!station::closing()) return;
  station::slideLeaves(*this, kLeaves, &LeafMarks::closed, station::kCloseRate);
}

void DoorOpen::resetStatics() {
  resetDoorFlags();
}

}  // namespace game
