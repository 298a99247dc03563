#pragma once

#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {

class CombatTargetAttribute;

/// On a unit: keeps the animator boolean "HaveTarget" equal to whether the unit's
/// `CombatTargetAttribute` (`VariablesTag`) holds a target. The attribute is taken when the
/// handler is enabled; the flag follows its next change (enabling does not set it).
///
/// Content: the handler's fields and "_animator" (the unit's animator).
class CombatTargetAttributeHandler
    : public Engine::Registered<CombatTargetAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.CombatTargetAttributeHandler, Game";

  void SetAnimator(Engine::Animator* animator) { _animator = Engine::ComponentHandle<Engine::Animator>(animator); }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Animator> _animator;
  std::shared_ptr<CombatTargetAttribute> _combatTargetAttribute;  // cached while enabled
  Engine::SubscriptionToken _changedToken;
};

}  // namespace Implementations::Combat
