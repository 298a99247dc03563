/*
 * Refuses a second hit on a receiver by remembering receiver addresses until disable, so
 * re-enabling starts with an empty list.
 */
#include "Combat/Specifics/Providers/DisposableProjectileDamageProvider.h"

#include <algorithm>

namespace Implementations::Combat {

bool DisposableProjectileDamageProvider::TryProvideDamage(IDamageReceiver& receiver, float damageMultiplier) {
  if (std::find(_damageReceivers.begin(), _damageReceivers.end(), &receiver) != _damageReceivers.end()) return false;
  // Recorded before delivery, so the receiver counts as hit whatever the base returns.
  _damageReceivers.push_back(&receiver);
  return ProjectileDamageProvider::TryProvideDamage(receiver, damageMultiplier);
}

void DisposableProjectileDamageProvider::OnDisable() {
  ProjectileDamageProvider::OnDisable();
  _damageReceivers.clear();
}

}  // namespace Implementations::Combat
