/*
 * Checks how a level number is turned into level data: basic levels are looked up by their number,
 * and higher numbers cycle through the loop levels. MakeConfig names each level after its own
 * number, so a wrong lookup shows in the name.
 */
#include <gtest/gtest.h>

#include "Levels/Basics/LevelsConfig.h"

using namespace Implementations::Levels;

namespace {
LevelsConfig MakeConfig(int basics, int loops) {
  LevelsConfig config;
  // Level numbers start at 1, which leaves 0 without data.
  for (int i = 1; i <= basics; ++i) {
    auto level = std::make_shared<LevelData>();
    level->SetName("basic " + std::to_string(i));
    config.BasicsLevelsDatas()[i] = level;
  }
  for (int i = 1; i <= loops; ++i) {
    auto level = std::make_shared<LevelData>();
    level->SetName("loop " + std::to_string(i));
    config.LoopsLevelsDatas()[i] = level;
  }
  return config;
}
}  // namespace

TEST(LevelsConfig, MapsLevelNumbersToBasicThenRepeatingLoopLevels) {
  // With 10 basic and 4 loop levels, level 15 is the fifth past the basics, and (5 - 1) % 4 + 1
  // gives loop 1.
  const struct {
    int basics, loops, id;
    const char* expected;  // null: absent
  } cases[] = {
      {10, 4, 1, "basic 1"},  {10, 4, 10, "basic 10"}, {10, 4, 11, "loop 1"}, {10, 4, 14, "loop 4"},
      {10, 4, 15, "loop 1"},  {20, 3, 21, "loop 1"},   {20, 3, 23, "loop 3"}, {20, 3, 24, "loop 1"},
      {10, 4, 0, nullptr},    {10, 4, -3, nullptr},    {10, 0, 11, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.basics << " basics, " << c.loops << " loops, level " << c.id);
    const LevelsConfig config = MakeConfig(c.basics, c.loops);
    auto level = config.GetLevelData(c.id);
    if (c.expected == nullptr) {
      EXPECT_EQ(level, nullptr);
    } else {
      ASSERT_NE(level, nullptr);
      EXPECT_EQ(level->Name(), c.expected);
    }
  }
}

TEST(LevelsConfig, GapInBasicNumbersIsAbsent) {
  LevelsConfig config = MakeConfig(0, 2);
  config.BasicsLevelsDatas()[1] = std::make_shared<LevelData>();
  config.BasicsLevelsDatas()[3] = std::make_shared<LevelData>();
  EXPECT_EQ(config.GetLevelData(2), nullptr);
  ASSERT_NE(config.GetLevelData(4), nullptr);
  // Loops start after the highest basic number, 3, not after the count of 2, which would give loop
  // 2 here.
  EXPECT_EQ(config.GetLevelData(4)->Name(), "loop 1");
}
