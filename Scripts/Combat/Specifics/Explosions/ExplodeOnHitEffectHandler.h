#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Vocabulary/Interfaces/AttackData.h"

namespace Implementations::Combat {

/// Turns the first hit delivered by "_damageProvider" in each enabled period into an explosion
/// request: while the container ("_attributable") holds `ExplodeOnHitAttribute` (or always,
/// without "_requiredAttribute"), it adds `ExplosionEffectAttribute` centred as the
/// explode-on-death handler does, removes the marker and stops listening. Disabling removes
/// the marker.
class ExplodeOnHitEffectHandler : public Engine::Registered<ExplodeOnHitEffectHandler, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ExplodeOnHitEffectHandler, Game";

  void SetAttributable(Engine::Component* container) {
    _attributable = Engine::ComponentHandle<Engine::Component>(container);
  }
  /// The provider whose delivered hits are watched (a component implementing `IDamageProvider`).
  void SetDamageProvider(Engine::Component* provider) {
    _damageProvider = Engine::ComponentHandle<Engine::Component>(provider);
  }
  void SetExplosionTransform(Engine::Transform* transform) {
    _explosionTransform = Engine::ComponentHandle<Engine::Transform>(transform);
  }
  void SetRequiredAttribute(bool required) { _requiredAttribute = required; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void HandleDamageProvided(const std::shared_ptr<AttackData>& attackData);
  void Unsubscribe();
  Fundamentals::IAttributable* Container() const;

  Engine::ComponentHandle<Engine::Component> _attributable;
  Engine::ComponentHandle<Engine::Component> _damageProvider;
  Engine::ComponentHandle<Engine::Transform> _explosionTransform;
  bool _requiredAttribute = true;
  Engine::ComponentHandle<Engine::Component> _subscribedTo;
  Engine::SubscriptionToken _token{};
};

}  // namespace Implementations::Combat
