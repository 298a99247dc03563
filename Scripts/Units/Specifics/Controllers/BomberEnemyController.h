#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Units/Specifics/Controllers/AbstractEnemyController.h"

namespace Implementations::AI {

/// A bomber: walks to its move target and explodes there, or explodes where it is killed
/// (one frame after its death). Explosion is final.
///
/// | From | To | Condition (tested in this order) |
/// |---|---|---|
/// | Idle | MoveToTarget | move target |
/// | MoveToTarget | Explosion | dead |
/// | MoveToTarget | Explosion | move target within R and device idle |
class BomberEnemyController : public AbstractEnemyController {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.BomberEnemyController, Game";
  using RegisteredBases = Engine::BasesOf<BomberEnemyController, AbstractEnemyController>;

 protected:
  void SetupStateMachine() override;
};

}  // namespace Implementations::AI
