/*
 * Checks the text form of generated ids and their tie to seeding: NewGuid draws from the generator
 * it is given, so equal seeds give equal ids, while NewUniqueGuid must differ even after the same
 * InitState.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Guid.h"
#include "Engine/Core/Random.h"

TEST(Guid, RepeatsForASeedAndMarksItsForm) {
  Engine::RandomGenerator a(7), b(7), c(8);
  const std::string fromA = Engine::NewGuid(a);
  EXPECT_EQ(fromA, Engine::NewGuid(b));
  EXPECT_NE(fromA, Engine::NewGuid(c));
  EXPECT_EQ(fromA.size(), 36u);
  for (std::size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(fromA[i], '-') << i;
  EXPECT_EQ(fromA[14], '4') << "version digit";
  // The variant's top two bits are binary 10, which leaves 8, 9, a or b; the search also demands
  // lowercase.
  EXPECT_NE(std::string("89ab").find(fromA[19]), std::string::npos) << "variant digit";
}

TEST(Guid, AUniqueGuidNeverRepeatsForASeedAndLeavesTheSeededStreamAlone) {
  Engine::Random::InitState(7);
  const std::string first = Engine::NewUniqueGuid();
  const float expected = Engine::Random::Value();
  Engine::Random::InitState(7);
  const std::string second = Engine::NewUniqueGuid();
  EXPECT_EQ(Engine::Random::Value(), expected) << "the seeded stream did not move";
  EXPECT_NE(first, second) << "a seeded run makes new ids";
  EXPECT_EQ(second.size(), 36u);
  EXPECT_EQ(second[14], '4') << "version digit";
  EXPECT_NE(std::string("89ab").find(second[19]), std::string::npos) << "variant digit";
}
