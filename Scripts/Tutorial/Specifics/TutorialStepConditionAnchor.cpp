/*
 * Listens to one condition and completes the step when it reports. Activate either finishes at
 * once from a condition already met, or subscribes and then initialises it. The handler drops its
 * own subscription; unregistering or destruction drops one that never fired.
 */
#include "Tutorial/Specifics/TutorialStepConditionAnchor.h"

#include "Tutorial/Basics/TutorialManager.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Tutorial {

TutorialStepConditionAnchor::~TutorialStepConditionAnchor() {
  if (_condition && _satisfied) _condition->OnSatisfied.Unsubscribe(_satisfied);
}

void TutorialStepConditionAnchor::Construct(Engine::Resolver& resolver) {
  if (_condition) Conditions::Condition::Inject(resolver, *_condition);
}

void TutorialStepConditionAnchor::Activate() {
  TutorialStepAnchor::Activate();
  if (!_condition) return;
  // Met while the anchor was away (disabled): it will not report again.
  if (_condition->Initialized() && _condition->WasSatisfied()) {
    Complete();
    return;
  }
  if (!_satisfied)
    _satisfied = _condition->OnSatisfied.Subscribe([this](Conditions::Condition&) {
      _condition->OnSatisfied.Unsubscribe(_satisfied);
      // An empty token lets a later Activate subscribe again.
      _satisfied = {};
      Complete();
    });
  // Comes after the subscription because a condition that already holds can report inside this
  // call, and that report would otherwise be missed.
  _condition->Initialize();
}

void TutorialStepConditionAnchor::OnUnregistering() {
  if (_condition && _satisfied) _condition->OnSatisfied.Unsubscribe(_satisfied);
  _satisfied = {};
}

void TutorialStepConditionAnchor::Serialize(Engine::JsonArchive& archive) {
  TutorialStepAnchor::Serialize(archive);
  archive.RequiredField("_condition", _condition, "a condition");
}

}  // namespace Implementations::Tutorial
