/*
 * Runs one condition at a time and turns its outcome into a single callback, either during Start
 * or later from the condition's event. The stored condition and token together describe the
 * pending wait.
 */
#include "MenuTutorial/Basics/ConditionStart.h"

#include "Conditions/Basics/Condition.h"

namespace Implementations::MenuTutorial {

void ConditionStart::Start(Engine::Resolver& resolver, std::shared_ptr<Conditions::Condition> condition,
                           std::function<void(bool atOnce)> onMet) {
  // Must precede the assignment below, because Stop unsubscribes through the old `_condition`.
  // With a null condition the earlier wait is still dropped and `onMet` never runs.
  Stop();
  if (!condition) return;
  _condition = std::move(condition);
  Conditions::Condition::Inject(resolver, *_condition);
  _condition->Initialize();
  if (_condition->WasSatisfied() || _condition->IsSatisfying()) {
    onMet(true);
    return;
  }
  _satisfied = _condition->OnSatisfied.Subscribe([this, onMet = std::move(onMet)](Conditions::Condition&) {
    const auto met = onMet;  // the handler is dropped with its subscription
    Stop();
    met(false);
  });
}

void ConditionStart::Stop() {
  if (_condition && _satisfied) _condition->OnSatisfied.Unsubscribe(_satisfied);
  _satisfied = {};
}

}  // namespace Implementations::MenuTutorial
