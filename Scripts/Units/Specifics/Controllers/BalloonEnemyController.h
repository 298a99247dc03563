#pragma once

#include <string_view>

#include "Units/Specifics/Controllers/MeleeEnemyController.h"

#include "Engine/Core/Registered.h"

namespace Implementations::AI {

/// A balloon: flies to its move target and attacks once within R of it along z, holding a
/// fixed facing (a yaw of 180 plus up to 5 degrees either way, drawn once per graph). The
/// aggro states are made but never entered.
///
/// | From | To | Condition (tested in this order) |
/// |---|---|---|
/// | Idle | MoveToTarget | move target |
/// | MoveToTarget | Death | dead |
/// | MoveToTarget | Attack | move target within R along z and device idle |
/// | MoveToTarget | Idle | no move target |
/// | Attack | Death | dead |
/// | Attack | Attack | completed, move target, device idle |
/// | Attack | Idle | completed, no move target, no aggro |
class BalloonEnemyController : public Engine::Registered<BalloonEnemyController, MeleeEnemyController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.BalloonEnemyController, Game";

 protected:
  void SetStates() override;
  void SetTransitions() override;
};

}  // namespace Implementations::AI
