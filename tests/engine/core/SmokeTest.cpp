/*
 * Steps a bare engine once and expects one counted frame.
 */
#include <gtest/gtest.h>
#include "engine/Engine.h"
TEST(Smoke, Steps) { vm::Engine e; e.step(0.016f); EXPECT_EQ(e.time().frameCount, 1); }
