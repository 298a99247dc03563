#pragma once

#include <memory>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {

/// On the owner of a charging weapon: each `ChargingEffectAttribute` added under its
/// `EffectsTag` fires the animator trigger "Shoot", so the charge animation plays. The
/// marker stays; the animation's release event takes it away (`ChargeEffectAnimationHandler`).
///
/// Content: the handler's fields and "_animator" (the owner's animator).
class ChargeEffectAttributeHandler
    : public Engine::Registered<ChargeEffectAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ChargeEffectAttributeHandler, Game";

  void SetAnimator(Engine::Animator* animator) { _animator = Engine::ComponentHandle<Engine::Animator>(animator); }
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  Engine::ComponentHandle<Engine::Animator> _animator;
};

}  // namespace Implementations::Combat
