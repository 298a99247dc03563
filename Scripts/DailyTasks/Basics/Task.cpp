/*
 * Carries one goal from its authored form to a running task whose progress can be saved. A copy
 * takes its own conditions, has any saved state laid over it and is then started by Construct and
 * Initialize, in that order. From then on the completion condition's events are passed on as the
 * task's own events until the task is destroyed.
 */
#include "DailyTasks/Basics/Task.h"

#include <nlohmann/json.hpp>

#include "Conditions/Basics/ConditionState.h"
#include "Conditions/Basics/ValueCondition.h"
#include "Engine/Injection/IInjectable.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonError.h"

namespace Implementations::DailyTasks {
namespace {

constexpr const char* kStateType = "Implementations.DailyTasks.TaskState, Game";

void InjectCondition(Engine::Resolver* resolver, Conditions::Condition& condition) {
  if (resolver) Conditions::Condition::Inject(*resolver, condition);
}

}  // namespace

Task::~Task() { Unsubscribe(); }

// The prerequisite, the container and the subscriptions are not copied, so a copy needs its own
// SetDependentTask, Construct and Initialize. The reward and the go-to step are shared with the
// source.
std::shared_ptr<Task> Task::Copy() const {
  auto copy = std::make_shared<Task>();
  copy->_id = _id;
  copy->_taskText = _taskText;
  copy->_isGuaranteed = _isGuaranteed;
  copy->_isDependentOnPrevious = _isDependentOnPrevious;
  copy->_isClaimed = _isClaimed;
  copy->_reward = _reward;
  copy->_goToBehaviour = _goToBehaviour;
  if (_appearanceCondition) copy->_appearanceCondition = _appearanceCondition->CopyInstance();
  if (_completeCondition) copy->_completeCondition = _completeCondition->CopyInstance();
  return copy;
}

bool Task::IsAccessible() const {
  if (!_isDependentOnPrevious) return true;
  // Claiming counts, not completion: if B depends on A, B stays closed while A is satisfied but
  // unclaimed, and opens after A.Claim().
  return _dependentTask == nullptr || _dependentTask->IsClaimed();
}

void Task::Setup(std::string id, std::string text, std::shared_ptr<Conditions::Condition> completeCondition,
                 std::shared_ptr<Rewards::ItemReward> reward) {
  _id = std::move(id);
  _taskText = std::move(text);
  _completeCondition = std::move(completeCondition);
  _reward = std::move(reward);
}

void Task::SetAppearanceCondition(std::shared_ptr<Conditions::Condition> condition, bool isGuaranteed) {
  _appearanceCondition = std::move(condition);
  _isGuaranteed = isGuaranteed;
}

void Task::Construct(Engine::Resolver& resolver) { _objectResolver = &resolver; }

void Task::Initialize() {
  if (_goToBehaviour) {
    // Only a step that is injectable receives the container; one that is not is still initialised
    // below.
    if (auto* injectable = dynamic_cast<Engine::IInjectable*>(_goToBehaviour.get()); injectable && _objectResolver)
      _objectResolver->Inject(*injectable);
    _goToBehaviour->Initialize(nullptr);
  }
  if (_completeCondition) {
    InjectCondition(_objectResolver, *_completeCondition);
    _completeCondition->Initialize();
    // Both handlers capture this task, which is why the destructor unsubscribes them.
    _satisfiedToken = _completeCondition->OnSatisfied.Subscribe([this](Conditions::Condition&) { OnSatisfied.Raise(*this); });
    // Other kinds of condition report no progress through the task, only their satisfaction.
    if (auto* value = dynamic_cast<Conditions::ValueCondition<int>*>(_completeCondition.get()))
      _progressToken = value->OnValueChanged.Subscribe([this](int current) { OnProgressChanged.Raise(*this, current); });
  }
  // A guaranteed task does not start its appearance condition here.
  if (!_isGuaranteed && _appearanceCondition) {
    InjectCondition(_objectResolver, *_appearanceCondition);
    _appearanceCondition->Initialize();
  }
}

bool Task::TestAppearance(Engine::Resolver& resolver) {
  if (!_appearanceCondition) return true;
  // Started before it is asked, so value conditions and composites answer for real.
  Conditions::Condition::Inject(resolver, *_appearanceCondition);
  _appearanceCondition->Initialize();
  // Either answer is enough: the condition was satisfied before, or it holds at this moment.
  return _appearanceCondition->WasSatisfied() || _appearanceCondition->IsSatisfying();
}

Engine::Task<> Task::ExecuteGoTo() {
  // The local pointer keeps the step alive until it has finished, even if SetGoToBehaviour
  // replaces it meanwhile. Without a step the event is raised straight away.
  if (const std::shared_ptr<UI::IBehaviour> behaviour = _goToBehaviour) co_await behaviour->Execute();
  OnGoToExecuted.Raise(*this);
}

void Task::Unsubscribe() {
  // The condition is shared and may outlive the task, so its events must let go of the handlers.
  // Clearing the tokens makes a second call do nothing.
  if (!_completeCondition) return;
  if (_satisfiedToken) _completeCondition->OnSatisfied.Unsubscribe(_satisfiedToken);
  if (_progressToken)
    if (auto* value = dynamic_cast<Conditions::ValueCondition<int>*>(_completeCondition.get()))
      value->OnValueChanged.Unsubscribe(_progressToken);
  _satisfiedToken = {};
  _progressToken = {};
}

Engine::Json Task::CaptureState() const {
  Engine::Json state = {{"$type", kStateType}, {"_id", _id}, {"_isClaimed", _isClaimed}};
  // Only progress is saved; the text, reward and other authored members come from the rebuilt
  // task.
  if (_completeCondition) state["_completeCondition"] = Conditions::ConditionState::Capture(*_completeCondition);
  return state;
}

// Members missing from the state leave the task's current values alone, while a wrong type throws:
// "_isClaimed": 1 is a number, not a boolean, and fails. The saved "_id" is not compared here, so
// the caller must pass the state that belongs to this task.
void Task::ApplyState(const Engine::Json& state, const std::string& file) {
  if (!state.is_object()) throw Engine::JsonError(file, "$", "expected a task state object");
  if (state.contains("_isClaimed")) {
    if (!state["_isClaimed"].is_boolean()) throw Engine::JsonError(file, "$._isClaimed", "expected true or false");
    _isClaimed = state["_isClaimed"].get<bool>();
  }
  if (state.contains("_completeCondition") && _completeCondition)
    Conditions::ConditionState::Apply(state["_completeCondition"], *_completeCondition, file);
}

void Task::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_id", _id);
  archive.Field("_taskText", _taskText);
  archive.Field("_isGuaranteed", _isGuaranteed);
  archive.Field("_isDependentOnPrevious", _isDependentOnPrevious);
  archive.Field("_appearanceCondition", _appearanceCondition);
  archive.Field("_completeCondition", _completeCondition);
  archive.Field("_goToBehaviour", _goToBehaviour);
  archive.Field("_reward", _reward);
  archive.Field("_isClaimed", _isClaimed);
  // The checks below apply to reading only, so an incomplete task can still be written. The
  // appearance condition and the go-to step are optional and are not checked.
  if (!archive.IsReading()) return;
  if (_id.empty()) archive.Fail("expected \"_id\" to name the task");
  if (!_completeCondition) archive.Fail("expected \"_completeCondition\" to be a condition");
  if (!_reward) archive.Fail("expected \"_reward\" to be an item reward");
}

}  // namespace Implementations::DailyTasks
