/*
 * Inverts a single child and reports through the child's change event. Construct must run before
 * Initialize, which subscribes to the child, starts it and then makes the first check; the
 * subscription lasts until a one-shot Not is satisfied or the object is destroyed.
 */
#include "Conditions/Basics/NotCondition.h"

#include <stdexcept>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Conditions {

NotCondition::NotCondition() { SetRepeatable(true); }

NotCondition::NotCondition(std::shared_ptr<Condition> condition) : _condition(std::move(condition)) {
  SetRepeatable(true);
}

// The handler captures this, so it must not outlive the object.
NotCondition::~NotCondition() { Unsubscribe(); }

void NotCondition::Construct(Engine::Resolver& resolver) {
  if (_condition) Condition::Inject(resolver, *_condition);
  _constructed = true;
}

bool NotCondition::IsSatisfying() const { return Initialized() && _condition && !_condition->IsSatisfying(); }

void NotCondition::Initialize() {
  if (Initialized()) return;
  // Marked before the check below, so a call after the throw returns at once instead of throwing
  // again.
  MarkInitialized();
  if (!_constructed)
    throw std::logic_error("The condition was not constructed! " + (_condition ? _condition->ToString() : "null"));
  if (_condition) {
    _changed = _condition->OnChanged.Subscribe([this] {
      CheckSatisfying();
      OnChanged.Raise();
    });
    _condition->Initialize();
  }
  SetActive(!WasSatisfied());
  CheckSatisfying();
}

void NotCondition::Satisfy() {
  Condition::Satisfy();
  if (!IsRepeatable()) Unsubscribe();
}

void NotCondition::Unsubscribe() {
  if (_condition && _changed) _condition->OnChanged.Unsubscribe(_changed);
  _changed = {};
}

// The child is copied too, but neither the constructed mark nor the subscription is, so a copy
// needs its own injection and initialise.
std::shared_ptr<Condition> NotCondition::CopyInstance() const {
  auto copy = std::make_shared<NotCondition>(_condition ? _condition->CopyInstance() : nullptr);
  CopyFlagsTo(*copy);
  return copy;
}

void NotCondition::Serialize(Engine::JsonArchive& archive) {
  Condition::Serialize(archive);
  archive.RequiredField("_condition", _condition, "a condition");
}

}  // namespace Implementations::Conditions
