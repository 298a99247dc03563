#pragma once

#include <memory>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {

/// On a unit: each `ShootEffectAttribute` added under its `EffectsTag` fires the animator
/// trigger "Shoot" and is removed again at once (the weapon's own marker times the shot).
class UnitShootAttributeHandler : public Engine::Registered<UnitShootAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.UnitShootAttributeHandler, Game";

  void SetAnimator(Engine::Animator* animator) { _animator = Engine::ComponentHandle<Engine::Animator>(animator); }
  /// Reads or writes the handler's fields and "_animator".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  Engine::ComponentHandle<Engine::Animator> _animator;
};

}  // namespace Implementations::Combat
