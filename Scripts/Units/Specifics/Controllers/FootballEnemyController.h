#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Units/Specifics/Controllers/AbstractEnemyController.h"
#include "Units/Specifics/States/DashToTargetState.h"

namespace Implementations::Data {
class DataManager;
}

namespace Implementations::AI {

/// A football enemy: walks until it has crossed its dash-zone line, then dashes, waits and
/// dashes again while it has dashes left (each dash entry spends one), and walks or attacks
/// once they are spent. Each dash runs to the unit's `DashTargetPositionAttribute`, which
/// the dash target picker (when one is set) writes at the start of the dash. Injected, its
/// picker is the level's dash target controller, looked up in the registry under
/// "DashTargetController" at each dash (a level without one leaves the attribute as it is).
///
/// | From | To | Condition (tested in this order) |
/// |---|---|---|
/// | Idle | MoveToTarget | move target |
/// | MoveToTarget | Death | dead |
/// | MoveToTarget | Attack | move target within R and device idle |
/// | MoveToTarget | DashToTarget | in the dash zone and dashes left > 0 |
/// | Attack | Death | dead |
/// | Attack | Attack | completed, move target within R, device idle |
/// | Attack | MoveToTarget | completed, move target |
/// | DashToTarget | Death | dead |
/// | DashToTarget | Attack | move target within R, device idle, dashes left <= 0 |
/// | DashToTarget | MoveToTarget | move target, completed, dashes left <= 0 |
/// | DashToTarget | Waiting | dashes left > 0, not charging, not dashing |
/// | Waiting | Death | dead |
/// | Waiting | DashToTarget | not waiting |
///
/// Content: besides the base's, "_channelingDuration" (seconds of dash charge-up, default
/// 0.5) and "_waitingDuration" (seconds between dashes, default 1).
class FootballEnemyController : public Engine::Registered<FootballEnemyController, AbstractEnemyController>,
                                public Engine::Injectable<FootballEnemyController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.FootballEnemyController, Game";

  /// Sets the picker to the registry's dash target controller; `dataManager` must outlive
  /// this controller.
  void Construct(Data::DataManager& dataManager);

  /// The picker the dash states ask for each dash's target; taken by the next graph.
  void SetDashTargetPicker(DashTargetPicker picker) { _dashTargetPositionController = std::move(picker); }
  void SetDurations(float channelingSeconds, float waitingSeconds) {
    _channelingDuration = channelingSeconds;
    _waitingDuration = waitingSeconds;
  }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void SetupStateMachine() override;

 private:
  float _channelingDuration = 0.5f;  ///< seconds
  float _waitingDuration = 1.0f;     ///< seconds
  DashTargetPicker _dashTargetPositionController;
};

}  // namespace Implementations::AI
