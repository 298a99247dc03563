#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Units/Specifics/Components/Unit.h"

namespace Engine {
class Transform;
}
namespace Implementations::Combat {
class CombatTargetAttribute;
class PlayerTransformAttribute;
}  // namespace Implementations::Combat

namespace Implementations::Turrets {

/// Makes a turret fire: each frame of an active run, a turret with a target asks for a
/// reload (`RefreshEffectAttribute`) while it carries `ReloadRequiredAttribute`, and adds
/// `ShootEffectAttribute` when the target's edge (distance minus radius) is within the
/// turret's `AttackDistanceAttribute` of the player (not of the turret), the head faces
/// the target and no shoot or reload marker is present. The shoot handler takes the
/// marker away after its volley, so the marker paces the fire.
///
/// Content: "_turret" (the unit) and "_turretRotatingPart" (the head tested for facing).
class TurretCombatController : public Engine::Registered<TurretCombatController, Engine::Component>,
                               public Engine::Injectable<TurretCombatController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.TurretCombatController, Game";

  /// Smallest horizontal dot of head forward and target direction that counts as facing.
  static constexpr float kFacingDot = 0.84f;

  void Construct(Gameplay::GameplayManager& gameplayManager) { _gameplayManager = &gameplayManager; }
  void Set(Units::Unit* turret, Engine::Transform* rotatingPart);

  /// True when the head's forward and the direction from the unit to the target, each
  /// normalised in 3D and then flattened, have a dot product above `kFacingDot`.
  static bool IsFacing(glm::vec3 unitPosition, glm::vec3 targetPosition, glm::vec3 headForward);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> CacheAttributes(Engine::CancellationToken token);

  Engine::ComponentHandle<Units::Unit> _turret;
  Engine::ComponentHandle<Engine::Transform> _turretRotatingPart;
  std::shared_ptr<Combat::CombatTargetAttribute> _combatTargetAttribute;
  std::shared_ptr<Combat::PlayerTransformAttribute> _playerTransformAttribute;
  Gameplay::GameplayManager* _gameplayManager = nullptr;
  bool _cached = false;
};

}  // namespace Implementations::Turrets
