#pragma once
// Where a chainage of a line lies in the world: the main track's chain of straights and
// curves from its start pose, lowered into the tunnel, and the side tracks that leave it at
// the switch points.
#include <vector>

#include "scenes/builders/StationModel.h"
#include "scenes/lines/Line.h"

namespace scenes {

lines::TrackPoint pointAt(const lines::Track& track, float chainage);
// On a side track, by the main track's chainage continued past its leaving point.
lines::TrackPoint sidePointAt(const lines::Track& main, const lines::SideTrack& side,
                              float chainage);
// On the main track, or on the side track of that id.
lines::TrackPoint pointOn(const lines::Line& line, const std::string& trackId, float chainage);

// Marker points every markerSpacing metres or a little less, so that they divide the track
// evenly; both ends included.
std::vector<lines::TrackPoint> trackMarkers(const lines::Track& track);

// Heading in degrees of a direction of travel.
float headingOf(const vm::Vec3& forward);
WorldPose poseOf(const lines::Pose& p);

}  // namespace scenes
