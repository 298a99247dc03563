/*
 * Declares a concrete aggro handler that supplies the two required overrides, recognising and
 * removing its effect, and leaves the restore hook empty, so an enemy can be lured again as soon
 * as one lure has ended.
 */
#pragma once

#include <string_view>

#include "Combat/Specifics/Handlers/AggroTargetEffectHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// Carries out the burger decoy's lure (`BurgerAggroTargetEffectAttribute`) on an enemy.
class BurgerAggroTargetEffectHandler
    : public Engine::Registered<BurgerAggroTargetEffectHandler, AggroTargetEffectHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.BurgerAggroTargetEffectHandler, Game";

  BurgerAggroTargetEffectHandler() = default;

 protected:
  bool IsOwnEffect(const Fundamentals::IAttribute& attribute) const override;
  void RemoveEffect(Fundamentals::IAttributable& enemy) override;
};

}  // namespace Implementations::Combat
