#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Assets/Basics/AssetsManager.h"
#include "Combat/Basics/IChildProjectilesFactory.h"
#include "Combat/Basics/IProjectilesFactory.h"
#include "Combat/Specifics/Projectile.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Factories/Basics/AbstractFactoryConfig.h"

namespace Implementations::Factories {

/// Makes every projectile: the shots of weapons and turrets, a dying projectile's child
/// and the pool warm-up. A pooled instance of the contract is placed, dressed by the
/// projectiles builder from what fired it and handed over one frame later. Every
/// contract it spawns with is queued for release at the next scene switch.
class ProjectilesFactory : public AbstractFactoryConfig,
                           public Combat::IProjectilesFactory,
                           public Combat::IChildProjectilesFactory,
                           public Engine::Injectable<ProjectilesFactory> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Factories.ProjectilesFactory, Game";
  using RegisteredBases = Engine::BasesOf<ProjectilesFactory, AbstractFactoryConfig, Combat::IProjectilesFactory>;

  void Construct(Assets::AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

  const std::map<std::string, std::shared_ptr<Contract>>& ProjectileContracts() const { return _projectileContracts; }
  void SetProjectileContract(std::string projectileId, std::shared_ptr<Contract> contract) {
    _projectileContracts[std::move(projectileId)] = std::move(contract);
  }

  /// The contract form with the contract of `projectileId`; none at once (nothing queued)
  /// for an id not in the table.
  Engine::Task<ProjectileHandle> SpawnProjectile(const std::string& projectileId,
                                                 const Fundamentals::IAttributable* deviceAttributable,
                                                 glm::vec3 startPosition, glm::vec3 targetPosition,
                                                 glm::quat startRotation, bool canShootDown);
  /// Queues the contract, takes a pooled projectile (or makes one), places it at the
  /// start with the rotation, dresses it (combat, characteristics, movement, statuses)
  /// and completes at the initialisation phase of the next frame.
  Engine::Task<ProjectileHandle> SpawnProjectile(std::shared_ptr<Contract> contract,
                                                 const Fundamentals::IAttributable* deviceAttributable,
                                                 glm::vec3 startPosition, glm::vec3 targetPosition,
                                                 glm::quat startRotation, bool canShootDown) override;
  /// A child projectile by id; none at once for an id not in the table.
  Engine::Task<ProjectileHandle> SpawnChildProjectile(const std::string& projectileId,
                                                      const Fundamentals::IAttributable& parentProjectile,
                                                      glm::vec3 startPosition, glm::vec3 targetPosition,
                                                      glm::quat startRotation) override;
  /// As a spawn, but the child takes over its parent's attributes (all but its effects)
  /// and is aimed without the height rule and without speed or range of its own.
  Engine::Task<ProjectileHandle> SpawnChildProjectile(std::shared_ptr<Contract> contract,
                                                      const Fundamentals::IAttributable& parentProjectile,
                                                      glm::vec3 startPosition, glm::vec3 targetPosition,
                                                      glm::quat startRotation);
  /// Hands the projectile back to its pool; nothing when it is gone.
  static void ReleaseProjectile(const ProjectileHandle& projectile);
  /// Warms one instance of every contract, in table order, and returns at once.
  void PreloadProjectiles();

  /// Reads or writes "_projectileContracts", a map from projectile id to contract; a null
  /// contract fails the read.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<ProjectileHandle> Place(std::shared_ptr<Contract> contract, glm::vec3 startPosition,
                                       glm::quat startRotation);
  Engine::Task<> Preload();

  std::map<std::string, std::shared_ptr<Contract>> _projectileContracts;
  Assets::AssetsManager* _assetsManager = nullptr;  // set by Construct
};

}  // namespace Implementations::Factories
