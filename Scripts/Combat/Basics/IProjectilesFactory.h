#pragma once

#include <memory>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"

namespace Implementations::Fundamentals {
class IAttributable;
}  // namespace Implementations::Fundamentals

namespace Implementations::Combat {

class Projectile;

/// What fires projectiles needs of the projectiles factory: a pooled projectile of a
/// contract, placed at `startPosition` with `startRotation`, dressed from
/// `deviceAttributable` (the device that fires, or any attribute container) and aimed
/// at `targetPosition`; `canShootDown` lets the end lie below the start. The device
/// is read before the call first waits, so it needs to live only that long. The task
/// completes, one frame later, with the projectile.
class IProjectilesFactory {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.IProjectilesFactory, Game";
  using RegisteredBases = Engine::BasesOf<IProjectilesFactory>;

  using Contract = ::Services::Assets::ReferenceInstantiateContract<Projectile>;
  using ProjectileHandle = Engine::ComponentHandle<Projectile>;

  virtual ~IProjectilesFactory() = default;

  virtual Engine::Task<ProjectileHandle> SpawnProjectile(std::shared_ptr<Contract> contract,
                                                         const Fundamentals::IAttributable* deviceAttributable,
                                                         glm::vec3 startPosition, glm::vec3 targetPosition,
                                                         glm::quat startRotation, bool canShootDown) = 0;
};

}  // namespace Implementations::Combat
