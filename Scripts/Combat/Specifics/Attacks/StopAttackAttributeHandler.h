#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {

/// On a unit: a `StopAttackAttribute` added under its `EffectsTag` breaks off the attack:
/// the unit's `AttackEffectAttribute` goes, the animator cross-fades into
/// "_nextAnimationName" over "_transitionDuration" (a fraction of the current state's
/// length), and the request is removed.
class StopAttackAttributeHandler
    : public Engine::Registered<StopAttackAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.StopAttackAttributeHandler, Game";

  void SetAnimator(Engine::Animator* animator) { _animator = Engine::ComponentHandle<Engine::Animator>(animator); }
  /// Reads or writes the handler's fields, "_animator", "_nextAnimationName" and "_transitionDuration".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  Engine::ComponentHandle<Engine::Animator> _animator;
  std::string _nextAnimationName = "Idle";
  float _transitionDuration = 0.2f;  // fraction of the current state's length
};

}  // namespace Implementations::Combat
