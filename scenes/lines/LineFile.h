#pragma once
// Reading and checking line files, finding them at run time, and the track geometry and
// markers the level builders need.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "scenes/lines/Line.h"

namespace scenes::lines {

// A refused line file. The message names the file, the JSON path and the problem:
// "L1.json: /stations/3/stop: out of order (1200 after 1350)".
class LineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a city line may hold. Every number of a line file lies within kMaxMagnitude (metres for
// coordinates, lengths and chainages: no place of a city line is 100 km from its origin); the
// track and each side track are at most kMaxTrackLength long; the markers number at most
// kMaxMarkers; a file is at most kMaxLineFileBytes, nested at most kMaxDepth deep.
inline constexpr double kMaxMagnitude = 100000;
inline constexpr float kMaxTrackLength = 100000;
inline constexpr int kMaxMarkers = 10000;
inline constexpr std::size_t kMaxLineFileBytes = 4 << 20;
inline constexpr int kMaxDepth = 32;

// Parses and checks `text` as the line file `fileName` (used in messages only).
Line parseLine(const std::string& text, const std::string& fileName);
// Reads `file` and parses it; an unreadable file is refused the same way.
Line loadLine(const std::filesystem::path& file);

// Where the built-in line files live: $VELDMARK_LINES_DIR if set, else "lines" next to the
// executable, else the source tree's scenes/lines.
std::filesystem::path linesDir();
std::filesystem::path builtinLinePath(int level);  // level 1..4
// The built-in line as its file reads now, shared: parsed once per text of the file, and a
// refused text refused again with the same message without parsing it again.
std::shared_ptr<const Line> builtinLine(int level);
Line loadBuiltinLine(int level);  // a copy of builtinLine(level)

// Geometry: the point at a chainage (clamped to the track), with the tunnel lowering.
TrackPoint pointAt(const Track& track, float chainage);
// Markers evenly spaced from chainage 0 to the track's end, about `markerSpacing` apart.
std::vector<TrackPoint> trackMarkers(const Track& track);
// Path seconds the spline controller needs for honest speed over these markers.
float trackDuration(const Track& track);
// The line's markers under one root, named so they sort in path order ("P0000", ...).
vm::GameObject& buildTrackMarkers(vm::World& world, const Line& line, const std::string& rootName);

}  // namespace scenes::lines
