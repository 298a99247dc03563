#pragma once

#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "Combat/Specifics/Providers/AbstractDamageProvider.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Implementations::Combat {

class ICollisionDetector;
class MoveDirectionAttribute;

/// The provider of a projectile: each hit its collision detector reports on a collider whose
/// object carries a damage receiver is delivered with multiplier 1. Then a pending ricochet
/// spares the projectile; else a penetration is spent and the flight goes on horizontally at
/// the same speed; else, with "_destroyOnHit", the projectile dies (`DeathAttribute`).
/// With "_damageJustTarget" the first hit must be on the projectile's own combat target
/// (bystanders on the way are passed through). Its hits carry the move direction, the hit
/// point and the shotgun marker.
///
/// Content: the base's fields, "_destroyOnHit", "_hitTriggers", "_damageJustTarget" (bools).
/// The detector is the `ICollisionDetector` on the same object.
class ProjectileDamageProvider : public Engine::Registered<ProjectileDamageProvider, AbstractDamageProvider> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ProjectileDamageProvider, Game";

  void Configure(bool destroyOnHit, bool hitTriggers, bool damageJustTarget) {
    _destroyOnHit = destroyOnHit;
    _hitTriggers = hitTriggers;
    _damageJustTarget = damageJustTarget;
  }

  std::shared_ptr<AttackData> GetBasicDamageData(const IDamageProvider& source, IDamageReceiver* target,
                                                 float damageMultiplier) override;

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// One hit reported by the detector.
  virtual void HandleCollisionDetection(const Engine::CastHit& hit);

 private:
  ICollisionDetector* _collisionDetector = nullptr;  // on the same object; lives as long as this component
  bool _destroyOnHit = true;
  bool _hitTriggers = false;
  bool _damageJustTarget = false;
  glm::vec3 _hitPosition{0.0f};
  bool _internalDamageJustTarget = false;
  std::shared_ptr<MoveDirectionAttribute> _moveDirectionAttribute;
  Engine::SubscriptionToken _hitToken{};
};

}  // namespace Implementations::Combat
