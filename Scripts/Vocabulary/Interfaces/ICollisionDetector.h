#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Implementations::Combat {

/// What a projectile's collision detector offers its listeners (damage, ricochet, arc
/// mover, impact effect): one event per hit found along the projectile's path, with the
/// physics query's hit record. Listeners subscribe when enabled and leave when disabled.
class ICollisionDetector {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ICollisionDetector, Game";
  using RegisteredBases = Engine::BasesOf<ICollisionDetector>;

  virtual ~ICollisionDetector() = default;

  virtual Engine::Event<const Engine::CastHit&>& OnCollisionDetected() = 0;
};

}  // namespace Implementations::Combat
