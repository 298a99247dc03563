#pragma once

#include <memory>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {

/// On the holder of a buff tool: each `UseBuffEffect` added under its `EffectsTag` fires
/// the animator trigger "Buff" and is removed again at once (the tool's own marker times
/// the cooldown).
class UnitUseBuffEffectAttributeHandler
    : public Engine::Registered<UnitUseBuffEffectAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.UnitUseBuffEffectAttributeHandler, Game";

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
