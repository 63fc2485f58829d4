/*
 * Reads the JSON description of a line into a Line, refusing a bad value with a LineError that
 * gives the file and the path of the value, and turns a Track into world points. Text goes through
 * parseLine, which reads the track first because the chainages that follow are checked against its
 * length, then compares the result with the level's name table and flattens the trigger volumes
 * last. Built-in lines are found by level number and kept parsed behind a mutex for as long as
 * path and text stay the same. The geometry half needs no file: it walks the segments from the
 * start pose and lowers the points inside the tunnel span.
 */
#include "scenes/lines/LineFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/BoundedRead.h"
#include "game/GameConstants.h"
#include "scenes/lines/LineNames.h"

namespace scenes::lines {

namespace {

using nlohmann::json;

// Streams with the default precision of six significant digits and no trailing zeros, so 25 reads
// "25" where std::to_string would give "25.000000".
std::string fmt(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Indices count from 0, as in a JSON pointer: the third station is "/stations/2".
std::string item(const std::string& list, size_t i) {
  return list + "/" + std::to_string(i);
}

// Walks the document keeping the JSON path of each value for messages.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  // Callers go on to use the value they have just checked, so this must leave by throwing. An
  // empty path stands for the whole document and is shown as "/".
  [[noreturn]] void fail(const std::string& path, const std::string& what) const {
    throw LineError(file_ + ": " + (path.empty() ? "/" : path) + ": " + what);
  }

  // Returns a reference into the document, so it holds no longer than the document does. A parent
  // that is not an object is reported as a missing key too.
  const json& at(const json& obj, const std::string& path, const char* key) const {
    if (!obj.is_object() || !obj.contains(key)) fail(path + "/" + key, "missing");
    return obj.at(key);
  }
  // A key whose value is null counts as present, so the typed readers below refuse it rather than
  // fall back to a default.
  bool has(const json& obj, const char* key) const { return obj.is_object() && obj.contains(key); }

  float number(const json& obj, const std::string& path, const char* key) const {
    return bounded(at(obj, path, key), path + "/" + key);
  }
  // Any number of the file: finite, and within what a city line can hold.
  float bounded(const json& v, const std::string& path) const {
    if (!v.is_number()) fail(path, "expected a number");
    const double d = v.get<double>();
    // Compared in double before the narrowing to float, and written as a negated "<=" so that a
    // NaN would fail as well.
    if (!(std::abs(d) <= kMaxMagnitude))
      fail(path, "out of range (" + fmt(d) + " not in -" + fmt(kMaxMagnitude) + ".." +
                     fmt(kMaxMagnitude) + ")");
    return static_cast<float>(d);
  }
  // The fallback stands in for an absent key alone; a key that is present with a wrong type or
  // range is still refused.
  float number(const json& obj, const std::string& path, const char* key, float fallback) const {
    return has(obj, key) ? number(obj, path, key) : fallback;
  }
  int integer(const json& obj, const std::string& path, const char* key) const {
    const json& v = at(obj, path, key);
    // Goes by how the number is written: 3 passes, 3.0 is held as a floating-point value and is
    // refused.
    if (!v.is_number_integer()) fail(path + "/" + key, "expected a whole number");
    // The library keeps non-negative literals as unsigned. One beyond the signed 64-bit range
    // would wrap if read as signed, so each form is compared in its own type, and before get<int>,
    // which does no range check of its own.
    const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= kMaxMagnitude
                                             : std::abs(v.get<std::int64_t>()) <= kMaxMagnitude;
    if (!fits) fail(path + "/" + key, "out of range (" + v.dump() + ")");
    return v.get<int>();
  }
  std::string text(const json& obj, const std::string& path, const char* key) const {
    const json& v = at(obj, path, key);
    if (!v.is_string()) fail(path + "/" + key, "expected a string");
    return v.get<std::string>();
  }
  std::string text(const json& obj, const std::string& path, const char* key,
                   const std::string& fallback) const {
    return has(obj, key) ? text(obj, path, key) : fallback;
  }
  bool flag(const json& obj, const std::string& path, const char* key, bool fallback) const {
    if (!has(obj, key)) return fallback;
    const json& v = obj.at(key);
    // Numbers do not pass for booleans: 0 and 1 are refused.
    if (!v.is_boolean()) fail(path + "/" + key, "expected true or false");
    return v.get<bool>();
  }
  const json& array(const json& obj, const std::string& path, const char* key) const {
    const json& v = at(obj, path, key);
    if (!v.is_array()) fail(path + "/" + key, "expected a list");
    return v;
  }
  vm::Vec3 vec3(const json& obj, const std::string& path, const char* key) const {
    const json& v = at(obj, path, key);
    const std::string here = path + "/" + key;
    if (!v.is_array() || v.size() != 3) fail(here, "expected three numbers");
    return {bounded(v[0], item(here, 0)), bounded(v[1], item(here, 1)),
            bounded(v[2], item(here, 2))};
  }
  Pose pose(const json& obj, const std::string& path, const char* key) const {
    const json& p = at(obj, path, key);
    const std::string here = path + "/" + key;
    return {vec3(p, here, "position"), number(p, here, "yaw")};
  }

  // Chainages must not run backwards within a list.
  void ordered(float& last, float value, const std::string& path) const {
    // Equal chainages pass, so two things may share a spot. The caller owns `last`: seeding it
    // with -1 lets a first value of 0 through, and carrying the same variable on to further values
    // puts them all in one order.
    if (value < last) fail(path, "out of order (" + fmt(value) + " after " + fmt(last) + ")");
    last = value;
  }
  void onTrack(float value, float length, const std::string& path) const {
    // Both ends belong to the track: 0 and the full length are accepted.
    if (value < 0 || value > length)
      fail(path, "off the track (" + fmt(value) + " not in 0.." + fmt(length) + ")");
  }

 private:
  std::string file_;
};

// An entry with a "straight" key is read as a straight even if it has curve keys too; any other
// entry must give both "curve" and "turn".
std::vector<Segment> readSegments(const Reader& r, const json& list, const std::string& path) {
  std::vector<Segment> out;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string p = item(path, i);
    Segment s;
    if (r.has(list[i], "straight")) {
      s.length = r.number(list[i], p, "straight");
    } else {
      s.kind = SegmentKind::Curve;
      s.length = r.number(list[i], p, "curve");
      s.turn = r.number(list[i], p, "turn");
      // advance divides the length by the turn to get the radius, so a curve without a turn has no
      // usable one.
      if (s.turn == 0) r.fail(p + "/turn", "a curve must turn");
    }
    // A curve of length 0 would have radius 0, and advance divides by the radius.
    if (!(s.length > 0)) r.fail(p, "length must be positive");
    out.push_back(s);
  }
  // Summed in float and in list order, the same way as Track::length(), so the limit is tested on
  // the very value the rest of the code works with.
  float total = 0;
  for (const Segment& s : out) total += s.length;
  if (total > kMaxTrackLength)
    r.fail(path,
           "longer than a city line (" + fmt(total) + " m, at most " + fmt(kMaxTrackLength) + ")");
  return out;
}

// The one place where a name meets the level's table: present once, unknown ones refused.
class NameBook {
 public:
  // Keeps a reference to the reader, which must outlive the book.
  explicit NameBook(const Reader& r) : r_(r) {}
  void add(const std::string& name, const std::string& path) {
    // emplace leaves an existing entry untouched, so on a duplicate `it` still holds the path
    // where the name first appeared, ready for the message.
    auto [it, fresh] = seen_.emplace(name, path);
    if (!fresh) r_.fail(path, "duplicated name \"" + name + "\" (first at " + it->second + ")");
  }
  bool contains(const std::string& name) const { return seen_.count(name) != 0; }

 private:
  const Reader& r_;
  std::map<std::string, std::string> seen_;
};

// Needs line.track filled beforehand, because the station chainages are checked against its
// length.
void readStations(const Reader& r, const json& doc, Line& line, NameBook& names) {
  const json& list = r.array(doc, "", "stations");
  // One running value serves all stations, so volume, limit5, check and stop must rise within a
  // station and on into the next. With a stop at 500, a following station whose volume is at 480
  // is refused.
  float last = -1;
  // The boards and the HUD tell stations apart by their names alone.
  std::map<std::string, std::string> shown;
  for (size_t i = 0; i < list.size(); ++i) {
    const json& j = list[i];
    const std::string p = item("/stations", i);
    Station s;
    s.name = r.text(j, p, "name");
    // Kept apart from the NameBook, so a station may be shown under the same text that names some
    // volume.
    if (auto [it, fresh] = shown.emplace(s.name, p + "/name"); !fresh)
      r.fail(p + "/name",
             "duplicated station name \"" + s.name + "\" (first at " + it->second + ")");
    s.middleName = r.text(j, p, "middleName", s.name);
    // A "tag" key takes precedence over "volumeName". Tags are looked up in the known list here;
    // object names are first compared with the level's table at the end of parseLine.
    if (r.has(j, "tag")) {
      s.volume = r.text(j, p, "tag");
      s.byTag = true;
      const auto& tags = knownTags();
      if (std::find(tags.begin(), tags.end(), s.volume) == tags.end())
        r.fail(p + "/tag", "unknown tag \"" + s.volume + "\"");
    } else {
      s.volume = r.text(j, p, "volumeName");
    }
    // Tags and object names go into the same book, so a station's tag cannot repeat the name of
    // another volume either.
    names.add(s.volume, p + (s.byTag ? "/tag" : "/volumeName"));
    const std::string kind = r.text(j, p, "kind");
    static const std::map<std::string, StationKind> kinds = {
        {"A", StationKind::A}, {"B", StationKind::B}, {"C", StationKind::C}, {"D", StationKind::D}};
    auto k = kinds.find(kind);
    if (k == kinds.end()) r.fail(p + "/kind", "unknown kind \"" + kind + "\"");
    s.kind = k->second;
    s.underground = r.flag(j, p, "underground", false);
    s.model = r.text(j, p, "model", "");
    // Kinds A and B have a model moved to the station and cannot do without its name; C and D may
    // leave it out.
    if ((s.kind == StationKind::A || s.kind == StationKind::B) && s.model.empty())
      r.fail(p + "/model", "missing");
    s.placeholder = r.text(j, p, "placeholder", "");
    s.yaw = r.number(j, p, "yaw");
    s.pose = r.pose(j, p, "pose");
    // The keys and the slots are matched by index, and their sequence is also the order along the
    // track that the loop enforces. Change both arrays together.
    const char* order[] = {"volume", "limit5", "check", "stop"};
    float* slots[] = {&s.volumeChainage, &s.limit5Chainage, &s.checkChainage, &s.stopChainage};
    for (size_t c = 0; c < 4; ++c) {
      *slots[c] = r.number(j, p, order[c]);
      r.onTrack(*slots[c], line.track.length(), p + "/" + order[c]);
      r.ordered(last, *slots[c], p + "/" + order[c]);
    }
    // The first number is the normal allowance, the second the one for a run with the event: [90,
    // 120] gives 90 s and 120 s.
    const json& allowance = r.at(j, p, "allowance");
    if (!allowance.is_array() || allowance.size() != 2)
      r.fail(p + "/allowance", "expected two numbers");
    s.allowance = r.bounded(allowance[0], p + "/allowance/0");
    s.allowanceEvent = r.bounded(allowance[1], p + "/allowance/1");
    if (r.has(j, "hidden")) {
      const json& hidden = r.array(j, p, "hidden");
      for (size_t h = 0; h < hidden.size(); ++h) {
        if (!hidden[h].is_string()) r.fail(item(p + "/hidden", h), "expected a string");
        s.hidden.push_back(hidden[h].get<std::string>());
      }
    }
    s.showsSwitchTrack = r.flag(j, p, "switchTrack", false);
    s.last = r.flag(j, p, "last", false);
    line.stations.push_back(std::move(s));
  }
}

// Lists of named volumes by chainage; `each` reads the rest of an entry.
template <class T, class F>
void readNamed(const Reader& r, const json& doc, const char* key, std::vector<T>& out,
               NameBook& names, float length, F each) {
  const std::string path = std::string("/") + key;
  // An absent key reads as an empty list. The conditional yields a temporary json, a copy of the
  // list when the key is present, and binding it to the const reference keeps it alive until the
  // function ends.
  const json& list = r.has(doc, key) ? r.array(doc, "", key) : json::array();
  float last = -1;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string p = item(path, i);
    T t;
    t.name = r.text(list[i], p, "name");
    names.add(t.name, p + "/name");
    t.chainage = r.number(list[i], p, "chainage");
    r.onTrack(t.chainage, length, p + "/chainage");
    r.ordered(last, t.chainage, p + "/chainage");
    // Runs once name and chainage are in place and before the entry is moved into the list, so
    // `each` can fill the remaining fields directly in `t`.
    each(t, list[i], p);
    out.push_back(std::move(t));
  }
}

// Expects a line that has passed its checks and an empty volume list, since it appends without
// looking at what is there.
void flatten(Line& line) {
  auto& v = line.volumes;
  // The empty last field puts the volume on the main track; side tracks get no volumes here.
  auto add = [&v](std::string name, std::string tag, float c, vm::Vec3 size = {8, 6, 2}) {
    v.push_back({std::move(name), std::move(tag), c, size, ""});
  };
  // One counter runs across all tags, which keeps the made-up object names distinct though not
  // consecutive per tag. Two stations with named volumes give "SpeedLimit5Start 1" and
  // "SpeedLimit5Start 2", and a 30 zone after them "SpeedLimit30Start 3" and "SpeedLimit30End 4".
  int n = 0;
  auto plain = [&n](const std::string& what) { return what + " " + std::to_string(++n); };
  for (const Station& s : line.stations) {
    if (s.byTag)
      add(plain(s.volume), s.volume, s.volumeChainage);
    else
      add(s.volume, "", s.volumeChainage);
    add(plain("SpeedLimit5Start"), "SpeedLimit5Start", s.limit5Chainage);
  }
  for (const Zone& z : line.zones) {
    // The 15 limit has its own spelling: it starts at "SpeedLimit15" without a suffix, where 60
    // starts at "SpeedLimit60Start". Both end with the "End" suffix.
    const std::string lim = z.limit == 15 ? "SpeedLimit15" : "SpeedLimit" + std::to_string(z.limit);
    // A zone in force from the scene start has a negative `from` and gets an end volume alone.
    if (z.from >= 0) {
      const std::string tag = z.limit == 15 ? lim : lim + "Start";
      add(plain(tag), tag, z.from);
    }
    add(plain(lim + "End"), lim + "End", z.to);
  }
  for (const SwitchPoint& s : line.switches)
    add(s.name, game::constants::kSwitchPointTag, s.chainage);
  for (const Reset& s : line.resets) add(s.name, "", s.chainage);
  for (const Checkpoint& c : line.checkpoints) add(c.name, "", c.chainage);
  for (const Prompt& c : line.prompts) add(c.name, "", c.chainage);
  for (const Signal& s : line.signals) add(s.name, "", s.chainage);
  for (const WorkZone& w : line.work) {
    add(plain("WIPCam"), "WIPCam", w.wipCam);
    add(plain("AnimTrigger"), "AnimTrigger", w.animTrigger);
    // Keeps its fixed object name as well as a tag, and has a box of its own: narrower and lower
    // than the default but 6 m long instead of 2.
    add(game::constants::kWorkSite, "WIPEnd", w.workSite, {4, 3, 6});
    add(plain("AnimTriggerR"), "AnimTriggerR", w.animTriggerR);
    for (const WorkReset& x : w.resets) add(x.name, "", x.chainage);
  }
  add(plain(game::constants::kTunnelEntry), game::constants::kTunnelEntry, line.tunnelStart);
  add(plain(game::constants::kTunnelExit), game::constants::kTunnelExit, line.tunnelEnd);
  if (line.end.byTag)
    add(plain(line.end.volume), line.end.volume, line.end.chainage);
  else
    add(line.end.volume, "", line.end.chainage);
  // Stable, so volumes at the same chainage stay in the order they were added above: stations
  // first, then zones, switches and so on to the line's end.
  std::stable_sort(v.begin(), v.end(),
                   [](const Volume& a, const Volume& b) { return a.chainage < b.chainage; });
}

}  // namespace

Line parseLine(const std::string& text, const std::string& fileName) {
  Reader r(fileName);
  // Checked before parsing, so an oversized text costs no parse. It covers callers that pass text
  // directly; readLineFile applies the same bound to files.
  if (text.size() > kMaxLineFileBytes)
    r.fail("", "larger than " + std::to_string(kMaxLineFileBytes) + " bytes");
  json doc;
  try {
    // The callback sees the nesting depth while the parser works, so too deep a document is
    // refused on the way instead of after it has been built. Returning true keeps every value.
    doc = json::parse(text, [&](int depth, json::parse_event_t, json&) {
      if (depth > kMaxDepth) r.fail("", "nested deeper than " + std::to_string(kMaxDepth));
      return true;
    });
  } catch (const json::parse_error& e) {
    r.fail("", "syntax error at byte " + std::to_string(e.byte));
  } catch (const json::out_of_range& e) {
    // A number no double can hold, such as 1e999; the library names its text in quotes.
    const std::string what = e.what();
    // For a message ending in '1e999' this cuts out 1e999. With no quotes both searches give npos,
    // with a single quote both give the same position; either way `open < close` is false and the
    // number is left out.
    const size_t open = what.find('\'');
    const size_t close = what.rfind('\'');
    r.fail("", "number out of range" + (open < close
                                            ? " (" + what.substr(open + 1, close - open - 1) + ")"
                                            : std::string()));
  }
  if (!doc.is_object()) r.fail("", "expected an object");

  Line line;
  line.id = r.text(doc, "", "id");
  line.level = r.integer(doc, "", "level");
  const auto& table = levelNames();
  // The table entry is held on to: the stations, the end and the other required names are compared
  // with it once everything has been read.
  auto level = std::find_if(table.begin(), table.end(),
                            [&](const LevelNames& l) { return l.level == line.level; });
  if (level == table.end()) r.fail("/level", "no such level " + std::to_string(line.level));
  line.route = r.text(doc, "", "route");
  line.down = r.flag(doc, "", "down", false);
  line.undergroundModel = r.text(doc, "", "undergroundModel");
  line.firstLeg = r.number(doc, "", "firstLeg");
  const json& boarding = r.at(doc, "", "boarding");
  line.boardingDistance = r.number(boarding, "/boarding", "distance");
  line.boardingTrigger = r.number(boarding, "/boarding", "trigger");

  const json& track = r.at(doc, "", "track");
  line.track.start = r.pose(track, "/track", "start");
  line.track.segments = readSegments(r, r.array(track, "/track", "segments"), "/track/segments");
  const json& tunnel = r.at(track, "/track", "tunnel");
  line.track.tunnelFrom = r.number(tunnel, "/track/tunnel", "from");
  line.track.tunnelTo = r.number(tunnel, "/track/tunnel", "to");
  line.track.depth = r.number(tunnel, "/track/tunnel", "depth");
  line.track.ramp = r.number(tunnel, "/track/tunnel", "ramp");
  line.track.markerSpacing = r.number(track, "/track", "markerSpacing", 25);
  // The marker count is the length divided by the spacing, here and in trackMarkers.
  if (!(line.track.markerSpacing > 0)) r.fail("/track/markerSpacing", "must be positive");
  const float length = line.track.length();
  // Bounds what trackMarkers will reserve and fill: 5000 m at a spacing of 0.5 would already ask
  // for 10000 gaps.
  if (length / line.track.markerSpacing > kMaxMarkers)
    r.fail("/track/markerSpacing", "too small: " + fmt(length / line.track.markerSpacing) +
                                       " markers, at most " + std::to_string(kMaxMarkers));
  // Both ramps lie inside the span. From 1000 to 1200 with ramps of 100 just fits; anything
  // shorter would start to climb before reaching full depth.
  if (line.track.tunnelTo - line.track.tunnelFrom < 2 * line.track.ramp)
    r.fail("/track/tunnel", "ramps longer than the tunnel");

  // A single book serves stations, switches, resets, checkpoints, prompts, signals, work resets
  // and the line's end, so a name may occur once among all of them.
  NameBook names(r);
  readStations(r, doc, line, names);

  const json& zones = r.array(doc, "", "zones");
  float lastZone = -1;
  for (size_t i = 0; i < zones.size(); ++i) {
    const std::string p = item("/zones", i);
    Zone z;
    z.limit = r.integer(zones[i], p, "limit");
    if (z.limit != 15 && z.limit != 30 && z.limit != 60)
      r.fail(p + "/limit", "no such limit " + std::to_string(z.limit));
    z.from = r.number(zones[i], p, "from");
    z.to = r.number(zones[i], p, "to");
    // Zones open from the scene start take no part in the ordering. The others are ordered by
    // `from` alone, so 100..300 followed by 200..250 is accepted.
    if (z.from >= 0) {
      r.onTrack(z.from, length, p + "/from");
      r.ordered(lastZone, z.from, p + "/from");
    }
    r.onTrack(z.to, length, p + "/to");
    // A zone of no length is refused too. With a negative `from`, an end at 0 still passes.
    if (z.to <= z.from)
      r.fail(p + "/to", "out of order (" + fmt(z.to) + " after " + fmt(z.from) + ")");
    line.zones.push_back(z);
  }

  readNamed(r, doc, "switches", line.switches, names, length,
            [&](SwitchPoint& s, const json& j, const std::string& p) {
              s.target = r.text(j, p, "target");
              s.pose = r.text(j, p, "pose", "");
              const json& side = r.at(j, p, "side");
              const std::string sp = p + "/side";
              s.side.id = r.text(side, sp, "id");
              s.side.from = r.number(side, sp, "from");
              s.side.side = r.integer(side, sp, "side");
              s.side.segments = readSegments(r, r.array(side, sp, "segments"), sp + "/segments");
              // Taken from the file as given, not worked out from the segments just read.
              s.side.deadEnd = r.pose(side, sp, "deadEnd");
            });
  readNamed(r, doc, "resets", line.resets, names, length,
            [&](Reset& s, const json& j, const std::string& p) {
              // The key is required even for a reset that is a checkpoint only; such an entry
              // gives an empty string.
              s.pose = r.text(j, p, "pose");
              s.yaw = r.number(j, p, "yaw");
            });
  // Checkpoints, like the prompts below, have nothing beyond name and chainage, so there is
  // nothing left for the callback to read.
  readNamed(r, doc, "checkpoints", line.checkpoints, names, length,
            [](Checkpoint&, const json&, const std::string&) {});
  readNamed(r, doc, "prompts", line.prompts, names, length,
            [](Prompt&, const json&, const std::string&) {});
  readNamed(r, doc, "signals", line.signals, names, length,
            [&](Signal& s, const json& j, const std::string& p) { s.lamp = r.pose(j, p, "lamp"); });

  if (r.has(doc, "work")) {
    const json& w = doc.at("work");
    WorkZone z;
    // Carried from the four marks on into the resets, so the first reset cannot lie before
    // animTriggerR.
    float last = -1;
    const char* keys[] = {"wipCam", "animTrigger", "workSite", "animTriggerR"};
    float* slots[] = {&z.wipCam, &z.animTrigger, &z.workSite, &z.animTriggerR};
    for (size_t c = 0; c < 4; ++c) {
      *slots[c] = r.number(w, "/work", keys[c]);
      r.onTrack(*slots[c], length, std::string("/work/") + keys[c]);
      r.ordered(last, *slots[c], std::string("/work/") + keys[c]);
    }
    const json& resets = r.array(w, "/work", "resets");
    for (size_t i = 0; i < resets.size(); ++i) {
      const std::string p = item("/work/resets", i);
      WorkReset x;
      x.name = r.text(resets[i], p, "name");
      names.add(x.name, p + "/name");
      x.chainage = r.number(resets[i], p, "chainage");
      r.onTrack(x.chainage, length, p + "/chainage");
      r.ordered(last, x.chainage, p + "/chainage");
      x.rearms = r.flag(resets[i], p, "rearms", false);
      z.resets.push_back(x);
    }
    z.sign = r.pose(w, "/work", "sign");
    z.view = r.pose(w, "/work", "view");
    z.secondTrainStart = r.pose(w, "/work", "secondTrainStart");
    z.secondTrainTarget = r.pose(w, "/work", "secondTrainTarget");
    line.work.push_back(std::move(z));
  }

  const json& tun = r.at(doc, "", "tunnel");
  line.tunnelStart = r.number(tun, "/tunnel", "start");
  line.tunnelEnd = r.number(tun, "/tunnel", "end");
  r.onTrack(line.tunnelStart, length, "/tunnel/start");
  r.onTrack(line.tunnelEnd, length, "/tunnel/end");
  // ordered overwrites its first argument, so it is given a copy and the stored start stays as
  // read. An end equal to the start passes.
  float tunnelLast = line.tunnelStart;
  r.ordered(tunnelLast, line.tunnelEnd, "/tunnel/end");

  const json& end = r.at(doc, "", "end");
  if (r.has(end, "tag")) {
    line.end.volume = r.text(end, "/end", "tag");
    line.end.byTag = true;
    const auto& tags = knownTags();
    if (std::find(tags.begin(), tags.end(), line.end.volume) == tags.end())
      r.fail("/end/tag", "unknown tag \"" + line.end.volume + "\"");
  } else {
    line.end.volume = r.text(end, "/end", "volumeName");
  }
  names.add(line.end.volume, line.end.byTag ? "/end/tag" : "/end/volumeName");
  line.end.chainage = r.number(end, "/end", "chainage");
  r.onTrack(line.end.chainage, length, "/end/chainage");
  // The line may end at the last station's stop but not before it. The test guards back(), as the
  // station count is compared with the table further down.
  if (!line.stations.empty()) {
    float lastStop = line.stations.back().stopChainage;
    r.ordered(lastStop, line.end.chainage, "/end/chainage");
  }

  const json& cams = r.array(doc, "", "cameras");
  for (size_t i = 0; i < cams.size(); ++i) {
    const std::string p = item("/cameras", i);
    line.cameras.push_back(
        {r.text(cams[i], p, "name"), r.vec3(cams[i], p, "position"), r.vec3(cams[i], p, "euler")});
  }
  const json& danger = r.at(doc, "", "danger");
  line.dangerLoad = r.pose(danger, "/danger", "load");
  line.dangerL1 = r.pose(danger, "/danger", "l1");
  const json& poses = r.array(danger, "/danger", "poses");
  // The four stand by position for "TrackEndDangerPos" to "TrackEndDangerPos4", so neither a gap
  // nor an extra one can be allowed.
  if (poses.size() != 4) r.fail("/danger/poses", "expected four poses");
  for (size_t i = 0; i < poses.size(); ++i) {
    const std::string p = item("/danger/poses", i);
    line.dangerPoses.push_back({r.vec3(poses[i], p, "position"), r.number(poses[i], p, "yaw")});
  }

  // Every name the level's components compare against must be here; stations in line order.
  if (line.stations.size() != level->stations.size())
    r.fail("/stations", "expected " + std::to_string(level->stations.size()) + " stations, found " +
                            std::to_string(line.stations.size()));
  // The counts are equal by now, so `i` is valid in both lists. Stations are matched by position:
  // two swapped entries are refused even though both names are present.
  for (size_t i = 0; i < level->stations.size(); ++i) {
    const StationKey& want = level->stations[i];
    const Station& got = line.stations[i];
    if (got.volume != want.key || got.byTag != want.byTag)
      r.fail(item("/stations", i), std::string("missing required ") +
                                       (want.byTag ? "tag" : "name") + " \"" + want.key +
                                       "\" (found \"" + got.volume + "\")");
  }
  if (line.end.volume != level->end.key || line.end.byTag != level->end.byTag)
    r.fail("/end", "missing required name \"" + level->end.key + "\"");
  // The book holds tags and volume names, not the station names on the boards, the side track ids
  // or the camera names, so a required name is not met by one of those.
  for (const std::string& n : level->named)
    if (!names.contains(n)) r.fail("", "missing required name \"" + n + "\"");

  flatten(line);
  return line;
}

namespace {

std::string readLineFile(const std::filesystem::path& file) {
  std::string text;
  const auto outcome = vm::readBounded(file, kMaxLineFileBytes, text);
  if (outcome != vm::ReadOutcome::Ok) {
    // A missing file is reported in the same words as one that cannot be read.
    const auto why = outcome == vm::ReadOutcome::Missing ? vm::ReadOutcome::Unreadable : outcome;
    // Follows the shape of Reader::fail, with "/" for the document as a whole, so read errors and
    // content errors look alike to the caller.
    throw LineError(file.filename().string() + ": /: " + vm::describe(why, kMaxLineFileBytes));
  }
  return text;
}

// The last text read of each built-in line, with what it gave: the parsed line or the reason it
// was refused. A run reads its line in several places (the check before the run, the level's
// build, the run's record, the autopilot); the file is read each time, so an edited or replaced
// file is taken as it is now, and parsed again only when its path or text differ.
struct ParsedLine {
  std::filesystem::path file;
  std::string text;
  // Null when the text was refused; `refused` then holds the message to throw again.
  std::shared_ptr<const Line> line;
  std::string refused;
};

}  // namespace

Line loadLine(const std::filesystem::path& file) {
  return parseLine(readLineFile(file), file.filename().string());
}

std::filesystem::path linesDir() {
  namespace fs = std::filesystem;
  // The environment variable comes first, and an empty value counts as unset.
  if (const char* env = std::getenv("VELDMARK_LINES_DIR"); env && *env) return env;
  std::error_code ec;
  // The link exists on Linux. Where it cannot be read, `ec` is set and the built-in default is
  // used.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path beside = exe.parent_path() / "lines";
    // L1.json stands as the sign that the directory holds lines. The overload with `ec` reports
    // failure as false instead of throwing.
    if (fs::exists(beside / "L1.json", ec)) return beside;
  }
  return VELDMARK_LINES_DIR_DEFAULT;
}

std::filesystem::path builtinLinePath(int level) {
  return linesDir() / ("L" + std::to_string(level) + ".json");
}

std::shared_ptr<const Line> builtinLine(int level) {
  const std::filesystem::path file = builtinLinePath(level);
  // Read before the lock is taken, so a slow disk does not hold up other threads. If reading
  // fails, the exception leaves here and the stored entry stays as it was.
  std::string text = readLineFile(file);
  static std::mutex guard;
  static std::map<int, ParsedLine> parsed;
  {
    const std::lock_guard<std::mutex> lock(guard);
    if (auto it = parsed.find(level);
        it != parsed.end() && it->second.file == file && it->second.text == text) {
      // A refused text is remembered as well: the same unchanged file fails again with the same
      // message without another parse.
      if (!it->second.line) throw LineError(it->second.refused);
      return it->second.line;
    }
  }
  // The lock is not held from here until the result is stored, so two threads may parse the same
  // text at once. Each then stores a complete entry, and the later one stays.
  ParsedLine entry{file, std::move(text), nullptr, {}};
  try {
    entry.line = std::make_shared<const Line>(parseLine(entry.text, file.filename().string()));
  } catch (const LineError& e) {
    entry.refused = e.what();
  }
  const std::lock_guard<std::mutex> lock(guard);
  // The lock must last through the return: `kept` refers into the map, and the shared pointer is
  // copied out of it. A caller's pointer stays valid when a later call replaces the entry.
  ParsedLine& kept = parsed[level] = std::move(entry);
  if (!kept.line) throw LineError(kept.refused);
  return kept.line;
}

Line loadBuiltinLine(int level) {
  // Hands out a copy of its own, which the caller may change without touching the shared line.
  return *builtinLine(level);
}

namespace {

// Walked in double precision: a line is several kilometres of chained segments.
constexpr double kRad = 3.14159265358979323846 / 180;

// Where a walk along a track stands: heading in degrees, position, and the heading's sine and
// cosine, worked out again only where the heading turns.
struct Walk {
  double h, x, z;
  double sinH, cosH;
};

Walk startOf(const Track& track) {
  const double h = track.start.yaw;
  return {h, track.start.position.x, track.start.position.z, std::sin(h * kRad),
          std::cos(h * kRad)};
}

// `step` metres (at most its length) along segment `s` from `w`.
Walk advance(Walk w, const Segment& s, double step) {
  // A straight leaves the heading and its sine and cosine as they are, so they need no
  // recomputing.
  if (s.kind == SegmentKind::Straight) {
    w.x += w.sinH * step;
    w.z += w.cosH * step;
  } else {
    // Arc length over angle in radians: 157.08 m turning 90 degrees gives a radius of 100 m.
    const double r = s.length / std::abs(s.turn * kRad);
    const double sign = s.turn > 0 ? 1 : -1;
    // The centre lies one radius to the side of the turn, where right of heading h is (cos h, -sin
    // h). From the origin at heading 0, that right turn of radius 100 has its centre at x 100, z
    // 0.
    const double cx = w.x + w.cosH * sign * r;
    const double cz = w.z - w.sinH * sign * r;
    w.h += sign * (step / r) / kRad;
    w.sinH = std::sin(w.h * kRad);
    w.cosH = std::cos(w.h * kRad);
    // Steps back out from the centre using the new heading. After the full 90 degrees of the
    // example the walk stands at x 100, z 100.
    w.x = cx - w.cosH * sign * r;
    w.z = cz + w.sinH * sign * r;
  }
  return w;
}

// The point a walk to chainage `c` reached, lowered into the tunnel with ramps inside its span.
TrackPoint pointOf(const Track& track, double c, const Walk& w) {
  float down = 0;
  if (track.depth > 0 && c > track.tunnelFrom && c < track.tunnelTo) {
    // Shares of full depth by distance from each portal; the smaller counts, capped at 1. With a
    // span of 1000 to 1400, ramps of 100 and a depth of 6, chainage 1050 gives 0.5 and 3.5, so 3 m
    // down, and 1200 gives the full 6. Without ramps the drop is immediate.
    const double in = track.ramp > 0 ? (c - track.tunnelFrom) / track.ramp : 1.0;
    const double out = track.ramp > 0 ? (track.tunnelTo - c) / track.ramp : 1.0;
    down = track.depth * static_cast<float>(std::min({1.0, in, out}));
  }
  // The direction stays level on the ramps as well; only the position takes the change of height.
  const vm::Vec3 forward{static_cast<float>(w.sinH), 0, static_cast<float>(w.cosH)};
  return {{static_cast<float>(w.x), track.start.position.y - down, static_cast<float>(w.z)},
          forward};
}

}  // namespace

TrackPoint pointAt(const Track& track, float chainage) {
  Walk w = startOf(track);
  // Chainages before the start or past the end give the first or last point of the track.
  const double c = std::clamp(chainage, 0.0f, track.length());
  double left = c;
  for (const Segment& s : track.segments) {
    const double step = std::min<double>(left, s.length);
    w = advance(w, s, step);
    left -= step;
    if (left <= 0) break;
  }
  return pointOf(track, c, w);
}

std::vector<TrackPoint> trackMarkers(const Track& track) {
  const float length = track.length();
  // Rounds to whole gaps so that the spacing comes out even: 1010 m at 25 gives 40 gaps of 25.25 m
  // and 41 markers. At least one gap keeps the division below valid and gives a very short track
  // two markers.
  const int gaps = std::max(1, static_cast<int>(std::lround(length / track.markerSpacing)));
  std::vector<TrackPoint> out;
  out.reserve(static_cast<size_t>(gaps) + 1);
  // Each marker walks as pointAt does, but a segment it passes whole is taken from the walk's
  // state after it, worked out once for all markers: the same numbers, without the trigonometry
  // of every earlier segment again for every marker.
  std::vector<Walk> whole;  // the walk after segments 0..i, as far as a marker has passed
  whole.reserve(track.segments.size());
  for (int i = 0; i <= gaps; ++i) {
    const float chainage = length * static_cast<float>(i) / static_cast<float>(gaps);
    Walk w = startOf(track);
    // Keeps float rounding of the last marker's chainage from going past the end.
    const double c = std::clamp(chainage, 0.0f, length);
    double left = c;
    for (size_t j = 0; j < track.segments.size(); ++j) {
      const Segment& s = track.segments[j];
      const double step = std::min<double>(left, s.length);
      // An exact comparison works because `step` is the segment's own length whenever min picks
      // it.
      if (step == static_cast<double>(s.length)) {
        // A walk reaches segment j only after passing all earlier ones whole, so `whole` already
        // has at least j entries and grows by one at a time, in order.
        if (whole.size() == j) whole.push_back(advance(w, s, step));
        w = whole[j];
      } else {
        w = advance(w, s, step);
      }
      left -= step;
      if (left <= 0) break;
    }
    out.push_back(pointOf(track, c, w));
  }
  return out;
}

float trackDuration(const Track& track) {
  return track.length() / kMetresPerPathSecond;
}

vm::GameObject& buildTrackMarkers(vm::World& world, const Line& line, const std::string& rootName) {
  return buildMarkers(world, rootName, trackMarkers(line.track), "P");
}

}  // namespace scenes::lines
