#pragma once

#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Combat {

/// Releases a charged shot on the owner's animation: at the animation event "_eventId" it
/// lets the owner's target controller find a target when the owner holds none, then takes
/// `ChargingEffectAttribute` (`EffectsTag`) off the owner and off the owner's device; the
/// charging weapon shoots once its marker is gone. Other events are ignored. Disabling the
/// component takes the owner's `AttackEffectAttribute` away.
///
/// Content: "_attributable" (the owner's container), "_animator" (the owner's animator),
/// "_combatTargetController" (the owner's target controller) and "_eventId".
class ChargeEffectAnimationHandler : public Engine::Registered<ChargeEffectAnimationHandler, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ChargeEffectAnimationHandler, Game";

  void Configure(Engine::Component* owner, Engine::Animator* animator, Engine::Component* targetController,
                 std::string eventId);

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

  /// The reaction to one animation event, by name.
  void HandleAnimationEvent(const std::string& animEvent);

 private:
  Engine::ComponentHandle<Engine::Component> _attributable;
  Engine::ComponentHandle<Engine::Animator> _animator;
  Engine::ComponentHandle<Engine::Component> _combatTargetController;
  std::string _eventId;
  Engine::ComponentHandle<Engine::Animator> _subscribedAnimator;
  Engine::SubscriptionToken _animationEvents;
};

}  // namespace Implementations::Combat
