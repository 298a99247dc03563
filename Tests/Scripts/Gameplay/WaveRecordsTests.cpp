/*
 * Feeds small JSON snippets of waves to SpawnConfig and checks the totals, the values read or
 * defaulted, and the errors for bad entries. The tests go through Read, which wraps a snippet in
 * the surrounding document and serializes a fresh config from it, so a case spells out just the
 * waves it is about.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"
#include "Levels/Basics/SpawnConfig.h"

using namespace Implementations::Gameplay;

namespace {

// Takes the waves as comma-separated JSON objects without the enclosing brackets; empty text makes
// an empty array. Parser and archive get the same file name, because the error test looks for that
// name in the message. Errors are not caught here and reach the caller.
SpawnConfig Read(const std::string& waves) {
  const Engine::Json json = Engine::ParseJson(R"({"_waves": {"$values": [)" + waves + "]}}", "Waves.json");
  SpawnConfig config;
  Engine::JsonArchive archive = Engine::JsonArchive::Reader(json, "Waves.json");
  config.Serialize(archive);
  return config;
}

TEST(WaveRecords, CountWavesAndEveryEntrysUnits) {
  struct Case {
    const char* name;
    std::string waves;
    int wavesCount;
    int enemies;
  };
  // The enemy total sums the unit counts over the entries: 3 + 2 gives 5. An entry without a count
  // adds 1. A wave without entries still counts as a wave, so the last row has 2 waves and 4
  // enemies.
  const Case cases[] = {
      {"no waves", "", 0, 0},
      {"an entry at its default count", R"({"_spawnData": [{"_unitType": "Melee Enemy"}]})", 1, 1},
      {"counts 3 and 2 in one wave",
       R"({"_spawnData": [{"_unitType": "A", "_unitCount": 3}, {"_unitType": "B", "_unitCount": 2}]})", 1, 5},
      {"two waves, one empty", R"({"_spawnData": [{"_unitType": "A", "_unitCount": 4}]}, {"_isBossWave": true})", 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SpawnConfig config = Read(c.waves);
    EXPECT_EQ(config.WavesCount(), c.wavesCount);
    EXPECT_EQ(config.EnemiesAmount(), c.enemies);
  }
}

TEST(WaveRecords, ReadEveryFieldAndKeepTheDefaultsOfAbsentOnes) {
  const SpawnConfig config = Read(
      R"({"_healthModifier": 1.5, "_damageModifier": 2, "_isBossWave": true, "_postSpawnDelay": 3,
          "_spawnData": [{"_unitType": "Boss", "_unitCount": 2, "_spawnInterval": 0.5, "_postSpawnDelay": 1,
                          "_specificPosition": true, "_xRange": [-2, 4]}]},
         {"_spawnData": [{"_unitType": "Melee Enemy"}]})");
  ASSERT_EQ(config.WavesCount(), 2);
  const Wave& boss = config.Waves()[0];
  // Exact comparison works because 1.5, 2, 3 and 0.5 have exact float forms.
  EXPECT_EQ(boss.HealthModifier(), 1.5f);
  EXPECT_EQ(boss.DamageModifier(), 2.0f);
  EXPECT_TRUE(boss.IsBossWave());
  EXPECT_EQ(boss.PostSpawnDelay(), 3.0f);
  const UnitsSpawnData& entry = boss.SpawnData().at(0);
  EXPECT_EQ(entry.UnitType(), "Boss");
  EXPECT_EQ(entry.UnitCount(), 2);
  EXPECT_EQ(entry.SpawnInterval(), 0.5f);
  EXPECT_EQ(entry.PostSpawnDelay(), 1.0f);
  EXPECT_TRUE(entry.SpecificPosition());
  EXPECT_EQ(entry.XRange(), glm::vec2(-2.0f, 4.0f));

  const Wave& plain = config.Waves()[1];
  EXPECT_EQ(plain.HealthModifier(), 1.0f);
  EXPECT_EQ(plain.DamageModifier(), 1.0f);
  EXPECT_FALSE(plain.IsBossWave());
  EXPECT_EQ(plain.PostSpawnDelay(), 0.0f);
  const UnitsSpawnData& defaults = plain.SpawnData().at(0);
  EXPECT_EQ(defaults.UnitCount(), 1);
  EXPECT_EQ(defaults.SpawnInterval(), 0.0f);
  EXPECT_FALSE(defaults.SpecificPosition());
}

TEST(WaveRecords, RefuseBadEntriesNamingFileAndPath) {
  struct Case {
    const char* name;
    std::string waves;
    std::string expected;  // a part of the message
  };
  const Case cases[] = {
      {"no unit type", R"({"_spawnData": [{"_unitCount": 2}]})", "_unitType"},
      {"negative count", R"({"_spawnData": [{"_unitType": "A", "_unitCount": -1}]})", "_unitCount"},
      {"negative interval", R"({"_spawnData": [{"_unitType": "A", "_spawnInterval": -0.5}]})", "_spawnInterval"},
      {"x range the wrong way", R"({"_spawnData": [{"_unitType": "A", "_specificPosition": true, "_xRange": [3, 1]}]})",
       "_xRange"},
      {"negative wave delay", R"({"_postSpawnDelay": -1})", "_postSpawnDelay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An error of another type is not caught here and fails the test through gtest, so the type is
    // checked along with the text.
    try {
      Read(c.waves);
      ADD_FAILURE() << "read without an error";
    } catch (const Engine::JsonError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("Waves.json"), std::string::npos) << message;
      EXPECT_NE(message.find("_waves"), std::string::npos) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
  }
}

}  // namespace
