#pragma once
// A clip of keyframed local motion with named events. Position keys are linearly interpolated,
// rotation keys turned the shorter way between them, and both held at the first and last key
// outside their span. Besides the animated object's own pose, a clip
// may key the local pose of objects below it, named by their path from it ("Arm/Hand").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace vm {

struct Vec3Key {
  float time;  // seconds from the clip's start
  Vec3 value;
};

// A rotation key, turned into a quaternion when added. Between two keys the rotation turns
// the shorter way, at a steady rate, about the one axis that takes this key to the next.
struct QuatKey {
  float time;  // seconds from the clip's start
  Quat value;
  Vec3 axis{0, 1, 0};  // of the turn to the next key
  float angle = 0;     // radians of that turn; 0 on the last key
};

struct AnimationEventKey {
  float time;  // seconds from the clip's start, within [0, length]
  std::string name;
};

// The keys of one object below the animated one.
struct ChildChannel {
  std::string path;  // child names from the animated object down, separated by '/'
  std::vector<Vec3Key> position;
  std::vector<QuatKey> rotation;
};

class AnimationClip {
 public:
  std::string name;
  float length = 1;  // seconds
  bool loop = false;

  AnimationClip() = default;
  AnimationClip(std::string name, float length, bool loop = false);

  // Keys are kept in time order; a key at the time of an existing one replaces it.
  AnimationClip& positionKey(float time, const Vec3& localPosition);
  AnimationClip& rotationKey(float time, const Vec3& localEulerDegrees);
  AnimationClip& childPositionKey(std::string_view path, float time, const Vec3& localPosition);
  AnimationClip& childRotationKey(std::string_view path, float time, const Vec3& localEulerDegrees);
  // Kept in time order (events at one time in the order added); clamped into the clip.
  AnimationClip& event(float time, std::string name);

  const std::vector<Vec3Key>& positionKeys() const { return position_; }
  const std::vector<QuatKey>& rotationKeys() const { return rotation_; }
  const std::vector<AnimationEventKey>& events() const { return events_; }
  const std::vector<ChildChannel>& childChannels() const { return children_; }
  bool hasPosition() const { return !position_.empty(); }
  bool hasRotation() const { return !rotation_.empty(); }
  bool hasPose() const { return hasPosition() || hasRotation() || !children_.empty(); }

  // At `time` seconds into the clip. Only meaningful when the channel has keys.
  Vec3 samplePosition(float time) const { return sample(position_, time); }
  Quat sampleRotation(float time) const { return sample(rotation_, time); }
  static Vec3 sample(const std::vector<Vec3Key>& keys, float time);
  static Quat sample(const std::vector<QuatKey>& keys, float time);
  // The same, starting the search of the keys at `segment` (the index of the key before
  // `time` at the last sample), which it keeps up to date: a clip played on samples keys a
  // frame apart, mostly between the same two.
  // Inline: played clips sample it every frame, mostly within the cached pair.
  static Quat sample(const std::vector<QuatKey>& keys, float time, std::size_t& segment) {
    if (keys.empty()) return Quat{1, 0, 0, 0};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Keys have distinct times, so the pair around `time` is one and the same however found.
    if (segment + 1 < keys.size() && keys[segment].time <= time && time < keys[segment + 1].time)
      return turn(keys[segment], keys[segment + 1], time);
    return search(keys, time, segment);
  }

 private:
  // Between key `lo` and the next one, `hi`.
  static Quat turn(const QuatKey& lo, const QuatKey& hi, float time) {
    if (lo.angle == 0) return lo.value;
    float f = (time - lo.time) / (hi.time - lo.time);
    return lo.value * glm::angleAxis(lo.angle * f, lo.axis);
  }
  // sample() with `time` strictly inside the keys and outside the pair at `segment`.
  static Quat search(const std::vector<QuatKey>& keys, float time, std::size_t& segment);
  static void insert(std::vector<Vec3Key>& keys, float time, const Vec3& value);
  static void insert(std::vector<QuatKey>& keys, float time, const Vec3& eulerDegrees);
  ChildChannel& channel(std::string_view path);

  std::vector<Vec3Key> position_;
  std::vector<QuatKey> rotation_;
  std::vector<AnimationEventKey> events_;
  std::vector<ChildChannel> children_;
};

}  // namespace vm
