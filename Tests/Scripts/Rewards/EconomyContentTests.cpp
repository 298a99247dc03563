/*
 * Loads the JSON configs of the economy and checks that they agree with each other on ids. Before
 * each test the fixture loads the item kinds and gathers their ids in a set. The tests then walk
 * inventories, levels, rewards and cases and look up the item ids they name in that set, while
 * token ids are checked against the tokens config. A config that fails to load stops the test, but
 * an unknown id is reported with its place and the walk goes on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "Bootstrap/Installers/GameTypes.h"
#include "Cases/Basics/CasesConfig.h"
#include "Engine/Core/TypeRegistry.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Inventories/Basics/InventoriesConfig.h"
#include "Items/Basics/ItemsConfig.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "Items/Specifics/Attributes/StorageTypeAttribute.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Rewards/Basics/LevelsRewardsConfig.h"
#include "Rewards/Basics/RewardRecords.h"
#include "Rewards/Specifics/ItemReward.h"
#include "Support/ContentFolder.h"
#include "Support/TestContent.h"
#include "Tokens/Basics/TokensConfig.h"

using namespace Implementations;

namespace {

class EconomyContent : public testing::Test {
 protected:
  void SetUp() override {
    // The registry is filled before the load that is handed it; reversing the order would load the
    // items against a registry without the game's types.
    TestSupport::RegisterEngineTypes();
    Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
    items = TestSupport::LoadContent<Items::ItemsConfig>("Configs/ItemsConfig.json", Engine::TypeRegistry::Instance());
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use items without
    // checking it again.
    ASSERT_TRUE(items);
    for (const auto& data : items->ItemsDatas()) {
      ASSERT_TRUE(data);
      EXPECT_TRUE((data->ContainAttribute<Fundamentals::StaticsTag, Items::StorageTypeAttribute>()))
          << data->Id() << " has no storage type, so no inventory can hold it";
      // insert returns false in its second field when the id is already in the set, so the set
      // that serves later lookups also finds duplicates here.
      EXPECT_TRUE(ids.insert(data->Id()).second) << "two kinds named " << data->Id();
    }
  }
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    return TestSupport::LoadContent<T>(path, Engine::TypeRegistry::Instance());
  }
  // Counts kinds, not owned amounts. A kind adds one per marker asked for, so one carrying two
  // markers would be counted under both.
  template <class Marker>
  int KindsOf() const {
    int count = 0;
    for (const auto& data : items->ItemsDatas()) count += data->ContainAttribute<Fundamentals::StaticsTag, Marker>() ? 1 : 0;
    return count;
  }
  // A non-fatal check, so a single run lists the unknown ids together, each with the place that
  // named it.
  void ExpectKind(const std::string& id, const std::string& where) const {
    EXPECT_TRUE(ids.contains(id)) << where << " names the item \"" << id << "\", which ItemsConfig does not hold";
  }

  std::shared_ptr<Items::ItemsConfig> items;
  std::set<std::string> ids;
};

TEST_F(EconomyContent, TheItemKindsCoverTheCurrenciesScrollsAndEquipment) {
  for (const char* id : {"Bucks", "Armor Scroll", "Bag Scroll", "Hat Scroll", "Weapon Scroll", "Baseball Cards",
                         "Weapon Pistol", "Cheerleader Support Item", "Football Girl Support Item",
                         "Mascot Support Item"})
    ExpectKind(id, "the game");
  // The lower bounds let weapons and wearables be added freely. The two exact counts below must be
  // changed together with the content when a support item or scroll kind is added.
  EXPECT_GE(KindsOf<Items::WeaponTypeAttribute>(), 2);
  EXPECT_GE(KindsOf<Items::ArmorTypeAttribute>(), 1);
  EXPECT_GE(KindsOf<Items::HatTypeAttribute>(), 1);
  EXPECT_GE(KindsOf<Items::BagTypeAttribute>(), 1);
  EXPECT_EQ(KindsOf<Items::SupportItemTypeAttribute>(), 4);
  EXPECT_EQ(KindsOf<Items::ScrollTypeAttribute>(), 4);
}

TEST_F(EconomyContent, EveryRewardPriceAndSeedNamesAKindOrTokenThatExists) {
  const auto tokens = Load<Tokens::TokensConfig>("Configs/TokensConfig.json");
  ASSERT_TRUE(tokens);
  std::set<std::string> tokenIds;
  for (const auto& token : tokens->Tokens()) tokenIds.insert(token->Id());

  // Held in a std::function captured by reference so that the lambda can call itself for nested
  // bundles. Each level of nesting appends to the place text, so a failure inside a bundle of
  // level 3 reads "level 3 reward bundle".
  std::function<void(const std::shared_ptr<Services::Rewards::IReward>&, const std::string&)> follow =
      [&](const std::shared_ptr<Services::Rewards::IReward>& reward, const std::string& where) {
        // The fatal check returns from this lambda alone: a null entry ends its own branch and the
        // caller goes on with the next reward.
        ASSERT_TRUE(reward) << where;
        // The casts pick the check by the reward's real class. A new reward class that names an id
        // needs a branch here, since one that matches no cast is checked for null and nothing
        // more.
        if (const auto* item = dynamic_cast<const Rewards::ItemReward*>(reward.get())) ExpectKind(item->ItemId(), where);
        if (const auto* token = dynamic_cast<const Rewards::TokenReward*>(reward.get()))
          EXPECT_TRUE(tokenIds.contains(token->GetText())) << where << " names an undeclared token " << token->GetText();
        if (const auto* bundle = dynamic_cast<const Rewards::ComplexReward*>(reward.get()))
          for (const auto& entry : bundle->Rewards()) follow(entry, where + " bundle");
      };

  const auto inventories = Load<Inventories::InventoriesConfig>("Configs/InventoriesConfig.json");
  ASSERT_TRUE(inventories);
  bool seedsDefault = false;
  for (const auto& [inventoryId, seed] : inventories->InitialItems()) {
    // Once true it stays true, so the position of the default inventory among the seeds does not
    // matter.
    seedsDefault = seedsDefault || inventoryId == inventories->InventoryDefaultId();
    for (const auto& parameters : seed) ExpectKind(parameters.DataId, "InventoriesConfig " + inventoryId);
  }
  EXPECT_TRUE(seedsDefault) << "the default inventory is seeded";

  const auto levels = Load<Levels::LevelsConfig>("Configs/LevelsConfig.json");
  const auto levelsRewards = Load<Rewards::LevelsRewardsConfig>("Configs/LevelsRewardsConfig.json");
  ASSERT_TRUE(levels && levelsRewards);
  // Levels are numbered from 1 and the last basic level is included.
  for (int level = 1; level <= levels->BasicsLevelsCount(); ++level) {
    const std::string where = "level " + std::to_string(level);
    // Must come before the at() below, which would throw for a level without an entry instead of
    // naming that level.
    ASSERT_TRUE(levelsRewards->LevelsRewards().contains(level)) << where << " pays nothing";
    for (const auto& entry : levelsRewards->LevelsRewards().at(level)) follow(entry.Reward(), where + " reward");
    for (const auto& group : levels->GetLevelData(level)->DropConfig()->ItemsGroupsIds())
      for (const auto& drop : group) ExpectKind(drop.ItemId(), where + " drop");
  }
  follow(levelsRewards->LoopBaseSoftReward().Reward(), "the loop's soft reward");
  follow(levelsRewards->LoopBaseHardReward().Reward(), "the loop's hard reward");

  const auto cases = Load<Cases::CasesConfig>("Configs/CasesConfig.json");
  ASSERT_TRUE(cases);
  ASSERT_TRUE(cases->GetCaseData("Level Case"));
  for (const auto& reward : cases->StupRewards()) follow(reward, "the cases' stub rewards");
  for (const auto& data : cases->CaseDatas()) {
    // The determined sets cover particular opening numbers and the random sets serve the rest, so
    // a case without a random set would run out of rewards.
    EXPECT_FALSE(data->RandomRewards().empty()) << data->Id() << " has no set for its later openings";
    // The key is the opening number and goes into the failure text, so an unknown id can be traced
    // to its set.
    for (const auto& [opening, set] : data->DeterminedRewards())
      for (const auto& reward : set) follow(reward, data->Id() + " opening " + std::to_string(opening));
    for (const auto& set : data->RandomRewards())
      for (const auto& reward : set) follow(reward, data->Id() + " random set");
  }
}

}  // namespace
