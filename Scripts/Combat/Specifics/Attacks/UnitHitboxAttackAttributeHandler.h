#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {

/// On a unit with a close attack: each `AttackEffectAttribute` added under its
/// `EffectsTag` fires the animator trigger "Attack"; the animation event "_eventId"
/// (any event when empty) switches the hitbox object on for one frame, then off, and
/// removes the unit's attack marker. Disabling the handler removes the marker, switches
/// the hitbox off and ends a pending pulse.
class UnitHitboxAttackAttributeHandler
    : public Engine::Registered<UnitHitboxAttackAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.UnitHitboxAttackAttributeHandler, Game";

  void SetAnimator(Engine::Animator* animator) { _animator = Engine::ComponentHandle<Engine::Animator>(animator); }
  void SetHitbox(Engine::GameObject& hitbox) { _hitbox = hitbox.Handle(); }
  void SetEventId(std::string eventId) { _eventId = std::move(eventId); }

  void OnEnable() override;
  void OnDisable() override;
  /// Reads or writes the handler's fields, "_animator", "_hitbox" and "_eventId".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  Engine::Task<> Pulse();

  Engine::ComponentHandle<Engine::Animator> _animator;
  Engine::ObjectHandle _hitbox;
  std::string _eventId = "Attack";  // other events (footsteps, effects) deal no contact damage
  Engine::ComponentHandle<Engine::Animator> _subscribedAnimator;
  Engine::SubscriptionToken _animationEvents;
  Engine::ScopedCancellation _lifetime;
};

}  // namespace Implementations::Combat
