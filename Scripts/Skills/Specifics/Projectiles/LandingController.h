#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/ScopedCancellation.h"

namespace Implementations::Combat {
class Projectile;
}

namespace Implementations::Fundamentals {
class IAttribute;
class ITag;
}  // namespace Implementations::Fundamentals

namespace Implementations::Skills {

/// The shared part of the skill projectiles' controllers, on the projectile's own object:
/// the mover's `TargetReachedAttribute` (under `EffectsTag`) lands the projectile once
/// (the marker is taken away) and calls `Activate`, whose waits run on the landing's
/// cancellation; disabling (the projectile goes back to its pool) cancels them and
/// removes the landing and explosion markers.
class LandingController : public Engine::Registered<LandingController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.LandingController, Game";

  void OnEnable() override;
  void OnDisable() override;

  /// The projectile on this object, or null.
  Combat::Projectile* OwnProjectile() const;
  /// Asks the explosion handler to blow the projectile up where it stands.
  void AddExplosionAttribute();

 protected:
  LandingController() = default;

  /// What the projectile does once landed; the landing marker is already gone.
  virtual void Activate() = 0;
  /// True while the current landing has not been cancelled.
  bool Landed() const { return _landing.IsActive(); }
  Engine::CancellationToken LandingToken() const { return _landing.Token(); }

 private:
  void OnProjectileAttributeAddedHandler(const std::shared_ptr<Fundamentals::ITag>& tag,
                                         const std::shared_ptr<Fundamentals::IAttribute>& attribute);

  Engine::ScopedCancellation _landing;
  Engine::SubscriptionToken _addedToken{};
};

}  // namespace Implementations::Skills
