#pragma once
// The sliding motion shared by both door sets: when each motion runs, and one approach step
// of every leaf toward its own mark.
#include <array>
#include <cstddef>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/route/RunFlags.h"
#include "game/station/DoorFlags.h"

namespace game::station {

inline constexpr float kOpenRate = 1;   // of the remaining way, per second
inline constexpr float kCloseRate = 2;  // of the remaining way, per second

// From the door-open press until the doors count as open.
inline bool opening() {
  return RunFlags::isCameraStopped && !DoorFlags::isDoorOpen;
}
// From the door-close press until the next station's reset.
inline bool closing() {
  return RunFlags::isPassengerStopped;
}

// `Leaves` rows name a leaf field and its marks; `mark` picks the mark to move toward. The
// marks are read before any leaf moves.
template <class Doors, class Row, std::size_t N>
void slideLeaves(Doors& doors, const std::array<Row, N>& leaves, vm::GameObject* Doors::*Row::*mark,
                 float rate) {
  std::array<const vm::GameObject*, N> marks{};
  std::array<vm::Vec3, N> targets{};
  for (std::size_t i = 0; i < N; ++i) {
    marks[i] = doors.*(leaves[i].*mark);
    if (marks[i]) targets[i] = marks[i]->transform().position();
  }
  const float fraction = rate * vm::Time::deltaTime();
  for (std::size_t i = 0; i < N; ++i) {
    vm::GameObject* leaf = doors.*(leaves[i].leaf);
    if (!leaf || !marks[i]) continue;
    vm::Transform& t = leaf->transform();
    t.setPosition(vm::math::lerp(t.position(), targets[i], fraction));
  }
}

}  // namespace game::station
