/*
 * Checks the bounds of random ranges, with many draws from fixed seeds so that a failure can be
 * repeated: integer ranges leave out their maximum, float ranges may reach it.
 */
#include <gtest/gtest.h>

#include <set>

#include "Engine/Core/Random.h"

using Engine::Random;
using Engine::RandomGenerator;

TEST(Random, IntegerRangeExcludesMaxAndDegenerateRangesYieldMin) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = Random::Range(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 3);
    seen.insert(value);
  }
  // The range holds -2, -1, 0, 1 and 2; with 2000 draws, a value that can occur is practically
  // certain to be seen.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(9, 2), 9);
}

TEST(Random, FloatRangeIncludesBothEnds) {
  RandomGenerator generator(1);
  for (int i = 0; i < 2000; ++i) {
    const float value = generator.Range(0.25f, 0.5f);
    ASSERT_GE(value, 0.25f);
    ASSERT_LE(value, 0.5f);
  }
  EXPECT_EQ(generator.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, GeneratorsWithTheSameSeedAgreeAndNextStaysBelowN) {
  RandomGenerator a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    const int value = a.Next(10);
    ASSERT_EQ(value, b.Next(10));
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 10);
  }
  EXPECT_EQ(a.Next(0), 0);
  EXPECT_EQ(a.Next(1), 0);
}
