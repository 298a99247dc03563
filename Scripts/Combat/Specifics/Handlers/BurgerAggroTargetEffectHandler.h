#pragma once

#include <string_view>

#include "Combat/Specifics/Handlers/AggroTargetEffectHandler.h"

namespace Implementations::Combat {

/// Carries out the burger decoy's lure (`BurgerAggroTargetEffectAttribute`) on an enemy.
class BurgerAggroTargetEffectHandler : public AggroTargetEffectHandler {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.BurgerAggroTargetEffectHandler, Game";
  using RegisteredBases = Engine::BasesOf<BurgerAggroTargetEffectHandler, AggroTargetEffectHandler>;

  BurgerAggroTargetEffectHandler() = default;

 protected:
  bool IsOwnEffect(const Fundamentals::IAttribute& attribute) const override;
  void RemoveEffect(Fundamentals::IAttributable& enemy) override;
};

}  // namespace Implementations::Combat
