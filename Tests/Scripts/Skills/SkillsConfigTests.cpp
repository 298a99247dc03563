/*
 * Reads upgrade and gacha configurations from JSON built in the tests, checking lookups on good
 * content and the error on bad content. Small helpers assemble the text of a level and of a whole
 * upgrade configuration, and a shared reader parses it and serializes it into the target. Both
 * tests go through that reader, so they share its registered types and its file name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"
#include "Skills/Basics/GachaConfig.h"
#include "Skills/Basics/GameplayUpgradeConfig.h"
#include "Skills/Installers/SkillsTypes.h"

using namespace Implementations;

namespace {

// One level of a chain in the authored form.
std::string Level(const std::string& id, int level) {
  // The id is pasted in without escaping, so it must hold no quotes or backslashes. Level("R1", 1)
  // yields one object whose IdAttribute is "R1" and whose LevelAttribute is 1.
  return R"({"$type": "Implementations.Skills.UpgradeGameplayData, Game", "_attributes": {"$values": [
    {"Key": {"$type": "Implementations.Fundamentals.StaticsTag, Game"}, "Value": {"$values": [
      {"$type": "Implementations.Fundamentals.IdAttribute, Game", "_value": ")" +
         id + R"("},
      {"$type": "Implementations.Fundamentals.LevelAttribute, Game", "_value": )" +
         std::to_string(level) + R"(}
    ]}}]}})";
}

// Both arguments are the bare inside of a JSON array: comma-separated objects, or an empty string
// for an empty array. The chain is always filed under "Turret Rocket".
std::string Upgrades(const std::string& chain, const std::string& starting = "") {
  return R"({"$type": "Implementations.Skills.GameplayUpgradeConfig, Game",
    "_startingUpgradesGameplay": {"$values": [)" +
         starting + R"(]},
    "_upgradesGameplayData": {"$values": [{"Key": "Turret Rocket", "Value": {"$values": [)" +
         chain + "]}}]}}";
}

template <class T>
void Read(const std::string& text, T& target) {
  // The registry is one shared instance and this runs on each read, so registering the same types
  // again has to be harmless. It comes before the archive, which resolves the "$type" names
  // through it.
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  Engine::RegisterEngineTypes(registry);
  Skills::RegisterSkillsTypes(registry);
  const Engine::Json json = Engine::Json::parse(text);
  auto archive = Engine::JsonArchive::Reader(json, "Configs/Test.json", registry);
  target.Serialize(archive);
}

TEST(SkillsConfigTest, ReadsAChainAndItsStartingUpgradeInAuthoredOrder) {
  Skills::GameplayUpgradeConfig config;
  Read(Upgrades(Level("R1", 1) + "," + Level("R2", 2), R"({"Key": "Turret Rocket", "Value": "R2"})"), config);
  ASSERT_NE(config.GetMergeDatas("Turret Rocket"), nullptr);
  EXPECT_EQ(config.GetUpgradeData("Turret Rocket", "R2")->Level(), 2);
  // An unknown id in a known chain falls back to the first level, while an unknown chain gives
  // null, as the "Turret Laser" lookup below shows.
  EXPECT_EQ(config.GetUpgradeData("Turret Rocket", "missing")->Id(), "R1");
  EXPECT_EQ(config.GetNextUpgradeData("Turret Rocket", "R1")->Id(), "R2");
  EXPECT_EQ(config.GetNextUpgradeData("Turret Rocket", "R2"), nullptr);
  EXPECT_EQ(config.GetUpgradeData("Turret Laser", "R1"), nullptr);
  EXPECT_EQ(config.StartingUpgrades().size(), 1u);
}

TEST(SkillsConfigTest, BrokenContentIsRefusedNamingFileAndWhat) {
  struct Case {
    const char* name;
    std::string text;
    bool gacha;
    const char* expected;
  };
  // Left open on purpose: each gacha case appends its own field and the closing brace.
  const std::string gachaHead = R"({"$type": "Implementations.Skills.GachaConfig, Game", )";
  // Each text breaks one rule and keeps the others, so the message can be tied to it. The repeated
  // id still has levels 1 and 2, and the level gap has distinct ids but jumps from 1 to 3 where
  // the second entry must be 2.
  const Case cases[] = {
      {"empty chain", Upgrades(""), false, "at least one merge level"},
      {"null level", Upgrades("null"), false, "found null"},
      {"repeated id", Upgrades(Level("R1", 1) + "," + Level("R1", 2)), false, "\"R1\" twice"},
      {"level gap", Upgrades(Level("R1", 1) + "," + Level("R3", 3)), false, "expected LevelAttribute 2"},
      {"starting id outside the chain", Upgrades(Level("R1", 1), R"({"Key": "Turret Rocket", "Value": "R9"})"), false,
       "found \"R9\""},
      {"zero weight", gachaHead + R"("_gachaBaseTable": {"$values": [{"Id": "A", "Weight": 0}]}})", true,
       "positive \"Weight\""},
      {"no id", gachaHead + R"("_gachaBaseTable": {"$values": [{"Weight": 3}]}})", true, "skill key in \"Id\""},
      {"negative ultimate",
       gachaHead + R"("_gachaBaseTable": {"$values": [{"Id": "A", "Weight": 1, "UltimateDropK": -1}]}})", true,
       "\"UltimateDropK\" of 0 or more"},
      {"zero downgrade", gachaHead + R"("downgradeK": 0})", true, "positive \"downgradeK\""},
      {"thresholds", gachaHead + R"("_gachaThresholdMin": 6, "_gachaThresholdMax": 5})", true, "not above"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      if (c.gacha) {
        Skills::GachaConfig config;
        Read(c.text, config);
      } else {
        Skills::GameplayUpgradeConfig config;
        Read(c.text, config);
      }
      // Reached only when the read accepts the broken text; without it such a case would pass
      // silently.
      ADD_FAILURE() << "expected the read to fail";
    } catch (const Engine::JsonError& error) {
      EXPECT_EQ(error.File(), "Configs/Test.json");
      EXPECT_NE(error.Expectation().find(c.expected), std::string::npos) << error.what();
    }
  }
}

}  // namespace
