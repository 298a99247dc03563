/*
 * Connects a damage receiver to a `StatusesController`, so that the status ids carried by a
 * reported hit are applied one after another. `OnEnable` starts a one-frame wait and only then
 * subscribes, so `SetLink` has to run before that wait ends; `OnDisable` ends the subscription.
 */
#include "Status/Specifics/StatusesDamageReceiver.h"

#include <string>
#include <vector>

#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Specifics/GameEvents.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Status {

void StatusesDamageReceiver::Construct(std::vector<std::shared_ptr<Events::EventsManager>> eventsManager) {
  // The last bus in the list is the one used; after an empty list statuses are still applied,
  // without an event.
  if (!eventsManager.empty()) _eventsManager = eventsManager.back();
}

void StatusesDamageReceiver::SetLink(Combat::IDamageReceiver* damageReceiver) {
  _damageReceiver = damageReceiver;
  auto* component = dynamic_cast<Engine::Component*>(damageReceiver);
  _damageReceiverComponent = Engine::ComponentHandle<Engine::Component>(component);
  _isComponent = component != nullptr;
}

Combat::IDamageReceiver* StatusesDamageReceiver::GetDamageReceiver() const {
  if (_damageReceiver == nullptr) return nullptr;
  // A raw pointer can't tell that its object is gone, so a component receiver counts only while
  // its weak handle is valid. A receiver of another kind has no handle and is returned as linked.
  return !_isComponent || _damageReceiverComponent.IsValid() ? _damageReceiver : nullptr;
}

void StatusesDamageReceiver::OnEnable() { SubscribeNextFrame().Forget(); }

Engine::Task<> StatusesDamageReceiver::SubscribeNextFrame() {
  co_await Engine::NextFrame(Engine::FramePhase::Initialization, DisableCancellationToken());
  Combat::IDamageReceiver* receiver = GetDamageReceiver();
  if (receiver == nullptr) co_return;
  // Drops an earlier subscription first, so that a receiver already listened to does not report
  // the same hit twice.
  Unsubscribe();
  _subscribedTo = receiver;
  _token = receiver->OnDamageReceived().Subscribe(
      [this](const std::shared_ptr<Combat::AttackData>& attackData) { OnDamageReceivedHandler(attackData); },
      Liveness());
}

void StatusesDamageReceiver::OnDisable() { Unsubscribe(); }

void StatusesDamageReceiver::Unsubscribe() {
  // Only a receiver that is still the linked, live one is told.
  if (_subscribedTo != nullptr && _subscribedTo == GetDamageReceiver()) _subscribedTo->OnDamageReceived().Unsubscribe(_token);
  _subscribedTo = nullptr;
  _token = {};
}

void StatusesDamageReceiver::OnDamageReceivedHandler(const std::shared_ptr<Combat::AttackData>& attackData) {
  if (!attackData) return;
  const auto imposed = attackData->GetAttribute<Gameplay::StatusesTag, ImposedStatusesAttribute>();
  if (!imposed) return;
  const std::vector<std::string> ids = imposed->Value();  // applying may change the hit's list
  const auto source = attackData->GetAttribute<Fundamentals::DynamicsTag, DpsManager::DamageSourceAttribute>();
  // Ids are applied in list order, and an immunity started by one already counts for the next: if
  // the first id's group blocks the second, the second is neither applied nor announced.
  for (const std::string& id : ids) {
    StatusesController* statuses = _statusesController.Get();
    if (statuses == nullptr) return;
    // Read before applying, because the call can start a temporary immunity that covers this same
    // id; a check made afterwards would then hold back the event for a status just applied.
    const bool immune = statuses->IsImmuneToStatus(id);
    statuses->ApplyStatus(id, attackData.get());
    if (_eventsManager && !immune)
      _eventsManager->Fire(Events::StatusAppliedEvent{id, GetGameObject().Name(), source ? source->Value() : ""});
  }
}

void StatusesDamageReceiver::Serialize(Engine::JsonArchive& archive) { archive.Field("_statusesController", _statusesController); }

}  // namespace Implementations::Status
