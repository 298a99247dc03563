/*
 * Works out hit and explosion damage from plain numbers, without touching any attribute.
 */
#include "Combat/Basics/DamageFormula.h"

#include <cmath>

namespace Implementations::Combat {

float ReceivedDamage(const DamageInputs& inputs) {
  if (inputs.immortal) return 0.0f;
  if (inputs.instantKill && !inputs.immuneInstantKill) return inputs.health + 1.0f;
  return inputs.incomingMultiplier * inputs.hitDamage;
}

float ExplosionDamage(float damage, float percent) {
  const float part = percent / 100.0f;
  // A damage of 25 at 50 percent is 12.5, which becomes 12 by default.
  return std::nearbyint(damage * part);
}

}  // namespace Implementations::Combat
