#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Combat/Specifics/Attributes/DeathAttribute.h"
#include "Gameplay/Specifics/Tags/GameplayTags.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Levels/Specifics/EnemyDeathDropHandler.h"
#include "Levels/Specifics/IDropServices.h"
#include "Levels/Specifics/WillDropItemAttribute.h"
#include "Support/LevelPlayWorld.h"

using namespace Implementations;

namespace {

class GrantingServices : public Levels::IDropServices {
 public:
  std::vector<Rewards::ItemReward> granted;
  Engine::Task<bool> TryReceive(const Rewards::ItemReward& reward) override {
    granted.push_back(reward);
    co_return true;
  }
  int GetItemAmountByDataId(const std::string&) const override { return 0; }
};

}  // namespace

TEST(EnemyDeathDropHandler, AMarkedEnemyDropsAtItsDeathAndComesBackFromThePoolUnmarked) {
  TestSupport::LevelPlayWorld run(TestSupport::LevelsWithWaves({{1}}));
  GrantingServices services;
  run.drops.SetDropServices(&services);
  Engine::GameObject& enemy = run.world.Make("Walker", nullptr, false);
  auto& unit = enemy.AddComponent<Units::Unit>();
  auto& handler = enemy.AddComponent<Levels::EnemyDeathDropHandler>();
  handler.SetAttributable(&unit);
  handler.Construct(run.drops);
  unit.AddAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>();
  enemy.SetActive(true);

  unit.AddAttribute<Gameplay::EffectsTag, Levels::WillDropItemAttribute>();
  TestSupport::LevelPlayWorld::Kill(unit);
  run.world.Step(2);
  ASSERT_EQ(services.granted.size(), 1u);
  EXPECT_EQ(services.granted[0].ItemId(), "Armor Scroll") << "a level without a table drops scrolls";

  enemy.SetActive(false);  // back to the pool
  EXPECT_FALSE((unit.ContainAttribute<Gameplay::EffectsTag, Levels::WillDropItemAttribute>()));
  unit.RemoveAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
  enemy.SetActive(true);
  TestSupport::LevelPlayWorld::Kill(unit);
  run.world.Step(2);
  EXPECT_EQ(services.granted.size(), 1u) << "an unmarked enemy drops nothing";
}
