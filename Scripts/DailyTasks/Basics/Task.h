#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Conditions/Basics/Condition.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Basics/IData.h"
#include "Rewards/Specifics/ItemReward.h"
#include "UI/Basics/IBehaviour.h"

namespace Engine {
class Resolver;
}

namespace Implementations::DailyTasks {

/// One goal of a task list: a text, a completion condition, an optional appearance
/// condition (decides at list creation whether the task is offered), an optional go-to
/// step that takes the player to where the task is done, and an item reward paid on claim.
/// "_id" names the task for good: saved progress is matched to the authored task by it.
class Task : public Engine::Registered<Task, Engine::ISerializable, Fundamentals::IData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.Task, Game";

  /// The task and the completion condition's new current value (integer value conditions).
  Engine::Event<Task&, int> OnProgressChanged;
  Engine::Event<Task&> OnSatisfied;
  Engine::Event<Task&> OnGoToExecuted;

  Task() = default;
  ~Task() override;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  /// A copy with the text, flags, claimed flag, the same reward and go-to objects, and
  /// copies of both conditions.
  std::shared_ptr<Task> Copy() const;

  const std::string& Id() const { return _id; }
  const std::string& TaskText() const { return _taskText; }
  bool IsGuaranteed() const { return _isGuaranteed; }
  bool IsDependentOnPrevious() const { return _isDependentOnPrevious; }
  bool IsClaimed() const { return _isClaimed; }
  const std::shared_ptr<Conditions::Condition>& CompleteCondition() const { return _completeCondition; }
  const std::shared_ptr<Conditions::Condition>& AppearanceCondition() const { return _appearanceCondition; }
  const std::shared_ptr<UI::IBehaviour>& GoToBehaviour() const { return _goToBehaviour; }
  const std::shared_ptr<Rewards::ItemReward>& Reward() const { return _reward; }
  /// True for an independent task, and for a dependent one without a prerequisite or whose prerequisite is claimed.
  bool IsAccessible() const;
  /// The completion condition has been satisfied.
  bool IsSatisfied() const { return _completeCondition && _completeCondition->WasSatisfied(); }

  /// For authoring in code.
  void Setup(std::string id, std::string text, std::shared_ptr<Conditions::Condition> completeCondition,
             std::shared_ptr<Rewards::ItemReward> reward);
  void SetAppearanceCondition(std::shared_ptr<Conditions::Condition> condition, bool isGuaranteed = false);
  void SetDependentOnPrevious(bool value) { _isDependentOnPrevious = value; }
  void SetGoToBehaviour(std::shared_ptr<UI::IBehaviour> behaviour) { _goToBehaviour = std::move(behaviour); }

  /// Keeps the container for the conditions and the go-to step.
  void Construct(Engine::Resolver& resolver);
  /// Starts the task (after `Construct`): the go-to step is injected and reset; the
  /// completion condition is injected, initialised and then listened to (a condition that
  /// holds at once is satisfied unheard; the task is claimable all the same); the
  /// appearance condition of a task that is not guaranteed is injected and initialised.
  void Initialize();
  /// Injects and initialises the appearance condition, then tests it: a task without one appears.
  bool TestAppearance(Engine::Resolver& resolver);
  /// Runs the go-to step (when there is one) to its end, then raises `OnGoToExecuted`.
  Engine::Task<> ExecuteGoTo();
  void SetDependentTask(const Task* task) { _dependentTask = task; }
  void Claim() { _isClaimed = true; }

  /// {"$type", "_id", "_isClaimed", "_completeCondition": the condition's state}.
  Engine::Json CaptureState() const;
  /// Lays a saved state over a rebuilt task, before it starts.
  void ApplyState(const Engine::Json& state, const std::string& file);

  /// Reads or writes the authored members ("_id", "_taskText", "_isGuaranteed",
  /// "_isDependentOnPrevious", "_appearanceCondition", "_completeCondition",
  /// "_goToBehaviour", "_reward") and "_isClaimed"; a task without a completion condition
  /// or reward fails the read.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Unsubscribe();

  std::string _id;
  std::string _taskText;
  bool _isGuaranteed = false;
  bool _isDependentOnPrevious = false;
  std::shared_ptr<Conditions::Condition> _appearanceCondition;
  std::shared_ptr<Conditions::Condition> _completeCondition;
  std::shared_ptr<UI::IBehaviour> _goToBehaviour;
  std::shared_ptr<Rewards::ItemReward> _reward;
  bool _isClaimed = false;
  Engine::Resolver* _objectResolver = nullptr;
  const Task* _dependentTask = nullptr;
  Engine::SubscriptionToken _satisfiedToken;
  Engine::SubscriptionToken _progressToken;
};

}  // namespace Implementations::DailyTasks
