#pragma once

#include <string_view>

#include "Combat/Specifics/Providers/AbstractDamageProvider.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Implementations::Combat {

class ICollisionDetector;

/// The provider of an explosive projectile: it deals no damage itself. A hit reported by the
/// detector on the same object (triggers only with "_hitTriggers") adds `ExplosionEffectAttribute`
/// to the projectile, centred on its live combat target's position, else on the hit point; the
/// explosion handler on the projectile deals the area damage.
class ExplosiveProjectileDamageProvider
    : public Engine::Registered<ExplosiveProjectileDamageProvider, AbstractDamageProvider> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ExplosiveProjectileDamageProvider, Game";

  void SetHitTriggers(bool hitTriggers) { _hitTriggers = hitTriggers; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  virtual void HandleCollisionDetection(const Engine::CastHit& hit);

 private:
  ICollisionDetector* _collisionDetector = nullptr;
  bool _hitTriggers = false;
  Engine::SubscriptionToken _hitToken{};
};

}  // namespace Implementations::Combat
