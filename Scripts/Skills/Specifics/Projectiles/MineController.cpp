/*
 * Starts one cancellable wait at landing and requests the explosion when it ends.
 */
#include "Skills/Specifics/Projectiles/MineController.h"

#include "Combat/Specifics/Projectile.h"
#include "Engine/Tasks/Waits.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::Skills {

void MineController::Activate() {
  const auto delay =
      OwnProjectile()->GetAttribute<Equipments::CharacteristicsTag, Equipments::ExplosionDelayAttribute>();
  // Without the attribute the delay is 0. The token ties the wait to this landing, so a reused
  // mine is not exploded by an old timer.
  ExplodeLater(delay ? delay->Value() : 0.0f, LandingToken()).Forget();
}

Engine::Task<> MineController::ExplodeLater(float delaySeconds, Engine::CancellationToken token) {
  co_await Engine::Delay(delaySeconds, token);
  if (!token.IsCancellationRequested()) AddExplosionAttribute();
}

}  // namespace Implementations::Skills
