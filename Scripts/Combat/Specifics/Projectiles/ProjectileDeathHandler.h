#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Fundamentals {
class IAttribute;
class ITag;
}  // namespace Implementations::Fundamentals

namespace Implementations::Combat {

class Projectile;

/// Hands the projectile on its object back to its pool one frame after it was marked
/// dead (`DeathAttribute` under `EffectsTag`), so that every listener of the hit that
/// killed it has run first. A projectile disabled meanwhile is not released again.
class ProjectileDeathHandler : public Engine::Registered<ProjectileDeathHandler, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ProjectileDeathHandler, Game";

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Task<> ReleaseNextFrame(Engine::CancellationToken token);
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute);

  Projectile* _projectile = nullptr;
  Engine::SubscriptionToken _addedToken{};
  Engine::ScopedCancellation _cancellation;
  bool _releasing = false;
};

}  // namespace Implementations::Combat
