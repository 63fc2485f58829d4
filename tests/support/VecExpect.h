#pragma once
// Component-wise comparison of vectors in test expectations.
#include <gtest/gtest.h>

#include "engine/math/Math.h"

inline void expectVec(const vm::Vec3& a, const vm::Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
