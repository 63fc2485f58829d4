/*
 * Checks the math helpers by their results: the axes and order of Euler angles, interpolation,
 * look rotations, the looping time of clips and the seeded random range. Apart from the Euler
 * read-back, rotations are compared by where they send a vector, since a quaternion and its
 * negative are the same rotation. Random is static state, so a test that needs a repeatable
 * sequence must seed it first.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "support/VecExpect.h"

using namespace vm;

namespace {}  // namespace

TEST(Math, EulerAxesFollowTheConventions) {
  // Positive yaw turns forward to the right; positive pitch looks down.
  expectVec(math::euler(0, 90, 0) * math::kForward, {1, 0, 0});
  expectVec(math::euler(90, 0, 0) * math::kForward, {0, -1, 0});
  expectVec(math::euler(0, 0, 90) * math::kRight, {0, 1, 0});
}

TEST(Math, EulerOrderIsZThenXThenY) {
  // Three different angles, so a swapped order would move the vector elsewhere. A quaternion
  // product applies its rightmost factor first: roll, pitch, then yaw.
  Quat q = math::euler(30, 40, 50);
  Quat byHand = math::angleAxis(40, math::kUp) * math::angleAxis(30, math::kRight) *
                math::angleAxis(50, math::kForward);
  expectVec(q * Vec3(0.3f, -0.2f, 0.9f), byHand * Vec3(0.3f, -0.2f, 0.9f));
}

TEST(Math, EulerReadBackLiesInZeroTo360) {
  struct Case {
    Vec3 in, out;
  } cases[] = {
      {{10, 20, 30}, {10, 20, 30}},       {{-10, 0, 0}, {350, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},         {{0, 0, -45}, {0, 0, 315}},
      {{0, 360, 0}, {0, 0, 0}},           {{45, 200, 10}, {45, 200, 10}},
      {{-30, -60, -90}, {330, 300, 270}},
  };
  for (const auto& c : cases) {
    Vec3 e = math::eulerAngles(math::euler(c.in));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
      // The distance is taken round the circle, so 359.9999 read back for 0 counts as 0.0001 away
      // and not as a whole turn.
      float d = std::fmod(std::abs(e[i] - c.out[i]), 360.0f);
      EXPECT_LT(std::min(d, 360.0f - d), 1e-3f)
          << "axis " << i << " of " << c.in.x << "," << c.in.y << "," << c.in.z;
    }
  }
}

TEST(Math, EulerReadBackAtGimbalLockStillRoundTrips) {
  // At a pitch of 90 yaw and roll turn about the same line, so many angle triples give this
  // rotation; only the rotation itself must survive.
  Quat q = math::euler(90, 30, 0);
  expectVec(math::euler(math::eulerAngles(q)) * Vec3(1, 2, 3), q * Vec3(1, 2, 3));
}

TEST(Math, LerpAndSlerpClampTheirFraction) {
  EXPECT_FLOAT_EQ(math::lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_FLOAT_EQ(math::lerp(2.0f, 4.0f, -1.0f), 2.0f);
  expectVec(math::lerp(Vec3(0), Vec3(10, 0, 0), 0.25f), {2.5f, 0, 0});
  Quat a = math::euler(0, 0, 0), b = math::euler(0, 90, 0);
  expectVec(math::slerp(a, b, 2.0f) * math::kForward, {1, 0, 0});
  expectVec(math::slerp(a, b, 0.5f) * math::kForward, {0.70711f, 0, 0.70711f});
  // The short way round, even when the quaternions have opposite signs.
  expectVec(math::slerp(a, -b, 0.5f) * math::kForward, {0.70711f, 0, 0.70711f});
}

TEST(Math, LookRotationFacesForwardWithUpNearTheHint) {
  Quat q = math::lookRotation({1, 0, 1}, math::kUp);
  expectVec(q * math::kForward, math::normalized({1, 0, 1}));
  expectVec(q * math::kUp, {0, 1, 0});
  Quat down = math::lookRotation({0, -1, 0}, math::kUp);  // degenerate hint
  expectVec(down * math::kForward, {0, -1, 0});
  // No direction at all falls back to facing forward.
  expectVec(math::lookRotation({0, 0, 0}) * math::kForward, math::kForward);
}

TEST(Math, CycleTimeIsFmodBitForBit) {
  // Clip lengths as the game's are, and times as an animator reaches them: summed frame times,
  // whole cycles, their float neighbours, and long runs.
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> far(0, 1e6);
  for (double length : {0.3, 0.6, 1.0, 6.0, 1.0 / 3, 0.1, 1e-3, 2.5}) {
    std::vector<double> times{0, length, 2 * length, 1e5 * length};
    for (double k : {1.0, 3.0, 7.0, 1e3, 12345.0}) {
      const double t = k * length;
      // The nearest doubles on either side of a whole cycle, where the remainder jumps from nearly
      // the full length to nearly 0.
      for (double n : {std::nextafter(t, 0.0), t, std::nextafter(t, 1e9)}) times.push_back(n);
    }
    double sum = 0;
    for (int i = 0; i < 100000; ++i) times.push_back(sum += static_cast<double>(1.0f / 60));
    for (int i = 0; i < 1000; ++i) times.push_back(far(rng));
    // Bits are compared because == would let -0 pass for 0.
    for (double t : times)
      ASSERT_EQ(std::bit_cast<std::uint64_t>(math::cycleTime(t, length)),
                std::bit_cast<std::uint64_t>(std::fmod(t, length)))
          << "t " << t << " length " << length;
  }
}

TEST(Random, RangeExcludesTheUpperBoundAndReplaysUnderASeed) {
  Random::seed(42);
  std::vector<int> first;
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 200; ++i) {
    int v = Random::range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    sawLow |= v == 3;
    // 6 is the largest value allowed, as the bound 7 is left out.
    sawHigh |= v == 6;
    first.push_back(v);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  Random::seed(42);
  for (int v : first) EXPECT_EQ(Random::range(3, 7), v);
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::range(5, 5), 5);
  float f = Random::range(1.0f, 2.0f);
  EXPECT_GE(f, 1.0f);
  EXPECT_LT(f, 2.0f);
}
