/*
 * Plays short levels to check how the gameplay controller counts kills and waves, grants
 * experience and ends a run. A shared world builds the level data, wires up the controller,
 * records the events it raises and starts the spawner. Tests then kill spawned enemies by index or
 * fire events by hand, step frames, and compare the recorded events with the run record and the
 * saved progress. Frame counts matter because a win is announced two frames after the last kill.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Basics/GameplayTimeTracker.h"
#include "Gameplay/Basics/LevelRunRecord.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"
#include "Levels/Basics/LevelUpConfig.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "Support/LevelPlayWorld.h"
#include "Units/Basics/UnitsConfig.h"
#include "Units/Basics/UnitsManager.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

using namespace Implementations;
using TestSupport::LevelPlayWorld;

namespace {

/// A level run with the gameplay controller enabled and the run started; "Walker"
/// kills are worth `experience->Value()`.
struct ControllerWorld : LevelPlayWorld {
  // The outer list of waves holds levels and the inner one the unit count of each wave, so {{2,
  // 1}} is one level with a wave of two and a wave of one. The ladder maps a level to the
  // experience needed to leave it; the default of 1000 keeps ordinary kills, worth 1 each, from
  // levelling up.
  explicit ControllerWorld(const std::vector<std::vector<int>>& waves, std::map<int, int> ladder = {{1, 1000}},
                           float lastEntryDelay = 0.0f)
      : LevelPlayWorld(TestSupport::LevelsWithWaves(waves)),
        object(world.Make("Gameplay Controller", nullptr, false)),
        controller(object.AddComponent<Gameplay::GameplayController>()) {
    auto walker = std::make_shared<Units::UnitData>();
    // The null pointer carries no data; its type tells AddAttribute which tag to file the
    // attribute under.
    walker->AddAttribute(static_cast<const Fundamentals::StaticsTag*>(nullptr),
                         std::make_shared<Fundamentals::IdAttribute>("Walker"));
    // Raised before any value is set, so that later kill values up to 1000 fit within the limits.
    experience->SetMaxValue(1000);
    experience->SetValue(1);
    walker->AddAttribute(static_cast<const Equipments::CharacteristicsTag*>(nullptr), experience);
    auto unitsConfig = std::make_shared<Units::UnitsConfig>();
    unitsConfig->EnemyUnitsData().push_back(walker);
    unitsConfig->EnemiesMetaModifiers()[1] = Units::MetaModifiers(1.0f, 1.0f);
    units.Construct(unitsConfig, levels);
    auto levelUp = std::make_shared<Levels::LevelUpConfig>();
    levelUp->MutableRequiredXp() = std::move(ladder);
    config->BasicsLevelsDatas()[1]->SetLevelUpConfig(levelUp);

    controller.Construct(levels, events, units, progress, gameplay, runRecord);
    controller.SetEnemiesSpawnController(&spawner);
    // The callbacks capture this, so the world must stay where it was built. They are in place
    // before the run starts and therefore miss no event.
    events.SubscribeWithoutArgument<Events::GameWonEvent>([this] { ++won; });
    events.SubscribeWithoutArgument<Events::GameLostEvent>([this] { ++lost; });
    events.Subscribe<Events::GameplayLevelUp>([this](Events::GameplayLevelUp& up) { levelUps.push_back(up.Level); });
    controller.OnExperienceGained.Subscribe([this](int held, int needed) { gained = {held, needed}; });
    // Touches only the last entry of the last wave, and must come before spawning begins.
    if (lastEntryDelay > 0.0f) Waves().MutableWaves().back().MutableSpawnData().back().SetPostSpawnDelay(lastEntryDelay);
    gameplay.StartGameplay();
    // The controller is enabled after the run starts but before spawning begins, so it is already
    // active when the first enemy appears.
    object.SetActive(true);
    spawner.BeginSpawning();
  }

  // Indexes by spawn order across waves; at() throws if that enemy has not spawned yet.
  Units::Unit& Enemy(std::size_t i) { return *spawner.SpawnedUnits().at(i).Get(); }

  // Shared with the walker's unit data, so changing it in a test changes what later kills are
  // worth.
  std::shared_ptr<Combat::ExperienceAttribute> experience = std::make_shared<Combat::ExperienceAttribute>();
  // Must stay declared ahead of controller, whose initialiser adds the component to this object.
  Engine::GameObject& object;
  Gameplay::GameplayController& controller;
  Gameplay::LevelRunRecord runRecord;
  int won = 0, lost = 0;
  std::vector<int> levelUps;
  // Stays at -1, -1 until the first gain is reported: experience held, then experience needed.
  std::pair<int, int> gained{-1, -1};
};

}  // namespace

TEST(GameplayController, ExactlyOneWinTwoFramesAfterTheLastKill) {
  ControllerWorld run({{2, 1}});
  LevelPlayWorld::Kill(run.Enemy(0));
  LevelPlayWorld::Kill(run.Enemy(1));
  // Three frames are more than a win needs, so a win wrongly triggered by clearing the first wave
  // would show here.
  run.world.Step(3);
  EXPECT_EQ(run.won, 0) << "one enemy is left";
  LevelPlayWorld::Kill(run.Enemy(2));
  run.world.Step(1);
  EXPECT_EQ(run.won, 0);
  run.world.Step(1);
  EXPECT_EQ(run.won, 1) << "two frames after the last kill";
  // Further frames would expose a win that is raised again.
  run.world.Step(10);
  EXPECT_EQ(run.won, 1);
  EXPECT_EQ(run.lost, 0);
  EXPECT_EQ(run.controller.UnitsKilled(), 3);
  EXPECT_EQ(run.controller.WavesPassed(), 2);
  EXPECT_EQ(run.runRecord.Kills(), 3) << "the end line reports the kills";
  EXPECT_EQ(run.runRecord.WavesReached(), 2) << "the end line reports the waves";
  EXPECT_EQ(run.progress.GetProgressData(1).Kills, 3);
  EXPECT_EQ(run.progress.GetProgressData(1).Waves, 2);
  EXPECT_EQ(run.progress.GetProgressData(1).WinsAmount, 1);
}

// The wave count has to come from the win itself, since the spawner will not report the last wave
// until its delay is over.
TEST(GameplayController, AWinCountsTheLastWaveWhoseEndTheSpawnerHasNotReportedYet) {
  // The last wave holds its end for a minute after its last unit, as a boss wave's delays may.
  ControllerWorld run({{1, 1}}, {{1, 1000}}, 60.0f);
  run.world.Step(2);
  LevelPlayWorld::Kill(run.Enemy(0));
  run.world.Step(2);
  LevelPlayWorld::Kill(run.Enemy(1));
  run.world.Step(3);
  ASSERT_EQ(run.won, 1);
  EXPECT_EQ(run.runRecord.WavesReached(), 2) << "the end line counts the last wave";
  EXPECT_EQ(run.progress.GetProgressData(1).Waves, 2);
  // 3660 frames are 61 seconds at 60 frames a second, just past the 60 second delay, so the late
  // report has arrived by the check below.
  run.world.Step(60 * 61);
  EXPECT_EQ(run.controller.WavesPassed(), 2) << "the spawner's late report adds no wave";
}

// A kill only schedules the win, so a loss in the same frame can still cancel it, whichever comes
// first. In the third order the repeated loss must neither fire a second event nor add a second
// defeat.
TEST(GameplayController, OneEndEventWhenTheLastEnemyAndThePlayerDieInOneFrame) {
  enum class Order { EnemyThenPlayer, PlayerThenEnemy, PlayerTwice };
  for (Order order : {Order::EnemyThenPlayer, Order::PlayerThenEnemy, Order::PlayerTwice}) {
    SCOPED_TRACE(static_cast<int>(order));
    ControllerWorld run(std::vector<std::vector<int>>{{1}});
    run.world.Step(1);
    if (order == Order::EnemyThenPlayer) LevelPlayWorld::Kill(run.Enemy(0));
    run.events.Fire(Events::GameLostEvent{});  // as the player's death raises it
    if (order == Order::PlayerThenEnemy) LevelPlayWorld::Kill(run.Enemy(0));
    if (order == Order::PlayerTwice) run.controller.RequestLoss();
    run.world.Step(10);
    EXPECT_EQ(run.won, 0);
    EXPECT_EQ(run.lost, 1);
    EXPECT_EQ(run.progress.GetProgressData(1).DefeatsCount, 1);
    EXPECT_EQ(run.progress.GetProgressData(1).WinsAmount, 0);
  }
}

TEST(GameplayController, ALevelWithNoEnemyEndsAndAnEndedRunIsNotWon) {
  // The first level has no waves at all, the second has one wave of zero units; neither can
  // produce a kill to trigger the win.
  for (const auto& waves : std::vector<std::vector<std::vector<int>>>{{{}}, {{0}}}) {
    ControllerWorld empty(waves);
    empty.world.Step(3);
    EXPECT_EQ(empty.won, 1) << waves[0].size() << " waves";
  }
  ControllerWorld ended(std::vector<std::vector<int>>{{1}});
  // Ending the run before the kill leaves the enemy alive and still counted, but its death no
  // longer leads to a win.
  ended.gameplay.EndGameplay();
  LevelPlayWorld::Kill(ended.Enemy(0));
  ended.world.Step(5);
  EXPECT_EQ(ended.won, 0);
  EXPECT_EQ(ended.controller.UnitsKilled(), 1) << "the kill still counts";
}

// One kill can climb several levels, and what is left over carries on to the next.
TEST(GameplayController, KillsClimbTheExperienceLadder) {
  struct Case {
    std::map<int, int> ladder;
    std::vector<int> kills;  // experience of each kill, in order
    std::vector<int> levelUps;
    std::pair<int, int> lastGained;
  };
  // First row: 35 less 10 reaches level 2 with 25, less 20 reaches level 3 with 5 of 30. Second
  // row: 5 and 20 make 25, and 10 more would make 35, so the total is held at 30. Third row: 100
  // less 10 reaches level 2 with 90, but there is no entry for level 3, so it is held at 20 of 20.
  const std::vector<Case> cases = {
      {{{1, 10}, {2, 20}, {3, 30}}, {35}, {2, 3}, {5, 30}},
      {{{1, 10}, {2, 20}, {3, 30}}, {35, 20, 10}, {2, 3}, {30, 30}},  // pinned at the top, no further level-up
      {{{1, 10}, {2, 20}, {4, 40}}, {100}, {2}, {20, 20}},            // the ladder ends at its first gap
  };
  for (const Case& c : cases) {
    // One wave with exactly as many enemies as the row has kills.
    ControllerWorld run({{static_cast<int>(c.kills.size())}}, c.ladder);
    for (std::size_t i = 0; i < c.kills.size(); ++i) {
      // Set before the kill, because the worth is read from the shared attribute when the enemy
      // dies.
      run.experience->SetValue(c.kills[i]);
      LevelPlayWorld::Kill(run.Enemy(i));
    }
    EXPECT_EQ(run.levelUps, c.levelUps);
    EXPECT_EQ(run.gained, c.lastGained);
  }
}

// No boss is spawned; both events are fired by hand, so only the controller's reaction to them is
// tested.
TEST(GameplayController, ABossInTheAttackZoneFreezesTheLevelClockUntilItsWaveIsDead) {
  ControllerWorld run(std::vector<std::vector<int>>{{1}});
  run.events.Fire(Events::BossInAttackZoneEvent{});
  EXPECT_TRUE(run.gameplay.Clock().IsFrozen());
  run.events.Fire(Events::BossKilledEvent{});
  EXPECT_FALSE(run.gameplay.Clock().IsFrozen());
}
