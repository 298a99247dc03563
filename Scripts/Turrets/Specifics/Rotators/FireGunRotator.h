#pragma once

#include <string_view>

#include "Turrets/Specifics/Rotators/TurretRotator.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Turrets {

/// The fire gun's rotator: it aims at the target moved along the world x axis by the
/// turret's `VariablesTag` `OffsetAttribute`, which the fire gun's shoot handler swings.
class FireGunRotator : public Engine::Registered<FireGunRotator, TurretRotator> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.FireGunRotator, Game";

 protected:
  glm::vec3 AimPoint(const Combat::ICombatTarget& target) const override;
};

}  // namespace Implementations::Turrets
