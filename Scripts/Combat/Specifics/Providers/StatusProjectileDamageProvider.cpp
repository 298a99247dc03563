/*
 * Feeds collision reports from the detector on the same object into the base class's damage
 * delivery. The subscription lasts from enable to disable, and each report goes through one filter
 * before TryProvideDamage is called.
 */
#include "Combat/Specifics/Providers/StatusProjectileDamageProvider.h"

#include "Combat/Specifics/Providers/Detail/HitReceivers.h"
#include "Engine/Scene/GameObject.h"
#include "Vocabulary/Interfaces/ICollisionDetector.h"

namespace Implementations::Combat {

void StatusProjectileDamageProvider::OnEnable() {
  _allCollisionDetector = GetGameObject().GetComponent<ICollisionDetector>();
  if (_allCollisionDetector != nullptr)
    _hitToken = _allCollisionDetector->OnCollisionDetected().Subscribe(
        [this](const Engine::CastHit& hit) { HandleAllCollisionDetection(hit); });
}

void StatusProjectileDamageProvider::OnDisable() {
  // The handler captures this, so it must be removed before the detector pointer and token are
  // cleared.
  if (_allCollisionDetector != nullptr) _allCollisionDetector->OnCollisionDetected().Unsubscribe(_hitToken);
  _allCollisionDetector = nullptr;
  _hitToken = {};
}

void StatusProjectileDamageProvider::HandleAllCollisionDetection(const Engine::CastHit& hit) {
  if (Detail::IsTriggerHit(hit.collider)) return;
  if (IDamageReceiver* receiver = Detail::ReceiverOf(hit.collider)) TryProvideDamage(*receiver, 1.0f);
}

}  // namespace Implementations::Combat
