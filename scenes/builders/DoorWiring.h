#pragma once
// The train's door sets as door components: the first set's leaves and marks on DoorOpen,
// the second set's on DoorOpenRight, each on its set's root.
#include "scenes/builders/TrainModel.h"

namespace scenes {

void wireDoors(const TrainModel& train);

}  // namespace scenes
