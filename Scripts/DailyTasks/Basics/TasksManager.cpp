/*
 * Runs the life of one task list, from loading to claiming. One frame after start, the saved
 * record is merged into a copy of the authored list, or a new list is made; its tasks are then
 * wired up and started. From then on, progress, satisfaction and claims each queue a save of the
 * live list. ConstructBase has to run before anything else, since the other steps use the pointers
 * it stores. Subscriptions capture this object, so they are removed on reload, on disposal and in
 * the destructor.
 */
#include "DailyTasks/Basics/TasksManager.h"

#include <nlohmann/json.hpp>

#include "DailyTasks/Basics/TasksRenewal.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonError.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/IWallClock.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Offers/Basics/OffersManager.h"
#include "Purchases/Basics/ItemPrice.h"
#include "Rewards/Basics/RewardsManager.h"

namespace Implementations::DailyTasks {
namespace {

constexpr const char* kRecordType = "Implementations.DailyTasks.TasksRecord, Game";
constexpr const char* kTaskStatesType =
    "System.Collections.Generic.List`1[[Implementations.DailyTasks.TaskState, Game]], System.Private.CoreLib";
constexpr const char* kRungStatesType =
    "System.Collections.Generic.Dictionary`2[[System.Int32, System.Private.CoreLib],"
    "[Implementations.DailyTasks.TaskRewardState, Game]], System.Private.CoreLib";

// A missing member counts as false, while one of another type throws. LoadOrCreate catches that
// error and sets the whole record aside.
bool ReadFlag(const Engine::Json& state, const char* member, const std::string& file, const std::string& path) {
  if (!state.contains(member)) return false;
  if (!state[member].is_boolean()) throw Engine::JsonError(file, path + "." + member, "expected true or false");
  return state[member].get<bool>();
}

}  // namespace

TasksManager::~TasksManager() { DetachTasks(); }

void TasksManager::ConstructBase(Engine::Resolver& resolver, std::shared_ptr<TasksConfig> tasksConfig,
                                 Database::DatabaseManager& databaseManager, Rewards::RewardsManager& rewardsManager,
                                 Inventories::InventoriesManager& inventoriesManager, Offers::OffersManager& offersManager,
                                 const Engine::IWallClock& clock) {
  _objectResolver = &resolver;
  // A null asset becomes an empty list, so the code below can use _baseTasksConfig without null
  // checks.
  _baseTasksConfig = tasksConfig ? std::move(tasksConfig) : std::make_shared<TasksConfig>();
  _databaseManager = &databaseManager;
  _rewardsManager = &rewardsManager;
  _inventoriesManager = &inventoriesManager;
  _offersManager = &offersManager;
  _clock = &clock;
}

void TasksManager::PostInitialize() { RunPostInitialize().Forget(); }

// Disposal before the next frame cancels this wait through _lifetime, so no list is loaded for a
// disposed manager.
Engine::Task<> TasksManager::RunPostInitialize() {
  co_await Engine::NextFrame(Engine::FramePhase::Update, _lifetime.Token());
  ValidateTasksConfigCreation();
}

void TasksManager::Dispose() {
  _lifetime.Cancel();
  DetachTasks();
}

void TasksManager::ValidateTasksConfigCreation() {
  // A second run would reload the list and start its tasks again. The flag is set after
  // LoadOrCreate, so it stays false if loading throws.
  if (_isValidated) return;
  LoadOrCreate();
  _isValidated = true;
}

void TasksManager::LoadOrCreate() {
  // Handlers on the old tasks go first, and the old list is cleared so that the test at the end
  // can tell whether the record gave a usable one.
  DetachTasks();
  _actualTasksConfig = nullptr;
  const std::string key = DatabaseKey();
  std::optional<Engine::LocalDateTime> previousStart;
  if (_databaseManager->Contain(key)) {
    if (const std::optional<std::string> text = _databaseManager->TryReceive(key)) {
      try {
        const Engine::Json record = Engine::ParseJson(*text, key);
        Engine::LocalDateTime start;
        std::shared_ptr<TasksConfig> rebuilt = Rebuild(record, start);
        // The old start is kept even if the list is about to be replaced, because NewListStart
        // takes the time of day from it.
        if (start.IsSet()) previousStart = start;
        const bool expired = TasksRenewal::IsExpired(start, _baseTasksConfig->ResetTimer(), _clock->Now());
        // Age matters just for a repeatable list. A main list with _isRepeatable false is kept
        // however old its start is.
        if (rebuilt && !(expired && _baseTasksConfig->IsRepeatable())) _actualTasksConfig = std::move(rebuilt);
      } catch (const Engine::JsonError& error) {
        _databaseManager->KeepAside(key, error.what());
        // An unreadable record gives no time of day to carry over, so the new list starts at the
        // current time.
        previousStart.reset();
      }
    }
  }
  if (!_actualTasksConfig) CreateNewTasksConfig(previousStart);
  StartTasks();
}

// Progress is laid over a fresh copy of the asset, so the asset's own objects stay unchanged. The
// start is handed back through the parameter even when the result is null, which lets the caller
// reuse its time of day.
std::shared_ptr<TasksConfig> TasksManager::Rebuild(const Engine::Json& record, Engine::LocalDateTime& start) const {
  const std::string key = DatabaseKey();
  if (!record.is_object()) throw Engine::JsonError(key, "$", "expected a task list record object");
  if (record.contains("_startDateTime")) {
    const Engine::Json& text = record["_startDateTime"];
    const auto parsed = text.is_string() ? Engine::LocalDateTime::ParseIso(text.get<std::string>()) : std::nullopt;
    if (!parsed) throw Engine::JsonError(key, "$._startDateTime", "expected a local date and time like 2026-01-31T18:00:00");
    start = *parsed;
  }
  const Engine::Json* tasks = record.contains("_tasks") ? &record["_tasks"] : nullptr;
  // SerializeRecord wraps the list as {"$type", "$values"}; a plain array is accepted too. The
  // pointer refers into the record, so nothing is copied.
  if (tasks && tasks->is_object() && tasks->contains("$values")) tasks = &(*tasks)["$values"];
  if (tasks && !tasks->is_array()) throw Engine::JsonError(key, "$._tasks", "expected a list of task states");
  auto live = _baseTasksConfig->Copy();
  std::vector<std::shared_ptr<Task>> kept;
  if (tasks) {
    for (std::size_t i = 0; i < tasks->size(); ++i) {
      const Engine::Json& state = (*tasks)[i];
      const std::string path = "$._tasks[" + std::to_string(i) + "]";
      if (!state.is_object() || !state.contains("_id") || !state["_id"].is_string())
        throw Engine::JsonError(key, path, "expected a task state with an \"_id\"");
      std::shared_ptr<Task> task = live->FindTask(state["_id"].get<std::string>());
      if (!task) continue;  // no longer authored
      task->ApplyState(state, key + " " + path);
      kept.push_back(std::move(task));
    }
  }
  if (record.contains("_dailyTasksRewards")) {
    const Engine::Json& rungs = record["_dailyTasksRewards"];
    if (!rungs.is_object()) throw Engine::JsonError(key, "$._dailyTasksRewards", "expected an object of rung states");
    // The loop walks the authored thresholds, not the saved members. Threshold 50 is looked up as
    // "50"; a saved rung that is no longer authored is passed over, as is "$type", and a newly
    // authored rung keeps the flags from the asset.
    for (const auto& [threshold, rung] : live->DailyTasksRewards()) {
      const std::string name = std::to_string(threshold);
      if (!rungs.contains(name)) continue;
      const std::string path = "$._dailyTasksRewards." + name;
      if (!rungs[name].is_object()) throw Engine::JsonError(key, path, "expected a rung state object");
      rung->Restore(ReadFlag(rungs[name], "_isClaimed", key, path), ReadFlag(rungs[name], "_isCompleted", key, path));
    }
  }
  if (!start.IsSet() || kept.empty()) return nullptr;
  live->SetTasks(std::move(kept));
  live->SetStartDate(start);
  return live;
}

void TasksManager::CreateNewTasksConfig(std::optional<Engine::LocalDateTime> previousStart) {
  _actualTasksConfig = _baseTasksConfig->Copy();
  const std::string& expId = _actualTasksConfig->ExpId();
  // The balance is spent as a purchase priced at the full amount: with 120 held, the price is 120.
  // A balance of zero or an empty experience id skips the purchase. The result is not awaited.
  const int balance = expId.empty() ? 0 : _inventoriesManager->GetItemAmountByDataId(expId);
  if (balance > 0) _offersManager->TryPurchase(std::make_shared<Purchases::ItemPrice>(expId, balance)).Forget();
  _actualTasksConfig->SetStartDate(TasksRenewal::NewListStart(previousStart, _clock->Now()));
  std::vector<std::shared_ptr<Task>> appearing;
  // Filtering comes before StartTasks, so a task that depends on the previous one is linked to the
  // previous task that appeared, not to one left out.
  for (const auto& task : _actualTasksConfig->Tasks())
    if (task->TestAppearance(*_objectResolver)) appearing.push_back(task);
  _actualTasksConfig->SetTasks(std::move(appearing));
  Engine::Log::Info("Task list \"{}\" started at {} with {} tasks", DatabaseKey(),
                    _actualTasksConfig->StartDateTime().ToIsoText(), _actualTasksConfig->Tasks().size());
  SaveToDatabase();
}

void TasksManager::StartTasks() {
  const Task* previous = nullptr;
  for (const auto& task : _actualTasksConfig->Tasks()) {
    // The link is set before Construct and Initialize, so it is in place when the task starts. For
    // the first task in the list, previous is null.
    if (task->IsDependentOnPrevious()) task->SetDependentTask(previous);
    previous = task.get();
    task->Construct(*_objectResolver);
    task->Initialize();
    Subscription subscription{task, {}, {}};
    // Subscribing after Initialize means that events raised while a task initializes do not reach
    // these handlers.
    subscription.progress = task->OnProgressChanged.Subscribe([this](Task&, int) { SaveToDatabase(); });
    subscription.satisfied = task->OnSatisfied.Subscribe([this](Task& satisfied) {
      // The save is queued before listeners are told, so it does not depend on what they do.
      SaveToDatabase();
      OnTaskSatisfied.Raise(satisfied);
    });
    _subscriptions.push_back(std::move(subscription));
  }
}

void TasksManager::DetachTasks() {
  // Each subscription shares ownership of its task, so the task still exists here even if the list
  // that held it has been replaced.
  for (auto& subscription : _subscriptions) {
    subscription.task->OnProgressChanged.Unsubscribe(subscription.progress);
    subscription.task->OnSatisfied.Unsubscribe(subscription.satisfied);
  }
  _subscriptions.clear();
}

bool TasksManager::TryClaimTask(Task& task) {
  if (task.IsClaimed() || !task.IsSatisfied()) return false;
  // A task without a reward can still be claimed; it just grants nothing.
  if (task.Reward()) _rewardsManager->TryReceive(task.Reward()).Forget();
  // The task is marked before the event is raised, so a listener that tries to claim it again gets
  // false.
  task.Claim();
  OnTaskClaimed.Raise(task);
  SaveToDatabase();
  return true;
}

void TasksManager::SaveToDatabase() {
  if (!_actualTasksConfig) return;
  // The queue receives a function instead of finished text, so the record shows the list as it is
  // when that function runs.
  _databaseManager->ProvideByQueue(DatabaseKey(), [this] { return SerializeRecord(); });
}

std::string TasksManager::SerializeRecord() const {
  // Rebuild reads "{}" as a record with no start and returns null, which leads to a new list.
  if (!_actualTasksConfig) return "{}";
  Engine::Json tasks = Engine::Json::array();
  for (const auto& task : _actualTasksConfig->Tasks()) tasks.push_back(task->CaptureState());
  // "$type" sits beside the thresholds in one object. JSON member names are text, so threshold 100
  // is stored as "100", the same form Rebuild looks up.
  Engine::Json rungs = {{"$type", kRungStatesType}};
  for (const auto& [threshold, rung] : _actualTasksConfig->DailyTasksRewards())
    rungs[std::to_string(threshold)] = {{"$type", "Implementations.DailyTasks.TaskRewardState, Game"},
                                        {"_isClaimed", rung->IsClaimed()},
                                        {"_isCompleted", rung->IsCompleted()}};
  const Engine::Json record = {{"$type", kRecordType},
                               {"_startDateTime", _actualTasksConfig->StartDateTime().ToIsoText()},
                               {"_tasks", {{"$type", kTaskStatesType}, {"$values", std::move(tasks)}}},
                               {"_dailyTasksRewards", std::move(rungs)}};
  return record.dump();
}

}  // namespace Implementations::DailyTasks
