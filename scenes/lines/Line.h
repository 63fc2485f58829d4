#pragma once
// A loaded line: the track of one level as a chain of straights and curves, and everything
// placed along it by chainage (metres along the line's own track from its first marker).
// Lists are in chainage order unless a comment says otherwise. Names and tags are the exact
// strings the components compare against; the builders create one object per entry.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "scenes/builders/TrackMarkers.h"

namespace scenes::lines {

// The rig's trigger box is 20 m long: its volume meets a box whose near face lies at chainage c
// when the rig itself is at c - kRigHalfLength.
inline constexpr float kRigHalfLength = 10;

// A world pose: position and heading (Y angle in degrees; X and Z are 0). Heading h faces
// (sin h, 0, cos h).
struct Pose {
  vm::Vec3 position{0, 0, 0};
  float yaw = 0;
};

// A pose in the rig's own space (camera poses that travel with the train).
struct RigPose {
  std::string name;  // object name under the rig
  vm::Vec3 position{0, 0, 0};
  vm::Vec3 euler{0, 0, 0};  // local Euler angles, degrees
};

enum class SegmentKind { Straight, Curve };

struct Segment {
  SegmentKind kind = SegmentKind::Straight;
  float length = 0;  // metres along the track
  float turn = 0;    // curves: change of heading in degrees, positive turns right (clockwise)
};

// The chain the track follows from its start pose. The underground section is lowered by
// `depth` between `tunnelFrom` and `tunnelTo`, with ramps of `ramp` metres inside that span.
struct Track {
  Pose start;  // position and heading of chainage 0
  std::vector<Segment> segments;
  float tunnelFrom = 0;
  float tunnelTo = 0;
  float depth = 0;
  float ramp = 0;
  float markerSpacing = 25;  // about this many metres between markers (exact spacing is even)
  float length() const {     // sum of the segment lengths
    float sum = 0;
    for (const Segment& s : segments) sum += s.length;
    return sum;
  }
};

// A point on a track: world position and direction of travel (the markers' type).
using TrackPoint = scenes::TrackPoint;

enum class StationKind { A, B, C, D };  // overground, underground, first, first underground

struct Station {
  std::string name;        // front and back boards and the HUD
  std::string middleName;  // middle board (the name unless it differs)
  std::string volume;      // tag or object name of its trigger volume
  bool byTag = false;      // true: `volume` is the volume's tag; false: its object name
  StationKind kind = StationKind::A;
  bool underground = false;
  std::string model;                // object the route controller moves there (empty for C and D)
  std::string placeholder;          // object name of its placeholder (empty when none is looked up)
  float yaw = 0;                    // model heading, degrees, as the route controller sets it
  Pose pose;                        // placeholder pose (C, D: where the model stands at load)
  float volumeChainage = 0;         // the station's trigger volume
  float limit5Chainage = 0;         // "SpeedLimit5Start": the 5 km/h approach begins
  float checkChainage = 0;          // "Exploded": arrival speed check, carried by the model
  float stopChainage = 0;           // stop marker ("EndPointSVR"/"EndPointSVRUnder") on the model
  float allowance = 0;              // seconds for the leg that starts here
  float allowanceEvent = 0;         // the same when the child-and-toy event was drawn
  std::vector<std::string> hidden;  // "PA" objects hidden by its volume
  bool showsSwitchTrack = false;
  bool last = false;  // raises the last-station flag
};

// Every trigger volume of the line, stations' own included (except the ones carried by the
// station models: stop markers and "Exploded").
struct Volume {
  std::string name;
  std::string tag;         // empty: untagged
  float chainage = 0;      // centre, along `track`
  vm::Vec3 size{8, 6, 2};  // across, up, along the track
  std::string track;       // empty: the main track; else a side track's id
};

// A limit between two chainages; `from` < 0 means it holds from the scene start with no
// start volume (the 60 check that is on until the first "SpeedLimit60End").
struct Zone {
  int limit = 60;  // km/h: 60, 30 (speed camera) or 15 (work stretch)
  float from = 0;
  float to = 0;
};

// A track leaving the main track at a switch point and ending at a dead end.
struct SideTrack {
  std::string id;
  float from = 0;                 // chainage on the main track where it leaves
  int side = 1;                   // +1 right, -1 left
  std::vector<Segment> segments;  // from the leaving point to the dead end
  Pose deadEnd;                   // world pose at its end
};

struct SwitchPoint {
  std::string name;  // the "TrackChange" volume
  float chainage = 0;
  SideTrack side;
  std::string target;  // the object slid toward: "TrackEndDanger" or "TrackEndDangerL1"
  std::string pose;    // where `target` stands while this switch is next: "" = its load pose,
                       // else one of "TrackEndDangerPos" ... "TrackEndDangerPos4"
};

// A danger-target reset (also a checkpoint), in handler order.
struct Reset {
  std::string name;
  float chainage = 0;
  std::string pose;  // "TrackEndDangerPos" ... "TrackEndDangerPos4"; empty: checkpoint only
  float yaw = 0;     // target rotation Y set there, degrees
};

// A named volume the speed-limit component reacts to (second train, licence card).
struct Checkpoint {
  std::string name;
  float chainage = 0;
};

// A reset volume after the work stretch: resets the view; some also move the sign back and
// re-arm the work site.
struct WorkReset {
  std::string name;
  float chainage = 0;
  bool rearms = false;
};

// The scripted work stretch; its 15 km/h limit is one of the line's zones.
struct WorkZone {
  float wipCam = 0;        // tag "WIPCam": slow-motion view starts
  float animTrigger = 0;   // tag "AnimTrigger": cut-scene, the train moves right
  float workSite = 0;      // "workinprogress_Mesh", tag "WIPEnd": derails unless disarmed
  float animTriggerR = 0;  // tag "AnimTriggerR": back left, throttle maximum 1 again
  std::vector<WorkReset> resets;
  Pose sign;               // "WIPSIGNTRACK_POS"
  Pose view;               // "WIPcamPos"
  Pose secondTrainStart;   // the second train's starting mark
  Pose secondTrainTarget;  // the mark it moves toward
};

struct Prompt {  // an extra volume that shows the switch-track prompt
  std::string name;
  float chainage = 0;
};

struct Signal {
  std::string name;  // "SignalTrigger" or "SignalTriggerUnder"
  float chainage = 0;
  Pose lamp;  // trackside lamp pair
};

struct LevelEnd {
  std::string volume;  // tag or object name
  bool byTag = false;
  float chainage = 0;
};

struct Line {
  std::string id;  // "L1" ... "L4"
  int level = 1;
  std::string route;             // "purple", "green"
  bool down = false;             // runs the route's second track the other way
  std::string undergroundModel;  // this level's underground station model
  float firstLeg = 90;           // seconds for the leg from the start to the first station
  float boardingDistance = 8;    // metres from the boarding group's home to its target
  float boardingTrigger = 2;     // metres before the target where it meets "isYellow"
  Track track;
  std::vector<Station> stations;  // line order
  std::vector<Zone> zones;        // by `from`
  std::vector<SwitchPoint> switches;
  std::vector<Reset> resets;  // handler order, which is also chainage order
  std::vector<Checkpoint> checkpoints;
  std::vector<WorkZone> work;  // at most one
  std::vector<Prompt> prompts;
  std::vector<Signal> signals;
  float tunnelStart = 0;  // tag "UnderStart"
  float tunnelEnd = 0;    // tag "UnderEnd"
  LevelEnd end;
  std::vector<RigPose> cameras;   // station view, departure, tunnel, crash, work-zone poses
  Pose dangerLoad;                // "TrackEndDanger" at load
  Pose dangerL1;                  // "TrackEndDangerL1" (and its unused "...Pos")
  std::vector<Pose> dangerPoses;  // "TrackEndDangerPos" ... "TrackEndDangerPos4"
  std::vector<Volume> volumes;    // every volume above, flattened, by chainage
};

}  // namespace scenes::lines
