/*
 * Accumulates one source's damage and derives its average rate on demand.
 */
#include "DpsManager/Basics/DpsData.h"

#include <utility>

namespace Implementations::DpsManager {

DpsData::DpsData(std::string id, float damage, float activationTime)
    : _id(std::move(id)), _damage(damage), _activationTime(activationTime) {}

void DpsData::AddDamage(float damage) { _damage += damage; }

float DpsData::DamagePerSecond(float now) const {
  const float elapsed = now - _activationTime;
  // 40 damage with activation at 10 s gives 8 at now = 15.
  return elapsed > 0.0f ? _damage / elapsed : 0.0f;
}

}  // namespace Implementations::DpsManager
