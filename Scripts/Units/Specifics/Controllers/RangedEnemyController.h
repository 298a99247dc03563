#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Units/Specifics/Controllers/AbstractEnemyController.h"

namespace Implementations::AI {

/// A ranged enemy: chases its combat target until it is within the device's attack
/// distance A (not scaled by the contact range) with a clear line from its shoot point,
/// then idles, turns and shoots when it faces the target. It has no death state: the
/// death handling releases it.
///
/// | From | To | Condition (tested in this order) |
/// |---|---|---|
/// | Idle | Chasing | target, and (not within A or the line blocked) |
/// | Idle | Shooting | target, facing it within tolerance 10, device neither shooting nor reloading |
/// | Chasing | Idle | no target, or (within A and a clear line), or completed |
/// | Shooting | Idle | completed |
///
/// The shoot point is the transform of the device's `ParametersTag` `SpawnPointAttribute`
/// (the unit's own transform when the device has none).
/// Content: besides the base's, "_shootDelay" (seconds before the first shot of each
/// visit, default 0.5) and "_obstaclesMask" (the layers that block the line).
class RangedEnemyController : public Engine::Registered<RangedEnemyController, AbstractEnemyController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.RangedEnemyController, Game";

  void SetObstaclesMask(Engine::LayerMask mask) { _obstaclesMask = mask; }
  void SetShootDelay(float seconds) { _shootDelay = seconds; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void OnDeviceKnown() override;
  void SetupStateMachine() override;

 private:
  float _shootDelay = 0.5f;  ///< seconds
  Engine::LayerMask _obstaclesMask = 0;
  Engine::ComponentHandle<Engine::Transform> _shootPoint;
};

}  // namespace Implementations::AI
