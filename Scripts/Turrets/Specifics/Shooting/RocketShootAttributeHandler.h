#pragma once

#include <string_view>

#include "Combat/Specifics/Controllers/CombatTargetController.h"
#include "Engine/Core/Registered.h"
#include "Turrets/Specifics/Shooting/TurretShootAttributeHandler.h"

namespace Implementations::Turrets {

/// Rockets: `AmountAttribute` rockets a volley from the muzzle pose taken at its start,
/// each at the target's centre (the last one seen once the target is gone), given the
/// unit's target and `ExplosionRadiusAttribute`; the barrel kicks back, the delay between
/// shots passes and the target controller searches again before the next rocket.
///
/// Content: "_combatTargetController", "_gunTransform", "_shotEffectDuration" (seconds)
/// and "_shotEffectOffset" (the barrel's local z during the kick).
class RocketShootAttributeHandler
    : public Engine::Registered<RocketShootAttributeHandler, TurretShootAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.RocketShootAttributeHandler, Game";

  void SetTargetController(Combat::CombatTargetController* controller) {
    _combatTargetController = Engine::ComponentHandle<Combat::CombatTargetController>(controller);
  }
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Engine::Task<> Shoot() override;

 private:
  Engine::ComponentHandle<Combat::CombatTargetController> _combatTargetController;
  Engine::ComponentHandle<Engine::Transform> _gunTransform;
  float _shotEffectDuration = 0.2f;
  float _shotEffectOffset = -0.2f;
};

}  // namespace Implementations::Turrets
