#pragma once

#include <cstdint>
#include <string_view>

#include "Combat/Specifics/Providers/AbstractDamageProvider.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Combat {

/// The provider of a trigger volume (a hitbox, a burning zone): a collider on a layer of
/// "_damagablesMask" that enters the trigger collider on this object and whose object carries
/// a damage receiver is hit with multiplier 1.
class ColliderDamageProvider : public Engine::Registered<ColliderDamageProvider, AbstractDamageProvider> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ColliderDamageProvider, Game";

  /// Bit n = layer n.
  void SetDamagablesMask(std::uint32_t mask) { _damagablesMask = mask; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void HandleTriggerEnter(const Engine::TriggerContact& contact);

  std::uint32_t _damagablesMask = 0;
  Engine::ComponentHandle<Engine::Collider> _subscribedTo;
  Engine::SubscriptionToken _enterToken{};
};

}  // namespace Implementations::Combat
