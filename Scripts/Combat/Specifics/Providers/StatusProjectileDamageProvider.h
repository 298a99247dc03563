#pragma once

#include <string_view>

#include "Combat/Specifics/Providers/AbstractDamageProvider.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Implementations::Combat {

class ICollisionDetector;

/// The provider of a projectile that marks everything along its path: every hit the detector
/// on the same object reports on a collider that is not a trigger and carries a damage
/// receiver is delivered with multiplier 1; nothing else happens to the projectile.
class StatusProjectileDamageProvider
    : public Engine::Registered<StatusProjectileDamageProvider, AbstractDamageProvider> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.StatusProjectileDamageProvider, Game";

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void HandleAllCollisionDetection(const Engine::CastHit& hit);

 private:
  ICollisionDetector* _allCollisionDetector = nullptr;
  Engine::SubscriptionToken _hitToken{};
};

}  // namespace Implementations::Combat
