#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Events/Basics/EventsManager.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {

/// The direct-hit close attack of a unit: each `AttackEffectAttribute` added under its
/// `EffectsTag` takes the unit's current combat target for this attack and fires the animator
/// trigger "_triggerId"; the animation event "_eventId" then has "_damageProvider" hit that
/// target's damage receiver (multiplier 1), unless the target has gone or died meanwhile. A
/// later change of the unit's target does not redirect the pending hit. Each hit dealt is
/// announced on the bus as `MeleeStrikeEvent`. The attack marker is left to the attack
/// timers and states; disabling the handler removes it.
///
/// Content: the handler's fields, "_animator", "_damageProvider" (references), "_eventId" and
/// "_triggerId" (default "Attack"). Without an "_animator" the handler listens to the animator
/// on its own object, taken at each enable.
class UnitAutohitAttackAttributeHandler
    : public Engine::Registered<UnitAutohitAttackAttributeHandler, Fundamentals::AttributeHandler>,
      public Engine::Injectable<UnitAutohitAttackAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.UnitAutohitAttackAttributeHandler, Game";

  /// The bus that hears of each hit dealt.
  void Construct(Events::EventsManager& eventsManager) { _eventsManager = &eventsManager; }

  void SetAnimator(Engine::Animator* animator) { _animator = Engine::ComponentHandle<Engine::Animator>(animator); }
  /// The provider that deals the hit (a component implementing `IDamageProvider`).
  void SetDamageProvider(Engine::Component* provider) {
    _damageProvider = Engine::ComponentHandle<Engine::Component>(provider);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  void HandleAnimationEvent(const Engine::AnimationEventInfo& info);

  Engine::ComponentHandle<Engine::Animator> _animator;
  Engine::ComponentHandle<Engine::Component> _damageProvider;
  std::string _eventId = "Attack";
  std::string _triggerId = "Attack";
  Engine::ComponentHandle<Engine::Component> _target;  // the combat target of the attack under way
  Engine::ComponentHandle<Engine::Animator> _subscribedAnimator;
  Engine::SubscriptionToken _animationEvents;
  Events::EventsManager* _eventsManager = nullptr;
};

}  // namespace Implementations::Combat
