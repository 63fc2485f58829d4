#include "engine/math/Random.h"

namespace vm {

void Random::seed(std::uint64_t s) {
  seed_ = s;
  gen_.seed(s);
}

std::uint64_t Random::currentSeed() {
  return seed_;
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  // Rejection-free mapping that is the same on every platform (no distribution objects).
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t v;
  do v = gen_();
  while (v >= limit);
  return static_cast<int>(a + static_cast<std::int64_t>(v % span));
}

float Random::value() {
  return static_cast<float>((gen_() >> 40) / double(1ull << 24));
}

float Random::range(float a, float b) {
  return a + (b - a) * value();
}

}  // namespace vm
