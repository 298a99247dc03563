#pragma once

#include <string_view>

#include "Units/Specifics/Controllers/AbstractEnemyController.h"

#include "Engine/Core/Registered.h"

namespace Implementations::AI {

/// A melee enemy: walks to its move target and attacks there with its device; an aggro
/// effect (a decoy, a taunting support) turns it on its combat target until the effect
/// ends. R is the reach: attack distance times the contact range.
///
/// | From | To | Condition (tested in this order) |
/// |---|---|---|
/// | Idle | MoveToTarget | move target |
/// | MoveToTarget | Death, Aggro | dead; aggro |
/// | MoveToTarget | Attack | move target within R and device idle |
/// | MoveToTarget | Idle | no move target |
/// | Attack | MoveToTarget | completed, move target beyond R, no aggro |
/// | Attack | Death, Aggro | dead; aggro |
/// | Attack | Attack | completed, move target within R, device idle |
/// | Attack | Idle | completed, no move target, no aggro |
/// | Aggro | MoveToTarget | move target beyond R, no aggro |
/// | Aggro | AttackAggro | combat target within R, device idle |
/// | AttackAggro | MoveToTarget | completed, move target, no aggro |
/// | AttackAggro | Death | dead |
/// | AttackAggro | AttackAggro | completed, move target, target within R, device idle |
/// | AttackAggro | Idle | completed, no move target, no aggro |
class MeleeEnemyController : public Engine::Registered<MeleeEnemyController, AbstractEnemyController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.MeleeEnemyController, Game";

 protected:
  void SetupStateMachine() override;
  /// Adds the states: Idle, MoveToTarget, Attack, AttackAggro, Death and Aggro.
  virtual void SetStates();
  /// Adds the transitions of the table above.
  virtual void SetTransitions();
};

}  // namespace Implementations::AI
