/*
 * Runs a list of child conditions as one. Children report through events, which lead to a check of
 * the whole; the subscriptions are recorded so they can be undone after a one-shot success or on
 * destruction.
 */
#include "Conditions/Basics/CompositeCondition.h"

#include <string>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Conditions {

// The handlers capture this object, and shared children may outlive it, so they must be detached
// here.
CompositeCondition::~CompositeCondition() { Unsubscribe(); }

void CompositeCondition::Construct(Engine::Resolver& resolver) {
  for (const auto& child : _conditions)
    if (child) Condition::Inject(resolver, *child);
}

void CompositeCondition::Initialize() {
  if (Initialized()) return;
  Condition::Initialize();
  for (const auto& child : _conditions) {
    if (!child) continue;
    Subscription subscription{child.get()};
    subscription.satisfied = child->OnSatisfied.Subscribe([this](Condition&) { CheckSatisfying(); });
    subscription.changed = child->OnChanged.Subscribe([this] { OnChanged.Raise(); });
    // Recorded before the child is initialised, because a child that already holds reports inside
    // that call. This may satisfy the composite and make it unsubscribe, which has to cover this
    // child too.
    _subscriptions.push_back(subscription);
    child->Initialize();
  }
  CheckSatisfying();
}

void CompositeCondition::SetActive(bool value) {
  Condition::SetActive(value);
  for (const auto& child : _conditions)
    if (child) child->SetActive(value);
}

void CompositeCondition::Satisfy() {
  Condition::Satisfy();
  if (!IsRepeatable()) Unsubscribe();
}

void CompositeCondition::Unsubscribe() {
  for (const Subscription& subscription : _subscriptions) {
    subscription.child->OnSatisfied.Unsubscribe(subscription.satisfied);
    subscription.child->OnChanged.Unsubscribe(subscription.changed);
  }
  _subscriptions.clear();
}

void CompositeCondition::CopyTo(CompositeCondition& copy) const {
  CopyFlagsTo(copy);
  copy._conditions.clear();
  // Null entries are kept, so positions in the copy match the source.
  for (const auto& child : _conditions) copy._conditions.push_back(child ? child->CopyInstance() : nullptr);
}

void CompositeCondition::Serialize(Engine::JsonArchive& archive) {
  Condition::Serialize(archive);
  archive.Field("_conditions", _conditions);
  if (!archive.IsReading()) return;
  for (const auto& child : _conditions)
    if (!child) archive.Fail("expected every entry of \"_conditions\" to be a condition, found null");
}

}  // namespace Implementations::Conditions
