#pragma once
// The child of the platform incident and its toy: the carrier "BabyP" with the figure "Baby"
// (its graph, its volume and its hand's), the toy it carries and the one on the ground, the
// marks it runs to and faces, the volume that starts the incident, and the companion's volume.
#include "engine/scene/World.h"
#include "scenes/builders/StationModel.h"

namespace scenes {

// Under the station model `model`, on the platform at height `up`; the boarding group (with
// the companion "Female3In") must exist already.
void buildChildAndToy(vm::World& world, vm::GameObject& model, const StationFrame& frame, float up);

}  // namespace scenes
