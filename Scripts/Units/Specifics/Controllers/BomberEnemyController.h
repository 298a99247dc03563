#pragma once

#include <string_view>

#include "Units/Specifics/Controllers/AbstractEnemyController.h"

#include "Engine/Core/Registered.h"

namespace Implementations::AI {

/// A bomber: walks to its move target and explodes there, or explodes where it is killed
/// (one frame after its death). Explosion is final.
///
/// | From | To | Condition (tested in this order) |
/// |---|---|---|
/// | Idle | MoveToTarget | move target |
/// | MoveToTarget | Explosion | dead |
/// | MoveToTarget | Explosion | move target within R and device idle |
class BomberEnemyController : public Engine::Registered<BomberEnemyController, AbstractEnemyController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.BomberEnemyController, Game";

 protected:
  void SetupStateMachine() override;
};

}  // namespace Implementations::AI
