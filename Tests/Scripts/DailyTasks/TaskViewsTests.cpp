/*
 * Checks what the views of the task screen show for a given task or list: the countdown text, the
 * progress bar, the step played for a task's state and the order of the rows. The scene tests
 * build a view in a scene world, hand it its parts, call Initialize with the data and then read
 * labels, run counters or child order. Tasks come ready for use from StartedTask, and the tests
 * move their conditions either by adding to a counter or by setting an entry in the shared switch
 * map and calling Poke.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "DailyTasks/Basics/TasksConfig.h"
#include "DailyTasks/Installers/DailyTasksTypes.h"
#include "DailyTasks/Specifics/Views/TaskConditionView.h"
#include "DailyTasks/Specifics/Views/TaskContainer.h"
#include "DailyTasks/Specifics/Views/TaskProgressBarView.h"
#include "DailyTasks/Specifics/Views/TaskTimerView.h"
#include "DailyTasks/Specifics/Views/TasksContainer.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time/IWallClock.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Support/AssetWorld.h"
#include "Support/TestConditions.h"
#include "UI/Basics/Behaviour.h"

using namespace Implementations;
using namespace std::chrono_literals;

namespace {

using DailyTasks::Task;
using Engine::LocalDateTime;
using TestSupport::CountCondition;
using TestSupport::SwitchCondition;

// Time stands still until a test assigns the public field, so expected texts can be exact to the
// second.
class FakeClock : public Engine::IWallClock {
 public:
  LocalDateTime Now() const override { return now; }
  LocalDateTime now;
};

// Setup comes first, because Construct and Initialize then work on a task that already has its
// condition and reward. The reward is the same 5 Bucks for each task, as these tests look at the
// id and the condition alone.
std::shared_ptr<Task> StartedTask(const std::string& id, std::shared_ptr<Conditions::Condition> condition,
                                  Engine::Resolver& resolver) {
  auto task = std::make_shared<Task>();
  task->Setup(id, "Task " + id, std::move(condition), std::make_shared<Rewards::ItemReward>("Bucks", 5));
  task->Construct(resolver);
  task->Initialize();
  return task;
}

// A step that counts its runs.
class CountingStep : public UI::Behaviour {
 public:
  Engine::Task<> Execute() override {
    // The body awaits nothing, so a started step runs to its end without suspending. The tests
    // rely on this when they read the counters straight after the view's Initialize.
    ++runs;
    MarkExecuted();
    co_return;
  }
  void Interrupt() override { MarkExecuted(); }
  int runs = 0;
};

class TaskViewsTests : public ::testing::Test {
 protected:
  void SetUp() override {
    DailyTasks::RegisterDailyTasksTypes(Engine::TypeRegistry::Instance());
    // The switch map is shared between tests; a switch left on by one test would make another
    // test's condition hold too early.
    TestSupport::ConditionSwitches().clear();
  }
  Engine::ContainerBuilder builder;
  std::unique_ptr<Engine::Resolver> resolver = builder.Build();
};

TEST_F(TaskViewsTests, TheTimerShowsHoursOfTheDayMinutesAndSeconds) {
  struct Case {
    std::chrono::milliseconds remaining;
    const char* text;
  };
  // Hours wrap at a day, so 30h reads 6, and milliseconds are cut off, not rounded, so 59.999 s
  // stays 59. When the time is overdue each non-zero part carries its own minus sign: -(25h + 1s)
  // gives -1 hour after the wrap, 00 minutes and -01 seconds.
  for (const Case& c : {Case{5h + 5min + 7s, "5:05:07"}, Case{30h, "6:00:00"}, Case{59s + 999ms, "0:00:59"},
                        Case{-(5min + 7s), "0:-05:-07"}, Case{-(25h + 1s), "-1:00:-01"}})
    EXPECT_EQ(DailyTasks::TaskTimerView::FormatRemaining(c.remaining), c.text);

  TestSupport::SceneWorld world;
  auto& object = world.Make("Timer");
  auto& label = object.AddComponent<Engine::Text>();
  auto& timer = object.AddComponent<DailyTasks::TaskTimerView>();
  timer.SetLabel(Engine::ComponentHandle<Engine::Text>(&label));
  auto clock = std::make_shared<FakeClock>();
  // The list starts on day 1 at 18:00 and lasts 24h, so it ends on day 2 at 18:00. From 12:54:53
  // that leaves 5:05:07.
  clock->now = LocalDateTime::FromParts(2026, 12, 2, 12, 54, 53);
  timer.Construct(clock);
  auto list = std::make_shared<DailyTasks::TasksConfig>();
  list->SetResetTimer(24h);
  list->SetStartDate(LocalDateTime::FromParts(2026, 12, 1, 18));
  timer.Initialize(list);
  EXPECT_EQ(label.GetText(), "5:05:07");
  clock->now = clock->now + 2s;
  // Moving the clock does not redraw the label by itself; the new text is read after FixedUpdate.
  timer.FixedUpdate();
  EXPECT_EQ(label.GetText(), "5:05:05");
  timer.Initialize(std::make_shared<Rewards::ItemReward>("Bucks", 1));  // not a list: ignored
  EXPECT_EQ(timer.LastData(), list);
}

TEST_F(TaskViewsTests, TheProgressBarCountsValuesAndShowsYesOrNo) {
  const auto counting = StartedTask("count", std::make_shared<CountCondition>(5), *resolver);
  // The cast is unchecked and holds because the task was built with a CountCondition just above.
  // Adding 3 towards a target of 5 gives "3/5" and a fill of 0.6.
  static_cast<CountCondition&>(*counting->CompleteCondition()).Add(3);
  const auto yesNo = StartedTask("switch", std::make_shared<SwitchCondition>("s"), *resolver);
  EXPECT_EQ(DailyTasks::TaskProgressBarView::Progress(*counting), std::make_pair(std::string("3/5"), 0.6f));
  EXPECT_EQ(DailyTasks::TaskProgressBarView::Progress(*yesNo), std::make_pair(std::string("0/1"), 0.0f));
  // The switch is set before Poke, so that the condition finds the new value when it is poked.
  TestSupport::ConditionSwitches()["s"] = true;
  static_cast<SwitchCondition&>(*yesNo->CompleteCondition()).Poke();

  TestSupport::SceneWorld world;
  auto& object = world.Make("Bar");
  auto& label = object.AddComponent<Engine::Text>();
  auto& fill = object.AddComponent<Engine::Image>();
  auto& bar = object.AddComponent<DailyTasks::TaskProgressBarView>();
  bar.SetParts(Engine::ComponentHandle<Engine::Text>(&label), Engine::ComponentHandle<Engine::Image>(&fill));
  // The bar is bound after the switch went on, so this checks what Initialize itself draws: a
  // yes-or-no condition that holds counts as 1 of 1.
  bar.Initialize(yesNo);
  EXPECT_EQ(label.GetText(), "1/1");
  EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);
}

TEST_F(TaskViewsTests, TheStateViewPlaysTheStepOfTheTasksState) {
  TestSupport::SceneWorld world;
  auto& view = world.Make("State").AddComponent<DailyTasks::TaskConditionView>();
  auto claimed = std::make_shared<CountingStep>(), completed = std::make_shared<CountingStep>(),
       open = std::make_shared<CountingStep>();
  // Each state gets a step of its own, so the three counters tell which state the view chose.
  view.SetState(DailyTasks::TaskState::Claimed, claimed);
  view.SetState(DailyTasks::TaskState::Completed, completed);
  view.SetState(DailyTasks::TaskState::NonCompleted, open);
  const auto task = StartedTask("t", std::make_shared<SwitchCondition>("t"), *resolver);
  view.Initialize(task);
  // The counters are never reset, so each tuple (claimed, completed, open) is a running total, and
  // exactly one number grows by one with each Initialize.
  EXPECT_EQ(std::make_tuple(claimed->runs, completed->runs, open->runs), std::make_tuple(0, 0, 1));
  TestSupport::ConditionSwitches()["t"] = true;
  static_cast<SwitchCondition&>(*task->CompleteCondition()).Poke();
  // The same task is bound again on purpose: the view must choose its step anew from the task's
  // present state, even though the data object has not changed.
  view.Initialize(task);
  EXPECT_EQ(std::make_tuple(claimed->runs, completed->runs, open->runs), std::make_tuple(0, 1, 1));
  task->Claim();
  view.Initialize(task);
  EXPECT_EQ(std::make_tuple(claimed->runs, completed->runs, open->runs), std::make_tuple(1, 1, 1));

  // A met task that waits for an unclaimed one before it offers no claim until that is claimed.
  const auto before = StartedTask("before", std::make_shared<SwitchCondition>("t"), *resolver);
  // Both tasks use switch "t", which is already on, so "after" is met from the start and its claim
  // is held back by the dependency alone.
  const auto after = StartedTask("after", std::make_shared<SwitchCondition>("t"), *resolver);
  after->SetDependentOnPrevious(true);
  // The link is a raw pointer, so "before" has to stay alive while "after" is in use; the local
  // shared pointer sees to that.
  after->SetDependentTask(before.get());
  view.Initialize(after);
  EXPECT_EQ(std::make_tuple(claimed->runs, completed->runs, open->runs), std::make_tuple(1, 1, 2));
  before->Claim();
  view.Initialize(after);
  EXPECT_EQ(std::make_tuple(claimed->runs, completed->runs, open->runs), std::make_tuple(1, 2, 2));
}

TEST_F(TaskViewsTests, RowsPutSatisfiedUnclaimedTasksFirstAndClaimedOnesLast) {
  // The first map gives file names and contents, the second catalogue keys and files. The row
  // contract below asks for the key "TaskRow", which leads to row.json and its TaskContainer.
  TestSupport::AssetWorld assets{{{"row.json", TestSupport::PrefabJson("Row", {"Implementations.DailyTasks.TaskContainer, Game"})}},
                                 {{"TaskRow", "row.json"}}};
  auto assetsManager = std::make_shared<Assets::AssetsManager>();
  assetsManager->Construct(assets.service);
  auto& panel = assets.world.Make("Panel");
  auto& rows = panel.AddComponent<Engine::RectTransform>();
  auto& container = panel.AddComponent<DailyTasks::TasksContainer>();
  container.Construct(assetsManager);
  container.Setup(std::make_shared<DailyTasks::TasksContainer::RowContract>("TaskRow"),
                  Engine::ComponentHandle<Engine::RectTransform>(&rows), {});

  TestSupport::ConditionSwitches()["done"] = true;
  // Nothing turns on the switch "later", so this task stays open throughout.
  const auto open = StartedTask("open", std::make_shared<SwitchCondition>("later"), *resolver);
  const auto claimed = StartedTask("claimed", std::make_shared<SwitchCondition>("done"), *resolver);
  claimed->Claim();
  const auto first = StartedTask("first", std::make_shared<SwitchCondition>("done"), *resolver);
  const auto second = StartedTask("second", std::make_shared<SwitchCondition>("done"), *resolver);
  auto list = std::make_shared<DailyTasks::TasksConfig>();
  // The list order differs from the expected row order, so rows left as listed would fail the
  // test. "first" and "second" are equal in state, and the one listed later ends up on top.
  list->SetTasks({open, claimed, first, second});
  container.Initialize(list);
  // Rows are made from a loaded asset, so the binding has to finish before the children are
  // counted.
  assets.Await(container.Binding());

  std::vector<std::string> order;
  for (std::size_t i = 0; i < rows.GetGameObject().GetTransform().ChildCount(); ++i) {
    auto* row = rows.GetGameObject().GetTransform().GetChild(i).GetGameObject().GetComponent<DailyTasks::TaskContainer>();
    ASSERT_NE(row, nullptr);
    order.push_back(std::dynamic_pointer_cast<Task>(row->LastData())->Id());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "open", "claimed"}));

  // Rebinding reuses each task's row, and a row's claim press names its task.
  std::vector<std::string> claims;
  container.OnTaskClaimed.Subscribe([&](const std::shared_ptr<Task>& task) { claims.push_back(task->Id()); });
  // A second binding of the same list must leave 4 rows; making new ones beside the old would give
  // 8.
  container.Initialize(list);
  assets.Await(container.Binding());
  EXPECT_EQ(rows.GetGameObject().GetTransform().ChildCount(), 4u);
  container.RowOf(*first)->HandleClaimButtonClick();
  EXPECT_EQ(claims, (std::vector<std::string>{"first"}));
}

}  // namespace
