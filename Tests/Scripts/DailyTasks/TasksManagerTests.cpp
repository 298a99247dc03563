/*
 * Runs the daily and main task managers against in-memory save files and a fake clock, and checks
 * what survives a restart, when a list is renewed and how unreadable records are treated.
 * TaskWorld wires up the whole economy and starts both managers in its constructor. A test plays
 * in one world, takes its files and passes them to the next world with a later time, which stands
 * for starting the game again. Time is fixed when a world is made, so these tests reach a later
 * hour by making another world.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "DailyTasks/Basics/DailyTasksManager.h"
#include "DailyTasks/Basics/MainTasksManager.h"
#include "DailyTasks/Installers/DailyTasksTypes.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Time/IWallClock.h"
#include "Game/Basics/GameManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Offers/Basics/OffersManager.h"
#include "Playtime/Basics/PlaytimeManager.h"
#include "Purchases/Basics/PurchasesManager.h"
#include "Purchases/Basics/PurchasesService.h"
#include "Purchases/Specifics/Handlers/ItemPriceHandler.h"
#include "Rewards/Basics/RewardsManager.h"
#include "Rewards/Basics/RewardsService.h"
#include "Rewards/Specifics/Handlers/ItemRewardHandler.h"
#include "Support/EconomyWorld.h"
#include "Support/TestConditions.h"

using namespace Implementations;
using namespace std::chrono_literals;

namespace {

using DailyTasks::Task;
using Engine::LocalDateTime;
using TestSupport::CountCondition;
using TestSupport::SwitchCondition;

// Holds the time the world was made with; it does not advance on its own.
class FakeClock : public Engine::IWallClock {
 public:
  LocalDateTime Now() const override { return now; }
  LocalDateTime now;
};

// Only the day of the month and the time vary, so expected dates can be compared at a glance:
// At(2, 18) is exactly 24 hours after At(1, 18).
LocalDateTime At(int day, int hour, int minute = 0, int second = 0) {
  return LocalDateTime::FromParts(2026, 12, day, hour, minute, second);
}

// Only Setup is called here. The task is neither constructed nor initialised, so its condition is
// not started until a manager has taken over the list.
std::shared_ptr<Task> MakeTask(const std::string& id, std::shared_ptr<Conditions::Condition> condition, int bucks) {
  auto task = std::make_shared<Task>();
  task->Setup(id, "Task " + id, std::move(condition), std::make_shared<Rewards::ItemReward>("Bucks", bucks));
  return task;
}

/// A list of "kill" (count to 5, pays 10 Bucks) and "flag" (switch "flag", pays 20), with
/// "Baseball Cards" as its experience and rungs at 10 and 30; daily lists live a day.
std::shared_ptr<DailyTasks::TasksConfig> MakeList(bool daily) {
  auto config = std::make_shared<DailyTasks::TasksConfig>();
  config->SetExpId("Baseball Cards");
  config->SetRepeatable(daily);
  // Both kinds of list get the same 24h timer, so a main list that outlives it does not do so
  // because of a longer limit.
  config->SetResetTimer(24h);
  config->SetTasks({MakeTask("kill", std::make_shared<CountCondition>(5), 10),
                    MakeTask("flag", std::make_shared<SwitchCondition>("flag"), 20)});
  config->SetLadder({{10, std::make_shared<DailyTasks::TaskReward>(std::make_shared<Rewards::ItemReward>("Bucks", 1), false, false)},
                     {30, std::make_shared<DailyTasks::TaskReward>(std::make_shared<Rewards::ItemReward>("Bucks", 2), false, false)}});
  return config;
}

/// The task managers over real saves, inventories, offers and rewards, on a fake clock. A
/// world made from another's files is the game started again over the same data folder.
struct TaskWorld {
  // Without files the world is a new game. A test may pass its own daily list; the main list
  // always comes from MakeList(false).
  TaskWorld(LocalDateTime now, const std::map<std::string, std::string>* files = nullptr,
            std::shared_ptr<DailyTasks::TasksConfig> dailyList = MakeList(true)) {
    DailyTasks::RegisterDailyTasksTypes(Engine::TypeRegistry::Instance());
    clock.now = now;
    // The saved files go in before economy.Start(), so that they are in place before anything here
    // reads from storage.
    if (files) economy.storage.files = *files;
    economy.Start();
    auto levelsConfig = std::make_shared<Levels::LevelsConfig>();
    levelsConfig->SetLevelsDatabaseKey("Levels");
    levels.Construct(levelsConfig, economy.database);
    // The wiring runs from the bottom up: a handler is constructed before its service receives it,
    // the service before its manager, and rewards and purchases before the offers that use both.
    itemRewards->Construct(economy.inventories, economy.items);
    rewardsService.Construct({itemRewards});
    rewards.Construct(rewardsService, std::make_shared<Rewards::LevelsRewardsConfig>(), levels);
    itemPrices->Construct(economy.inventories);
    purchasesService.Construct({itemPrices});
    purchases.Construct(purchasesService);
    auto offersConfig = std::make_shared<Offers::OffersConfig>();
    offersConfig->SetOffersDatabaseKey("Offers");
    offers.Construct(offersConfig, purchases, rewards, economy.database);
    offers.Initialize();
    Engine::ContainerBuilder builder;
    resolver = builder.Build();
    daily.Construct(*resolver, dailyList, economy.database, rewards, economy.inventories, offers, clock, playtime);
    main.Construct(*resolver, MakeList(false), economy.database, rewards, economy.inventories, offers, clock);
    // Both managers are started last, once the clock, the economy, the rewards and the offers are
    // ready for them.
    daily.PostInitialize();
    main.PostInitialize();
    economy.Settle(2);
  }

  // The lookup goes through the manager's current list, so a task found in one world must be
  // looked up again in the next.
  std::shared_ptr<Task> Find(DailyTasks::TasksManager& manager, const std::string& id) {
    return manager.ActualTasksConfig()->FindTask(id);
  }
  // Works for lists that hold a "kill" task with a CountCondition, as MakeList builds them: the
  // result of the lookup is dereferenced and the cast is unchecked.
  CountCondition& Kill(DailyTasks::TasksManager& manager) {
    return static_cast<CountCondition&>(*Find(manager, "kill")->CompleteCondition());
  }
  // Settling first lets pending saves reach storage. The map is returned by value, so it can
  // outlive the world it came from.
  std::map<std::string, std::string> Files() {
    economy.Settle();
    return economy.storage.files;
  }
  int Bucks() const { return economy.inventories.GetItemAmountByDataId("Bucks"); }

  // Members are destroyed in reverse order, so the two task managers go first, while the resolver,
  // the services, the economy and the clock they were given still exist. Keep the managers at the
  // end.
  FakeClock clock;
  TestSupport::EconomyWorld economy;
  Levels::LevelsManager levels;
  Services::Rewards::RewardsService rewardsService;
  std::shared_ptr<Rewards::ItemRewardHandler> itemRewards = std::make_shared<Rewards::ItemRewardHandler>();
  Rewards::RewardsManager rewards;
  Services::Purchases::PurchasesService purchasesService;
  std::shared_ptr<Purchases::ItemPriceHandler> itemPrices = std::make_shared<Purchases::ItemPriceHandler>();
  Purchases::PurchasesManager purchases;
  Offers::OffersManager offers;
  Playtime::PlaytimeManager playtime;
  std::unique_ptr<Engine::Resolver> resolver;
  DailyTasks::DailyTasksManager daily;
  DailyTasks::MainTasksManager main;
};

class TasksManagerTests : public ::testing::Test {
 protected:
  // Switches are shared between worlds and tests, so one left on would satisfy a "flag" task in
  // the next test.
  void SetUp() override { TestSupport::ConditionSwitches().clear(); }
};

TEST_F(TasksManagerTests, ProgressAndClaimsComeBackAfterRestarts) {
  std::map<std::string, std::string> folder;
  {
    // Each world lives in its own block and is gone before the next one starts, so progress can
    // pass between them through the copied folder alone.
    TaskWorld first(At(1, 18));
    ASSERT_TRUE(first.daily.IsValidated());
    EXPECT_EQ(first.daily.ActualTasksConfig()->StartDateTime(), At(1, 18));
    first.Kill(first.daily).Add(3);
    // The counter stands at 3 of 5, so the claim is refused.
    EXPECT_FALSE(first.daily.TryClaimTask(*first.Find(first.daily, "kill")));
    folder = first.Files();
  }
  {
    TaskWorld second(At(1, 21), &folder);
    CountCondition& kill = second.Kill(second.daily);
    EXPECT_EQ(kill.GetCurrentValue(), 3);
    EXPECT_EQ(kill.SatisfyingValue(), 5);  // the target comes from the asset, not the record
    // The restored 3 plus 2 reaches the target of 5, so the claim below can succeed only if the
    // earlier progress came back.
    kill.Add(2);
    const auto task = second.Find(second.daily, "kill");
    EXPECT_TRUE(second.daily.TryClaimTask(*task));
    EXPECT_FALSE(second.daily.TryClaimTask(*task));
    second.economy.Settle(2);
    // 10 Bucks and not 20: the refused second claim paid nothing.
    EXPECT_EQ(second.Bucks(), 10);
    folder = second.Files();
  }
  // 15 hours after the start the daily list is still within its 24h, so the claimed task must come
  // back as it was rather than in a fresh list.
  TaskWorld third(At(2, 9), &folder);
  const auto kill = third.Find(third.daily, "kill");
  EXPECT_TRUE(kill->IsClaimed());
  EXPECT_TRUE(kill->IsSatisfied());
  EXPECT_FALSE(third.daily.TryClaimTask(*kill));
  EXPECT_EQ(third.daily.ActualTasksConfig()->StartDateTime(), At(1, 18));
}

TEST_F(TasksManagerTests, TheDailyListRenewsAtItsTimeOfDayAndSpendsTheExperience) {
  std::map<std::string, std::string> folder;
  {
    TaskWorld first(At(1, 18));
    first.Kill(first.daily).Add(4);
    first.economy.inventories.AddItem("Baseball Cards", 25);
    // Both cases below start from this state: a count of 4 and 25 of the experience item.
    folder = first.Files();
  }
  struct Case {
    LocalDateTime now;
    bool renewed;
    LocalDateTime start;
  };
  // Three days later at 10:00 the list is renewed with its start at 18:00 that day.
  for (const Case& c : {Case{At(2, 18), false, At(1, 18)}, Case{At(4, 10), true, At(4, 18)}}) {
    // At day 2, 18:00 the list is exactly 24h old and is kept. By day 4, 10:00 it is 64h old and
    // renewed, which sets the count back to 0 and takes all 25 of the experience item.
    TaskWorld world(c.now, &folder);
    EXPECT_EQ(world.daily.ActualTasksConfig()->StartDateTime(), c.start) << c.now.ToIsoText();
    EXPECT_EQ(world.Kill(world.daily).GetCurrentValue(), c.renewed ? 0 : 4) << c.now.ToIsoText();
    world.economy.Settle(2);
    EXPECT_EQ(world.economy.inventories.GetItemAmountByDataId("Baseball Cards"), c.renewed ? 0 : 25);
    // The main list is never renewed by age.
    EXPECT_EQ(world.main.ActualTasksConfig()->StartDateTime(), At(1, 18)) << c.now.ToIsoText();
    // The renewed world's files replace the folder, so the next loop begins with a list that
    // started on day 4 at 18:00.
    if (c.renewed) folder = world.Files();
  }
  // The renewed list lives until after 18:00 the following day.
  for (const Case& c : {Case{At(5, 18), false, At(4, 18)}, Case{At(5, 18, 0, 1), true, At(5, 18)}}) {
    // The folder is not updated in this loop, so both cases judge the same saved list. One second
    // past 24h is enough to renew it, and the new start is 18:00:00 sharp, not the 18:00:01 of the
    // restart.
    TaskWorld world(c.now, &folder);
    EXPECT_EQ(world.daily.ActualTasksConfig()->StartDateTime(), c.start) << c.now.ToIsoText();
  }
}

TEST_F(TasksManagerTests, AppearanceConditionsAreStartedBeforeTheyAreAsked) {
  auto list = MakeList(true);
  auto counted = MakeTask("counted", std::make_shared<SwitchCondition>("x"), 1);
  counted->SetAppearanceCondition(std::make_shared<CountCondition>(0));  // holds once started
  auto hidden = MakeTask("hidden", std::make_shared<SwitchCondition>("x"), 1);
  // Nothing adds to this counter, so it stays at 0 of 3 and the task is left out of the list.
  hidden->SetAppearanceCondition(std::make_shared<CountCondition>(3));
  auto dependent = MakeTask("dependent", std::make_shared<SwitchCondition>("x"), 1);
  // In the list as given, the task before this one is "hidden". Once that is left out, the
  // dependency has to fall on "counted" instead.
  dependent->SetDependentOnPrevious(true);
  list->SetTasks({counted, hidden, dependent});
  TaskWorld world(At(1, 12), nullptr, list);
  const auto& tasks = world.daily.ActualTasksConfig()->Tasks();
  // Stops the test here if the count is wrong, since the lines below index both entries.
  ASSERT_EQ(tasks.size(), 2u);
  EXPECT_EQ(tasks[0]->Id(), "counted");
  EXPECT_EQ(tasks[1]->Id(), "dependent");
  EXPECT_TRUE(tasks[0]->IsAccessible());
  EXPECT_FALSE(tasks[1]->IsAccessible());  // its prerequisite is now "counted"
  TestSupport::ConditionSwitches()["x"] = true;
  static_cast<SwitchCondition&>(*tasks[0]->CompleteCondition()).Poke();
  // Satisfying "counted" is not the last step: "dependent" opens up after the claim, so the claim
  // has to succeed first.
  ASSERT_TRUE(world.daily.TryClaimTask(*tasks[0]));
  EXPECT_TRUE(tasks[1]->IsAccessible());
}

TEST_F(TasksManagerTests, BadRecordsAreKeptAsideAndANewListIsMade) {
  // The records fail at different depths: text that is no JSON, JSON of the wrong kind, a start
  // date that cannot be read, and a valid date with a task entry that carries nothing but a claim
  // flag.
  for (const char* record : {"not json", "[]", R"({"_startDateTime": "yesterday", "_tasks": []})",
                             R"({"_startDateTime": "2026-12-01T18:00:00", "_tasks": [{"_isClaimed": true}]})"}) {
    const std::map<std::string, std::string> folder = {{"DailyTasks.database", record}};
    TaskWorld world(At(3, 8), &folder);
    // The last record has a readable start on day 1 at 18:00. Had it been used for a renewal, the
    // new list would start at 18:00 on day 3, so a start at 08:00 shows that the whole record was
    // set aside.
    EXPECT_EQ(world.daily.ActualTasksConfig()->StartDateTime(), At(3, 8)) << record;
    const auto files = world.Files();
    bool keptAside = false;
    // The name of the kept copy is left open: another file that begins with "DailyTasks" and holds
    // the very same text will do.
    for (const auto& [name, text] : files)
      if (name != "DailyTasks.database" && name.starts_with("DailyTasks") && text == record) keptAside = true;
    EXPECT_TRUE(keptAside) << record;
    // The live file must by now hold valid JSON. at() throws when there is no such file, so that
    // case fails the check as well.
    EXPECT_NO_THROW((void)nlohmann::json::parse(files.at("DailyTasks.database"))) << record;
  }
}

}  // namespace
