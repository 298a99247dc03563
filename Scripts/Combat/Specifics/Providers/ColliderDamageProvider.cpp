/*
 * Turns the trigger-enter events of this object's collider into hits with multiplier 1. The
 * subscription lasts from enable to disable, and its collider handle also tells the handler which
 * side of a contact is its own.
 */
#include "Combat/Specifics/Providers/ColliderDamageProvider.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Combat {

void ColliderDamageProvider::OnEnable() {
  Engine::Collider* trigger = GetGameObject().GetComponent<Engine::Collider>();
  if (trigger == nullptr) return;
  _subscribedTo = Engine::ComponentHandle<Engine::Collider>(trigger);
  _enterToken = trigger->OnTriggerEnter.Subscribe([this](const Engine::TriggerContact& contact) { HandleTriggerEnter(contact); });
}

void ColliderDamageProvider::OnDisable() {
  if (Engine::Collider* trigger = _subscribedTo.Get()) trigger->OnTriggerEnter.Unsubscribe(_enterToken);
  _subscribedTo = {};
  _enterToken = {};
}

void ColliderDamageProvider::HandleTriggerEnter(const Engine::TriggerContact& contact) {
  // Both colliders hear the event: the other one is whichever is not this object's.
  Engine::Collider* other = contact.other.Get();
  if (other == _subscribedTo.Get()) other = contact.trigger.Get();
  if (other == nullptr || other == _subscribedTo.Get()) return;
  const int layer = other->GetGameObject().Layer();
  // The range check comes first because shifting a 32-bit value by a negative count or by 32 and
  // more is undefined. Layer 3 gives 1 << 3 = 8, so mask 10 accepts it and mask 7 does not; mask 0
  // hits nothing.
  if (layer < 0 || layer > 31 || (_damagablesMask & (1u << layer)) == 0) return;
  if (auto* receiver = other->GetGameObject().GetComponent<IDamageReceiver>()) TryProvideDamage(*receiver, 1.0f);
}

void ColliderDamageProvider::Serialize(Engine::JsonArchive& archive) {
  AbstractDamageProvider::Serialize(archive);
  archive.Field("_damagablesMask", _damagablesMask);
}

}  // namespace Implementations::Combat
