/*
 * Runs a quest in two stages, activation and completion, each driven by a list of pending
 * conditions. `Watch` subscribes to a stage's conditions and starts them, `HandleSatisfied`
 * removes each one as it reports, and the last removal finishes the stage; finishing activation
 * starts completion. The pending lists shrink as conditions are met, while the attributes keep
 * every condition, so saving reads the attributes. A restored quest needs `ApplyState`, then
 * `Construct`, then `Initialize`: `Construct` fills the lists and `Initialize` picks the stage
 * from the restored flags.
 */
#include "Quests/Basics/Quest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Conditions/Basics/ConditionState.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonError.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Quests/Basics/QuestData.h"
#include "Quests/Specifics/Attributes/ActivateConditionAttribute.h"
#include "Quests/Specifics/Attributes/CompleteConditionAttribute.h"

namespace Implementations::Quests {
namespace {

using Conditions::Condition;
using Fundamentals::StaticsTag;

constexpr const char* kStateType = "Implementations.Quests.QuestState, Game";
constexpr const char* kStatesListType =
    "System.Collections.Generic.List`1[[Implementations.Conditions.ConditionState, Game]], System.Private.CoreLib";

// Attributes holding no condition are skipped, so positions count real conditions only. Saving and
// restoring both use this list, which keeps their positions in step.
template <class Attribute>
std::vector<std::shared_ptr<Condition>> ConditionsOf(const Quest& quest) {
  std::vector<std::shared_ptr<Condition>> conditions;
  for (const auto& attribute : quest.GetAttributes<StaticsTag, Attribute>())
    if (attribute->Value()) conditions.push_back(attribute->Value());
  return conditions;
}

Engine::Json CaptureAll(const std::vector<std::shared_ptr<Condition>>& conditions) {
  Engine::Json values = Engine::Json::array();
  for (const auto& condition : conditions) values.push_back(Conditions::ConditionState::Capture(*condition));
  return {{"$type", kStatesListType}, {"$values", std::move(values)}};
}

// Accepts the list wrapped in an object under `$values`, as `CaptureAll` writes it, or as a bare
// array. Pairing stops at the shorter side: with three conditions and two saved states, the third
// condition keeps the state it was built with; surplus states are ignored.
void ApplyAll(const Engine::Json& state, const char* member, const std::vector<std::shared_ptr<Condition>>& conditions,
              const std::string& file) {
  if (!state.contains(member)) return;
  const Engine::Json& list = state[member];
  const Engine::Json* values = list.is_object() && list.contains("$values") ? &list["$values"] : &list;
  if (!values->is_array()) throw Engine::JsonError(file, std::string("$.") + member, "expected a list of condition states");
  for (std::size_t i = 0; i < conditions.size() && i < values->size(); ++i)
    Conditions::ConditionState::Apply((*values)[i], *conditions[i], file);
}

bool ReadFlag(const Engine::Json& state, const char* member, const std::string& file) {
  // An absent flag means the stage has not been passed; only a present value of another type is an
  // error.
  if (!state.contains(member)) return false;
  if (!state[member].is_boolean()) throw Engine::JsonError(file, std::string("$.") + member, "expected true or false");
  return state[member].get<bool>();
}

}  // namespace

Quest::Quest(const QuestData& data) {
  if (const auto id = data.GetAttribute<StaticsTag, Fundamentals::IdAttribute>())
    AddAttribute<StaticsTag, Fundamentals::IdAttribute>(nullptr, std::static_pointer_cast<Fundamentals::IdAttribute>(id->CopyInstance()));
  for (const auto& attribute : data.GetAttributes<StaticsTag, ActivateConditionAttribute>())
    ConditionAttribute::AppendTo(*this, std::static_pointer_cast<ConditionAttribute>(attribute->CopyInstance()));
  for (const auto& attribute : data.GetAttributes<StaticsTag, CompleteConditionAttribute>())
    ConditionAttribute::AppendTo(*this, std::static_pointer_cast<ConditionAttribute>(attribute->CopyInstance()));
}

Quest::~Quest() {
  // The subscribed lambdas capture `this`, and a condition is shared and may outlive the quest, so
  // a subscription left behind would call into a destroyed object.
  for (auto& watch : _conditionsToActivate) Unwatch(watch);
  for (auto& watch : _conditionsToComplete) Unwatch(watch);
}

std::string Quest::Id() const {
  const auto id = GetAttribute<StaticsTag, Fundamentals::IdAttribute>();
  return id ? id->Value() : std::string();
}

std::vector<std::shared_ptr<Condition>> Quest::ActivateConditions() const {
  return ConditionsOf<ActivateConditionAttribute>(*this);
}

std::vector<std::shared_ptr<Condition>> Quest::CompleteConditions() const {
  return ConditionsOf<CompleteConditionAttribute>(*this);
}

void Quest::Construct(Engine::Resolver& resolver) {
  _conditionsToActivate.clear();
  _conditionsToComplete.clear();
  for (const auto& condition : ActivateConditions()) {
    Condition::Inject(resolver, *condition);
    _conditionsToActivate.push_back({condition, {}, {}});
  }
  for (const auto& condition : CompleteConditions()) {
    Condition::Inject(resolver, *condition);
    _conditionsToComplete.push_back({condition, {}, {}});
  }
  _constructed = true;
}

void Quest::Initialize() {
  // A quest restored as completed subscribes to nothing and raises nothing, so its completion is
  // not announced a second time after a restart.
  if (_isCompleted) return;
  if (!_isActivated) StartActivation();
  else StartCompletion();
}

void Quest::StartActivation() {
  if (!Watch(_conditionsToActivate, true)) FinishActivation();
}

void Quest::StartCompletion() {
  if (!Watch(_conditionsToComplete, false)) FinishCompletion();
}

bool Quest::Watch(std::vector<struct Watch>& pending, bool activation) {
  if (pending.empty()) return true;  // nothing to report: the stage is never passed
  // Conditions satisfied before a restart no longer report: they are met already.
  std::erase_if(pending, [](const struct Watch& watch) { return watch.condition->WasSatisfied(); });
  if (pending.empty()) return false;
  const std::vector<std::shared_ptr<Condition>> snapshot = [&] {
    std::vector<std::shared_ptr<Condition>> list;
    for (const auto& watch : pending) list.push_back(watch.condition);
    return list;
  }();
  // Every subscription is made before the first condition starts, so one that reports during its
  // own `Initialize` is still heard.
  for (auto& watch : pending) {
    watch.satisfied = watch.condition->OnSatisfied.Subscribe(
        [this, activation](Condition& condition) { HandleSatisfied(condition, activation); });
    watch.changed = watch.condition->OnChanged.Subscribe([this] { OnProgressChanged.Raise(*this); });
  }
  // Walks the copy because a report from inside `Initialize` makes `HandleSatisfied` erase from
  // `pending`. With A and B pending, A reporting at once leaves B in the list and the stage open;
  // if B then does the same, the stage finishes inside this loop, and the true returned below
  // keeps the caller from finishing it again.
  for (const auto& condition : snapshot) condition->Initialize();
  return true;
}

void Quest::HandleSatisfied(Condition& condition, bool activation) {
  std::vector<struct Watch>& pending = activation ? _conditionsToActivate : _conditionsToComplete;
  const auto found = std::find_if(pending.begin(), pending.end(),
                                  [&](const struct Watch& watch) { return watch.condition.get() == &condition; });
  // A condition that is no longer pending has been counted already, so a repeated report changes
  // nothing.
  if (found == pending.end()) return;
  const std::shared_ptr<Condition> keep = found->condition;  // the handler runs inside its event
  // Must precede the erase, since the entry holds the tokens needed to unsubscribe.
  Unwatch(*found);
  pending.erase(found);
  OnProgressChanged.Raise(*this);
  if (!pending.empty()) return;
  if (activation) FinishActivation();
  else FinishCompletion();
}

void Quest::FinishActivation() {
  // The completion stage is started before `OnActivated` is raised, so listeners do not have to
  // start it.
  StartCompletion();
  _isActivated = true;
  OnActivated.Raise(*this);
}

void Quest::FinishCompletion() {
  if (_isCompleted) return;
  // Set before the event, so a listener that captures the state already sees the quest as
  // completed.
  _isCompleted = true;
  OnCompleted.Raise(*this);
}

// An entry whose stage never started still has its default tokens and is left as it is; resetting
// used tokens makes a second call do nothing.
void Quest::Unwatch(struct Watch& watch) {
  if (!watch.condition) return;
  if (watch.satisfied) watch.condition->OnSatisfied.Unsubscribe(watch.satisfied);
  if (watch.changed) watch.condition->OnChanged.Unsubscribe(watch.changed);
  watch.satisfied = {};
  watch.changed = {};
}

// Reads the attributes, not the pending lists: once the first of two conditions is met, the second
// would move to position 0 in the pending list, and its state would be restored into the first.
Engine::Json Quest::CaptureState() const {
  return {{"$type", kStateType},
          {"_isActivated", _isActivated},
          {"_isCompleted", _isCompleted},
          {"_activateConditions", CaptureAll(ActivateConditions())},
          {"_completeConditions", CaptureAll(CompleteConditions())}};
}

// The `$type` member is not checked. A throw can leave the quest partly restored, so the object
// should then be discarded, as `QuestsManager` does by rebuilding every quest.
void Quest::ApplyState(const Engine::Json& state, const std::string& file) {
  if (!state.is_object()) throw Engine::JsonError(file, "$", "expected a quest state object");
  _isActivated = ReadFlag(state, "_isActivated", file);
  _isCompleted = ReadFlag(state, "_isCompleted", file);
  ApplyAll(state, "_activateConditions", ActivateConditions(), file);
  ApplyAll(state, "_completeConditions", CompleteConditions(), file);
}

}  // namespace Implementations::Quests
