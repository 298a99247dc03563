/*
 * Resolves collider handles from physics queries through the current physics system, answering
 * null or false when there is none.
 */
#include "Combat/Specifics/Providers/Detail/HitReceivers.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"

namespace Implementations::Combat::Detail {

IDamageReceiver* ReceiverOf(Engine::ColliderHandle collider) {
  Engine::PhysicsSystem* physics = Engine::PhysicsSystem::Current();
  if (physics == nullptr) return nullptr;
  const Engine::Collider* component = physics->ColliderOf(collider).Get();
  return component ? component->GetGameObject().GetComponent<IDamageReceiver>() : nullptr;
}

bool IsTriggerHit(Engine::ColliderHandle collider) {
  // Validity is tested before the trigger flag, so a stale handle is never queried and counts as
  // not a trigger.
  Engine::PhysicsSystem* physics = Engine::PhysicsSystem::Current();
  return physics != nullptr && physics->World().IsValid(collider) && physics->World().IsTrigger(collider);
}

}  // namespace Implementations::Combat::Detail
