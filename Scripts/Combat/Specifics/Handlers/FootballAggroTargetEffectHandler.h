#pragma once

#include <string_view>

#include "Combat/Specifics/Handlers/AggroTargetEffectHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// Carries out the football support's taunt (`FootballAggroTargetEffectAttribute`) on
/// an enemy. A taunt that ends normally leaves `ImmuneFootballAggroAttribute`
/// (`EffectsTag`), so the support does not taunt the enemy again; disabling the
/// enemy removes it, so a pooled enemy comes back without it.
class FootballAggroTargetEffectHandler
    : public Engine::Registered<FootballAggroTargetEffectHandler, AggroTargetEffectHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.FootballAggroTargetEffectHandler, Game";

  FootballAggroTargetEffectHandler() = default;

  void OnDisable() override;

 protected:
  bool IsOwnEffect(const Fundamentals::IAttribute& attribute) const override;
  void RemoveEffect(Fundamentals::IAttributable& enemy) override;
  void OnRestored(Fundamentals::IAttributable& enemy) override;
};

}  // namespace Implementations::Combat
