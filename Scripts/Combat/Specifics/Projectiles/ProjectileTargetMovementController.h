#pragma once

#include <string_view>

#include "Combat/Specifics/Projectiles/ProjectileMovementController.h"

namespace Implementations::Combat {

/// Flies the projectile straight at its end position on fixed steps and reports its arrival
/// once, with `TargetReachedAttribute` at where it stands, when it reaches or passes the end
/// or has covered the start-to-end distance. A projectile killed on the way reports nothing.
class ProjectileTargetMovementController : public ProjectileMovementController {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ProjectileTargetMovementController, Game";
  using RegisteredBases = Engine::BasesOf<ProjectileTargetMovementController, ProjectileMovementController>;

 protected:
  Engine::Task<> UpdateCycle(std::uint64_t flight) override;
};

}  // namespace Implementations::Combat
