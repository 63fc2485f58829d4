/*
 * Builds keyframe tracks and reads poses back from them. The key-adding methods go through two
 * insert() overloads, which keep a track sorted by time with distinct times; the binary searches
 * in sample() and search() depend on both. A rotation key also stores the turn to its successor,
 * worked out on insertion, so that sampling only has to scale an angle. Events sit in a sorted
 * list of their own, where equal times are allowed.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace vm {

AnimationClip::AnimationClip(std::string name_, float length_, bool loop_)
    : name(std::move(name_)), length(length_), loop(loop_) {}

void AnimationClip::insert(std::vector<Vec3Key>& keys, float time, const Vec3& value) {
  auto it = std::lower_bound(keys.begin(), keys.end(), time,
                             [](const Vec3Key& k, float t) { return k.time < t; });
  if (it != keys.end() && it->time == time)
    it->value = value;
  else
    keys.insert(it, Vec3Key{time, value});
}

void AnimationClip::insert(std::vector<QuatKey>& keys, float time, const Vec3& eulerDegrees) {
  auto it = std::lower_bound(keys.begin(), keys.end(), time,
                             [](const QuatKey& k, float t) { return k.time < t; });
  if (it != keys.end() && it->time == time)
    it->value = math::euler(eulerDegrees);
  else
    it = keys.insert(it, QuatKey{time, math::euler(eulerDegrees)});
  // The turns into and out of the new key.
  const size_t at = static_cast<size_t>(it - keys.begin());
  // A new value changes only the turn that ends at this key and the one that starts from it: at =
  // 2 redoes keys 1 and 2, at = 0 redoes key 0 alone.
  for (size_t i = at > 0 ? at - 1 : 0; i <= at; ++i) {
    QuatKey& k = keys[i];
    // Zero is kept for the last key and for equal neighbours; turn() then returns the key's value
    // without reading the axis.
    k.angle = 0;
    if (i + 1 == keys.size()) continue;
    Quat d = glm::inverse(k.value) * keys[i + 1].value;
    if (d.w < 0) d = -d;  // the shorter way round
    const float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (s < 1e-7f) continue;
    k.axis = Vec3{d.x, d.y, d.z} / s;
    // s and d.w are the sine and cosine of half the turn: for 90 degrees both are about 0.707,
    // atan2 gives 45 degrees, doubled to 90.
    k.angle = 2 * std::atan2(s, d.w);
  }
}

AnimationClip& AnimationClip::positionKey(float time, const Vec3& localPosition) {
  insert(position_, time, localPosition);
  return *this;
}

AnimationClip& AnimationClip::rotationKey(float time, const Vec3& localEulerDegrees) {
  insert(rotation_, time, localEulerDegrees);
  return *this;
}

// The reference lasts only until another channel is added, since children_ may reallocate.
ChildChannel& AnimationClip::channel(std::string_view path) {
  for (ChildChannel& c : children_)
    if (c.path == path) return c;
  return children_.emplace_back(ChildChannel{std::string(path), {}, {}});
}

AnimationClip& AnimationClip::childPositionKey(std::string_view path, float time,
                                               const Vec3& localPosition) {
  insert(channel(path).position, time, localPosition);
  return *this;
}

AnimationClip& AnimationClip::childRotationKey(std::string_view path, float time,
                                               const Vec3& localEulerDegrees) {
  insert(channel(path).rotation, time, localEulerDegrees);
  return *this;
}

AnimationClip& AnimationClip::event(float time, std::string eventName) {
  // The inner max keeps the bounds in order for a negative length. Changing length later does not
  // move events already added.
  time = std::clamp(time, 0.0f, std::max(0.0f, length));
  auto it = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEventKey& e) { return t < e.time; });
  events_.insert(it, AnimationEventKey{time, std::move(eventName)});
  return *this;
}

Vec3 AnimationClip::sample(const std::vector<Vec3Key>& keys, float time) {
  if (keys.empty()) return Vec3{0};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto hi = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const Vec3Key& k) { return t < k.time; });
  // The early returns leave time strictly inside the track, so hi has a predecessor and the
  // divisor is positive. Keys at 1 and 3 sampled at 1.5 give f = 0.25.
  auto lo = hi - 1;
  float f = (time - lo->time) / (hi->time - lo->time);
  return lo->value + (hi->value - lo->value) * f;
}

Quat AnimationClip::sample(const std::vector<QuatKey>& keys, float time) {
  std::size_t segment = 0;
  return sample(keys, time, segment);
}

Quat AnimationClip::search(const std::vector<QuatKey>& keys, float time, std::size_t& segment) {
  auto hi = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const QuatKey& k) { return t < k.time; });
  // Written back so that the next sample can try this pair first.
  segment = static_cast<std::size_t>(hi - keys.begin()) - 1;
  return turn(*(hi - 1), *hi, time);
}

}  // namespace vm
