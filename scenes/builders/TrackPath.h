#pragma once
// Where a chainage of a line lies in the world: on the main track (the line file's own
// geometry), or on a side track that leaves it at a switch point.
#include <string>

#include "scenes/builders/StationModel.h"
#include "scenes/lines/Line.h"

namespace scenes {

// On a side track, by the main track's chainage continued past its leaving point.
lines::TrackPoint sidePointAt(const lines::Track& main, const lines::SideTrack& side,
                              float chainage);
// On the main track, or on the side track of that id.
lines::TrackPoint pointOn(const lines::Line& line, const std::string& trackId, float chainage);

// Heading in degrees of a direction of travel.
float headingOf(const vm::Vec3& forward);
WorldPose poseOf(const lines::Pose& p);

}  // namespace scenes
