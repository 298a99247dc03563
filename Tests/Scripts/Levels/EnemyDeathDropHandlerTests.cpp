/*
 * Plays enemy deaths and pickup collection in a LevelPlayWorld and checks the outcome through
 * granted rewards, fired events and release callbacks. In the first test a marked unit dies, and
 * the drop manager passes a reward to GrantingServices. In the second, a controller gathers landed
 * pickups from DropDroppedEvent, and ReceiveDropBehaviour collects them one after another while
 * world steps advance its waits. Objects are built inactive and activated once their components
 * are wired, and deactivation stands for the return to a pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Levels/Specifics/Drops/DropDeathHandler.h"
#include "Levels/Specifics/Drops/DropEvents.h"
#include "Levels/Specifics/Drops/GameplayDrop.h"
#include "Levels/Specifics/Drops/GameplayDropController.h"
#include "Levels/Specifics/Drops/ReceiveDropBehaviour.h"
#include "Levels/Specifics/EnemyDeathDropHandler.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/IDropServices.h"
#include "Levels/Specifics/WillDropItemAttribute.h"
#include "Support/LevelPlayWorld.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;

namespace {

// Accepts whatever reward it is offered and keeps it in order of arrival, so the tests can count
// grants. Owned amounts are reported as 0, which leaves the choice between scrolls a tie.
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
  // Made inactive, so the handler has its unit and services before the SetActive call below.
  Engine::GameObject& enemy = run.world.Make("Walker", nullptr, false);
  auto& unit = enemy.AddComponent<Units::Unit>();
  auto& handler = enemy.AddComponent<Levels::EnemyDeathDropHandler>();
  handler.SetAttributable(&unit);
  Assets::AssetsManager assets;  // no pickup contract: the drop is granted, no pickup shown
  handler.Construct(run.drops, assets, run.events);
  unit.AddAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>();
  enemy.SetActive(true);

  // The mark decides whether this death drops anything; the second life below runs without it.
  unit.AddAttribute<Gameplay::EffectsTag, Levels::WillDropItemAttribute>();
  TestSupport::LevelPlayWorld::Kill(unit);
  // The grant is a task, so the world is stepped before the result is counted.
  run.world.Step(2);
  ASSERT_EQ(services.granted.size(), 1u);
  EXPECT_EQ(services.granted[0].ItemId(), "Armor Scroll") << "a level without a table drops scrolls";

  enemy.SetActive(false);  // back to the pool
  EXPECT_FALSE((unit.ContainAttribute<Gameplay::EffectsTag, Levels::WillDropItemAttribute>()));
  // Deactivating took the drop mark away; the test removes the death attribute itself, so the
  // second Kill meets a unit that is not already dead.
  unit.RemoveAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
  enemy.SetActive(true);
  TestSupport::LevelPlayWorld::Kill(unit);
  run.world.Step(2);
  // The count covers both lives: still 1 means the second death added nothing.
  EXPECT_EQ(services.granted.size(), 1u) << "an unmarked enemy drops nothing";
}

TEST(GameplayDrops, TheWinStepCollectsThePickupsOnTheGroundLastFirstAndEachShrinksBackToItsPool) {
  TestSupport::LevelPlayWorld run(TestSupport::LevelsWithWaves({{1}}));
  Engine::GameObject& level = run.world.Make("Level", nullptr, false);
  auto& controller = level.AddComponent<Levels::GameplayDropController>();
  controller.Construct(run.events);
  level.SetActive(true);

  std::vector<Levels::GameplayDrop*> drops;
  std::vector<std::string> released;
  for (const char* item : {"Weapon Scroll", "Armor Scroll", "Bag Scroll"}) {
    Engine::GameObject& object = run.world.Make(std::string("Drop ") + item, nullptr, false);
    auto& drop = object.AddComponent<Levels::GameplayDrop>();
    auto& death = object.AddComponent<Levels::DropDeathHandler>();
    death.SetAttributable(&drop);
    death.Construct(run.events);
    death.SetTransform(&object.GetTransform());
    object.SetActive(true);
    drop.SetReward(Rewards::ItemReward(item, 2));
    // The item is captured by value because the loop variable changes, while the list is captured
    // by reference and outlives the loop.
    drop.OnReleased().Subscribe([&released, item](auto&) { released.emplace_back(item); });
    // The controller learns of a pickup through this event, so the order of firing becomes the
    // order of its list.
    run.events.Fire(Levels::DropDroppedEvent{Engine::ComponentHandle<Levels::GameplayDrop>(&drop)});
    drops.push_back(&drop);
  }
  // Compares pointers in order of landing; the collection below runs through this order backwards.
  ASSERT_EQ(controller.NotPickedUpItemRewards(), drops);
  EXPECT_EQ(drops[0]->ItemId(), "Weapon Scroll");
  EXPECT_EQ(drops[0]->Amount(), 2) << "the amount takes the reward's within its bounds";

  std::vector<std::string> received;
  run.events.Subscribe<Levels::DropReceivedEvent>(std::function<void(Levels::DropReceivedEvent&)>(
      [&received](Levels::DropReceivedEvent& event) { received.push_back(event.GetGameplayDrop()->ItemId()); }));
  Levels::ReceiveDropBehaviour step;
  step.SetGameplayDropController(&controller);
  const Engine::Task<bool> collecting = step.Execute(Engine::CancellationToken::None());
  // No step has run since Execute, so the first pickup is received at once and the waits come
  // after it.
  EXPECT_EQ(received, (std::vector<std::string>{"Bag Scroll"})) << "the last landed goes first";
  run.world.Step(60);  // three waits of 0.2 s
  // The result may be read only from a completed task, hence the assertion first.
  ASSERT_TRUE(collecting.IsCompleted());
  EXPECT_TRUE(collecting.Result());
  EXPECT_EQ(received, (std::vector<std::string>{"Bag Scroll", "Armor Scroll", "Weapon Scroll"}));
  EXPECT_TRUE(controller.NotPickedUpItemRewards().empty());
  // The first pickup to land is the last one collected, so it is still in the middle of its shrink
  // when the step completes.
  EXPECT_LT(drops[0]->GetGameObject().GetTransform().LocalScale().x, 1.0f) << "shrinking";
  run.world.Step(30);  // the 0.5 s shrink of the last one
  // Only the count is checked, so the order of release is left open.
  EXPECT_EQ(released.size(), 3u) << "every pickup went back to its pool";

  drops[0]->GetGameObject().SetActive(false);  // pooled
  EXPECT_FALSE((drops[0]->ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>()))
      << "a reused pickup lies on the ground again";
}

