#pragma once

#include <string_view>

#include "Combat/Specifics/Projectiles/ProjectileMovementController.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// The straight mover of explosive shots, frame-driven: from the first pass at or past its end
/// position (or without velocity) it marks `ExplosionEffectAttribute` with where it stands,
/// each pass, and flies on until the explosion kills it or its range is flown. Its gravity
/// is always the engine's.
class ExplosiveProjectileMovementController
    : public Engine::Registered<ExplosiveProjectileMovementController, ProjectileMovementController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ExplosiveProjectileMovementController, Game";

 protected:
  Engine::Task<> UpdateCycle(std::uint64_t flight) override;
};

}  // namespace Implementations::Combat
