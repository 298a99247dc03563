#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Units/Specifics/Components/Unit.h"

namespace Engine {
class Transform;
}
namespace Implementations::Combat {
class CombatTargetAttribute;
class ICombatTarget;
}  // namespace Implementations::Combat

namespace Implementations::Turrets {

/// Turns a turret's head towards its current target every frame, by at most
/// `_rotationSpeed` degrees a second of scaled time, looking along the full 3D direction
/// (so it pitches too); it snaps when within the tolerance. It runs whether or not a run
/// is active, and holds still while `SetCanRotate(false)` or without a target.
///
/// Content: "_turret" (the unit), "_transform" (the head), "_rotationSpeed" (degrees per second).
class TurretRotator : public Engine::Registered<TurretRotator, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.TurretRotator, Game";

  void Set(Units::Unit* turret, Engine::Transform* head, float rotationSpeedDegrees);
  void SetCanRotate(bool canRotate) { _canRotate = canRotate; }
  bool CanRotate() const { return _canRotate; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// One turning step.
  virtual void Rotate();
  /// Where the head looks for `target`.
  virtual glm::vec3 AimPoint(const Combat::ICombatTarget& target) const;
  /// Runs once the target attribute is cached, a frame after enabling.
  virtual void OnCached() {}

  Units::Unit* TurretUnit() const { return _turret.Get(); }
  const std::shared_ptr<Combat::CombatTargetAttribute>& TargetAttribute() const { return _combatTargetAttribute; }

 private:
  Engine::Task<> Cache(Engine::CancellationToken token);

  Engine::ComponentHandle<Units::Unit> _turret;
  Engine::ComponentHandle<Engine::Transform> _transform;
  float _rotationSpeed = 100.0f;
  std::shared_ptr<Combat::CombatTargetAttribute> _combatTargetAttribute;
  bool _canRotate = true;
};

}  // namespace Implementations::Turrets
