/*
 * Plays the level-up flow from the event to the merged skill, using the real controller and a
 * screen that needs no player. Firing a level-up only queues work; the controller goes on as the
 * scene is stepped, pauses the run and lets the screen pick a card. Fakes, merges and the closing
 * event all write to one shared log, so most tests compare the order of its lines. Whatever is
 * written during setup has to be cleared before such a check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Events/Specifics/GameEvents.h"
#include "Skills/Basics/HeadlessLevelupScreen.h"
#include "Skills/Specifics/Controllers/GachaController.h"
#include "SkillsWorld.h"
#include "Support/SceneBuilders.h"

using namespace SkillsTest;

namespace {

/// A level scene with the draw controller, the headless level-up screen and fakes for
/// the run's flags, the clock and the waves; every step of the flow lands in `log`.
class LevelUpFlowTest : public testing::Test {
 protected:
  LevelUpFlowTest() {
    // Both fakes write into the fixture's own log, which puts their lines in one sequence with the
    // merge and closing lines.
    run.log = &log;
    clock.log = &log;
    for (const char* key : {"Turret Rocket", "Ability Mines", "Ability Barbell", "Ability Molotov"})
      world.AddSkill(key, 3, key[0] == 'T' ? Kind::Turret : Kind::Ability);
    world.store.OnMerged.Subscribe([this](const std::string& key) { log.push_back("merged " + key); });
    world.events.Subscribe<Events::OnLevelUpScreenClosed>(std::function<void(Events::OnLevelUpScreenClosed&)>(
        [this](Events::OnLevelUpScreenClosed&) { log.push_back("closed"); }));
    controller = &scene.Make("Gacha Controller").AddComponent<Skills::GachaController>();
    controller->Construct(world.pool, world.store, world.levels, world.events, run, clock, {});
    controller->SetWavesProgress(waves);
    // Loaded after the four skills were added. A test that resets the merges loads the pool again
    // itself.
    world.pool.LoadGacha();
  }

  void LevelUp(int level) { world.events.Fire(Events::GameplayLevelUp{level}); }

  /// The keys merged, in order.
  std::vector<std::string> Merged() const {
    std::vector<std::string> keys;
    // Searching backwards from position 0 can only match at the start of the line, and 7 is the
    // length of the prefix that is cut off.
    for (const auto& line : log)
      if (line.rfind("merged ", 0) == 0) keys.push_back(line.substr(7));
    return keys;
  }

  SkillsWorld world;
  std::vector<std::string> log;
  FakeRun run;
  FakeClock clock;
  std::shared_ptr<FakeWaves> waves = std::make_shared<FakeWaves>();
  TestSupport::SceneWorld scene;  // last, so the controller goes before what it uses
  Skills::GachaController* controller = nullptr;
};

TEST_F(LevelUpFlowTest, TwoLevelUpsFromOneKillOpenTwoDrawsOneAfterAnother) {
  Engine::Random::InitState(7);
  // Both events fire before any frame is stepped, so the second one arrives while the first is
  // still waiting.
  LevelUp(2);
  LevelUp(3);
  scene.Step(2);
  EXPECT_TRUE(log.empty()) << "a level-up lets three frames pass first";
  scene.Step(20);
  ASSERT_EQ(Merged().size(), 2u);
  std::vector<std::string> expected;
  // Each draw has to write its full block, with the merge between the clock's pause and resume,
  // before the next block starts. Overlapping draws would mix the lines and fail the comparison.
  for (const auto& key : Merged())
    for (const char* line : {"pause", "clock pause", "", "clock resume", "closed", "unpause"})
      expected.push_back(*line ? line : "merged " + key);
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(run.paused);
  for (const auto& key : Merged()) EXPECT_GE(world.store.GetMergeLevel(key), 1) << key;
}

TEST_F(LevelUpFlowTest, TheSameSeedDrawsTheSameCards) {
  auto play = [this](std::uint32_t seed) {
    // Log, merges and pool are put back before seeding, so both plays start from the same state
    // and the seed decides the rest.
    log.clear();
    world.store.ResetMerges();
    world.pool.LoadGacha();
    Engine::Random::InitState(seed);
    // Levels 2 to 6 make five level-ups, and six frames let each one finish before the next fires.
    // Four chains of three levels hold twelve merges, so five picks cannot use them up.
    for (int level = 2; level <= 6; ++level) {
      LevelUp(level);
      scene.Step(6);
    }
    return Merged();
  };
  const auto first = play(7);
  EXPECT_EQ(first.size(), 5u);
  EXPECT_EQ(play(7), first);
}

TEST_F(LevelUpFlowTest, WithNothingToOfferTheRunIsNotPaused) {
  for (const char* key : {"Turret Rocket", "Ability Mines", "Ability Barbell", "Ability Molotov"}) world.Merge(key, 3);
  // The merges just made were logged too, and the check below needs an empty log.
  log.clear();
  Engine::LogCapture capture;
  LevelUp(2);
  scene.Step(10);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(run.paused);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "no skill is left to offer"));
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(LevelUpFlowTest, ALevelUpWaitsForAnActiveRunAndEndsWithTheController) {
  run.active = false;
  LevelUp(2);
  scene.Step(10);
  EXPECT_TRUE(log.empty());
  run.active = true;
  // The waiting level-up was kept and not dropped, so it opens without a second event.
  scene.Step(3);
  EXPECT_EQ(Merged().size(), 1u) << "the waiting level-up opens once the run is active";

  log.clear();
  run.active = false;
  LevelUp(3);
  scene.Step(5);
  // Disabled while the level-up still waits. Activating the run afterwards would open it if the
  // wait had survived.
  controller->SetEnabled(false);
  run.active = true;
  scene.Step(10);
  EXPECT_TRUE(log.empty()) << "leaving the level ends the waiting level-up";
}

TEST_F(LevelUpFlowTest, TheHeadlessScreenClosesAtOnceOnAnEmptyDeal) {
  Skills::HeadlessLevelupScreen screen(run, clock, world.events);
  // Paused by hand because no controller step comes before the screen here. Closing the screen is
  // what adds the final unpause line.
  run.PauseGameplay();
  screen.Show(*controller, Engine::CancellationToken::None());
  // An empty deal has to run through opening and closing inside this call, as no frame is stepped
  // before the log is compared.
  screen.Initialize({});
  EXPECT_EQ(log, (std::vector<std::string>{"pause", "clock pause", "clock resume", "closed", "unpause"}));
  EXPECT_EQ(screen.ShownCount(), 1);
}

TEST_F(LevelUpFlowTest, TheInspectionTablesFollowThePicks) {
  // Set aside before the level-up, so three of the four skills remain in the active table and the
  // fourth moves to the table of unused ones.
  world.pool.RemoveFirsLevelSkill("Ability Molotov");
  Engine::Random::InitState(7);
  LevelUp(2);
  scene.Step(6);
  ASSERT_EQ(Merged().size(), 1u);
  const auto& rows = controller->GachaTableView();
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows and active skills are matched by index, so the table has to keep the order of the pool.
    const auto& skill = world.pool.GetActiveSkills()[i];
    SCOPED_TRACE(skill->Id());
    EXPECT_EQ(rows[i].Id, skill->Id());
    // Only the picked skill has moved up, from level 0 to 1, so the table has to be refreshed
    // after the merge.
    EXPECT_EQ(rows[i].Level, skill->Id() == Merged()[0] ? 1 : 0);
    EXPECT_FLOAT_EQ(rows[i].DropChance, skill->DropChance());
  }
  ASSERT_EQ(controller->TemporaryUnusedSkills().size(), 1u);
  EXPECT_EQ(controller->TemporaryUnusedSkills()[0].Id, "Ability Molotov");
  EXPECT_EQ(controller->TemporaryUnusedSkills()[0].Level, 0);
  EXPECT_FLOAT_EQ(controller->TemporaryUnusedSkills()[0].DropChance, 100.0f);
}

}  // namespace
