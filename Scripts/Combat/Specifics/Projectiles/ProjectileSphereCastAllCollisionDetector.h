/*
 * Provides a registered component that overrides just the cast of its step detector base and
 * leaves the rest to it; hits go into a span whose storage belongs to the caller.
 */
#pragma once

#include <string_view>

#include "Combat/Specifics/Projectiles/ProjectileStepCollisionDetector.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// A step detector sweeping a sphere of the bullet radius.
class ProjectileSphereCastAllCollisionDetector
    : public Engine::Registered<ProjectileSphereCastAllCollisionDetector, ProjectileStepCollisionDetector> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ProjectileSphereCastAllCollisionDetector, Game";

 protected:
  int Cast(glm::vec3 start, glm::vec3 direction, float length, std::span<Engine::CastHit> hits) override;
};

}  // namespace Implementations::Combat
