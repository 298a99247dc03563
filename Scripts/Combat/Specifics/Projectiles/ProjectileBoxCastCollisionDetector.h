#pragma once

#include <memory>
#include <string_view>

#include "Combat/Specifics/Projectiles/ProjectileStepCollisionDetector.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Equipments {
class ScaleMultiplierAttribute;
}  // namespace Implementations::Equipments

namespace Implementations::Combat {

/// A step detector sweeping a box turned as the projectile, `_boxSize` times the
/// projectile's `ScaleMultiplierAttribute` (followed in flight); back to its authored size
/// when released.
class ProjectileBoxCastCollisionDetector
    : public Engine::Registered<ProjectileBoxCastCollisionDetector, ProjectileStepCollisionDetector> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ProjectileBoxCastCollisionDetector, Game";

  glm::vec3 BoxSize() const { return _boxSize; }
  void SetBoxSize(glm::vec3 size) { _boxSize = _baseBoxScale = size; }

  /// The step detector's fields and "_boxSize".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  int Cast(glm::vec3 start, glm::vec3 direction, float length, std::span<Engine::CastHit> hits) override;
  void Enabled(Projectile& projectile) override;
  void Disabled() override;

 private:
  void Rescale();

  glm::vec3 _boxSize{1.0f};
  glm::vec3 _baseBoxScale{1.0f};
  std::shared_ptr<Equipments::ScaleMultiplierAttribute> _scaleMultiplierAttribute;
  Engine::SubscriptionToken _scaleToken{};
};

}  // namespace Implementations::Combat
