#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {

class AggroTargetEffectAttribute;
class CombatTargetAttribute;

/// The shared flow of the aggro handlers on an enemy. Adding the handler's effect
/// under `EffectsTag` forces the enemy's `CombatTargetAttribute` onto the effect's
/// target for its duration in scaled seconds (a negative one: until disabled), then
/// lets a running attack (`AttackEffectAttribute`) finish, gives the enemy its
/// previous target back and removes the effect. A new aggro while one runs takes
/// over its wait and keeps the target from before the first, so the enemy never
/// ends on the lure. A flow cut short by a disable writes nothing back: the enemy
/// is leaving play and its own controller lets go of its target.
class AggroTargetEffectHandler : public Engine::Registered<AggroTargetEffectHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AggroTargetEffectHandler, Game";

  /// Caches the enemy's target slot.
  void OnEnable() override;
  /// Ends a running aggro and removes the effect.
  void OnDisable() override;

  /// True from the forcing until the restore or the disable.
  bool IsForced() const { return _forced; }

 protected:
  AggroTargetEffectHandler() = default;

  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

  /// True for the handler's own effect kind.
  virtual bool IsOwnEffect(const Fundamentals::IAttribute& attribute) const = 0;
  /// Removes the handler's own effect from the enemy.
  virtual void RemoveEffect(Fundamentals::IAttributable& enemy) = 0;
  /// Runs after the old target is back, before the effect is removed.
  virtual void OnRestored(Fundamentals::IAttributable&) {}

 private:
  Engine::Task<> ApplyAggro(std::shared_ptr<AggroTargetEffectAttribute> effect);
  CombatTargetAttribute* TargetSlot();

  std::unique_ptr<Engine::CancellationSource> _cancellationTokenSource;
  std::shared_ptr<CombatTargetAttribute> _combatTargetAttribute;
  Engine::ComponentHandle<Engine::Component> _mainCombatTarget;
  bool _forced = false;
};

}  // namespace Implementations::Combat
