#pragma once
// The one seeded random generator of the process, so that runs replay exactly.
#include <cstdint>
#include <random>

namespace vm {

class Random {
 public:
  static void seed(std::uint64_t s);
  static std::uint64_t currentSeed();
  // A whole number from a to b - 1 (upper bound excluded); a when b <= a.
  static int range(int a, int b);
  // A float in [a, b).
  static float range(float a, float b);
  static float value();  // [0, 1)

 private:
  static inline std::uint64_t seed_ = 1;
  static inline std::mt19937_64 gen_{1};
};

}  // namespace vm
