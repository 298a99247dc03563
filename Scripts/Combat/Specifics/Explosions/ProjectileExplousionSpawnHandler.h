#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Combat/Basics/IChildProjectilesFactory.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Vocabulary/Interfaces/IFactoriesTable.h"

namespace Implementations::Combat {

class Projectile;

/// Spawns a follow-up projectile when a projectile dies: at `DeathAttribute` under the
/// container's `EffectsTag`, the projectile "_projectileKey" is spawned as a child of the dying
/// one (it takes over its characteristics), starting and aimed at "_projectileContainer" (the
/// handler's object when unset) with the identity rotation. An id the factory does not know
/// spawns nothing; a container that is no projectile spawns nothing either.
///
/// Content: the handler's fields, "_projectileKey", "_projectileContainer" (reference).
class ProjectileExplousionSpawnHandler
    : public Engine::Registered<ProjectileExplousionSpawnHandler, Fundamentals::AttributeHandler>,
      public Engine::Injectable<ProjectileExplousionSpawnHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ProjectileExplousionSpawnHandler, Game";

  /// Takes the first factory of the registry's table that spawns child projectiles.
  void Construct(Factories::IFactoriesTable& factories);
  void SetProjectilesFactory(std::shared_ptr<IChildProjectilesFactory> factory) {
    _projectilesFactory = std::move(factory);
  }
  void SetProjectileKey(std::string key) { _projectileKey = std::move(key); }
  void SetProjectileContainer(Engine::Transform* container) {
    _projectileContainer = Engine::ComponentHandle<Engine::Transform>(container);
  }

  void OnEnable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  std::string _projectileKey;
  Engine::ComponentHandle<Engine::Transform> _projectileContainer;
  std::shared_ptr<IChildProjectilesFactory> _projectilesFactory;
  Engine::ComponentHandle<Projectile> _projectile;
};

}  // namespace Implementations::Combat
