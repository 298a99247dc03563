/*
 * Raises the current value by one per won game. Injection and initialisation may come in either
 * order: both lead to `Subscribe`, which starts listening only when the events manager is known.
 */
#include "Conditions/Specifics/WinsCountCondition.h"

#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"

namespace Implementations::Conditions {

WinsCountCondition::~WinsCountCondition() { Unsubscribe(); }

void WinsCountCondition::Construct(Events::EventsManager& eventsManager) {
  _eventsManager = &eventsManager;
  if (Initialized()) Subscribe();
}

void WinsCountCondition::Initialize() {
  if (Initialized()) return;
  Condition::Initialize();
  Subscribe();
}

void WinsCountCondition::Subscribe() {
  // A held `_won` blocks a second subscription, which would count each win twice; an inactive or
  // already satisfied condition does not listen.
  if (!_eventsManager || _won || !IsActive() || IsSatisfying()) return;
  _won = _eventsManager->SubscribeWithoutArgument<Events::GameWonEvent>([this] { SetCurrentValue(GetCurrentValue() + 1); });
}

void WinsCountCondition::Unsubscribe() {
  if (_eventsManager && _won) _eventsManager->Unsubscribe<Events::GameWonEvent>(_won);
  _won = {};
}

std::shared_ptr<Condition> WinsCountCondition::CopyInstance() const {
  auto copy = std::make_shared<WinsCountCondition>();
  CopyFlagsTo(*copy);
  CopyTargetTo(*copy);
  return copy;
}

}  // namespace Implementations::Conditions
