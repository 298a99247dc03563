/*
 * Builds the run that the skills tests share. The constructor wires a database, a levels manager,
 * a merge store and a draw pool around shared configs and fakes; the store and the pool are given
 * the same loadout, and the pool is given the store. Tests then shape the run through AddSkill and
 * SetExcludes, which write to those shared configs after construction, and move it forward with
 * Merge.
 */
#include "SkillsWorld.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Skills/Specifics/Attributes/SkillIdAttribute.h"
#include "Vocabulary/Attributes/SupportTypeAttribute.h"
#include "Vocabulary/Attributes/TurretTypeAttribute.h"
#include "Vocabulary/Attributes/WeaponAbilityTypeAttribute.h"

namespace SkillsTest {

using Fundamentals::StaticsTag;

// The loop counts from 1 because the index is both the id suffix and the level value: ("Weapon
// Pistol", 3) gives "Weapon Pistol 1" to "Weapon Pistol 3". A count of 0 gives an empty chain.
Skills::GameplayUpgradeConfig::Chain MakeChain(const std::string& key, int levels, Kind kind) {
  Skills::GameplayUpgradeConfig::Chain chain;
  for (int i = 1; i <= levels; ++i) {
    auto level = std::make_shared<Skills::UpgradeGameplayData>();
    level->AddAttribute<StaticsTag>(nullptr,
                                    std::make_shared<Fundamentals::IdAttribute>(key + " " + std::to_string(i)));
    level->AddAttribute<StaticsTag>(nullptr, std::make_shared<Fundamentals::LevelAttribute>(i));
    if (i == 1) {
      // Stays null unless a case sets it, so a new Kind needs its own case.
      std::shared_ptr<Units::UnitTypeAttribute> type;
      switch (kind) {
        case Kind::Weapon:
          type = std::make_shared<Units::WeaponAbilityTypeAttribute>();
          break;
        case Kind::Turret:
          type = std::make_shared<Units::TurretTypeAttribute>();
          break;
        case Kind::Support:
          type = std::make_shared<Units::SupportTypeAttribute>();
          break;
        case Kind::Ability:
          type = std::make_shared<Units::AbilityTypeAttribute>();
          break;
      }
      level->AddAttribute<StaticsTag>(nullptr, type);
    }
    // The levels of a chain share one skill id, "<key> unit", which differs from both the merge
    // key and the level ids.
    auto skillId = std::make_shared<Skills::SkillIdAttribute>();
    skillId->SetValue(key + " unit");
    level->AddAttribute<StaticsTag>(nullptr, skillId);
    chain.push_back(level);
  }
  return chain;
}

SkillsWorld::SkillsWorld() {
  levelsConfig->SetLevelsDatabaseKey("Levels");
  levelsConfig->BasicsLevelsDatas()[1] = std::make_shared<Levels::LevelData>();
  database.Construct(std::make_shared<Database::DatabaseConfig>(), storage, "test");
  levels.Construct(levelsConfig, database);
  // Unlike AddSkill, this adds no draw-table row for the default weapon.
  upgrades->SetChain(std::string(Skills::kDefaultWeaponSkillKey), MakeChain("Weapon Pistol", 3, Kind::Weapon));
  store.Construct(upgrades, events, {purchases}, {loadout});
  pool.Construct(Engine::Named<"gachaConfig", std::shared_ptr<Skills::GachaConfig>>(gacha), store, levels, {loadout});
}

void SkillsWorld::AddSkill(const std::string& key, int levels, Kind kind, float weight, int ultimateDropK) {
  upgrades->SetChain(key, MakeChain(key, levels, kind));
  // The row is appended, so a second call with the same key leaves two rows for it.
  gacha->GachaBaseTable().push_back({.Id = key, .Weight = weight, .UltimateDropK = ultimateDropK});
}

void SkillsWorld::SetExcludes(const std::vector<std::pair<std::string, int>>& excludes, bool restrictedUltimates) {
  Engine::Json json = {{"$type", "Implementations.Levels.LevelData, Game"},
                       {"_isGachaRestrictedUltimatesLogic", restrictedUltimates},
                       {"_gachaExcludes", {{"$values", Engine::Json::array()}}}};
  for (const auto& [id, untilWave] : excludes)
    json["_gachaExcludes"]["$values"].push_back({{"Id", id}, {"untilWave", untilWave}});
  auto level = std::make_shared<Levels::LevelData>();
  auto archive = Engine::JsonArchive::Reader(json, "level.json");
  level->Serialize(archive);
  // The whole entry is swapped, so of two calls only the second one's exclusions and flag remain.
  levelsConfig->BasicsLevelsDatas()[1] = level;
}

// A failed ASSERT_TRUE leaves only this function: the remaining merges are skipped, but the
// calling test runs on.
void SkillsWorld::Merge(const std::string& key, int times) {
  for (int i = 0; i < times; ++i) ASSERT_TRUE(store.TryMerge(key)) << key << " merge " << i + 1;
}

}  // namespace SkillsTest
