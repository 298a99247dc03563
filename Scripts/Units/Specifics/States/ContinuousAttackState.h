#pragma once

#include <memory>

#include "Units/Specifics/States/AttackState.h"

namespace Implementations::AI {

/// An attack with one of the unit's other devices (main or second): entry first makes that
/// device the unit's current one (`VariablesTag` `DeviceAttribute`), then attacks as
/// `AttackState` does.
class ContinuousAttackState : public AttackState {
 public:
  void Enter(IStateMachine& machine) override;

 protected:
  ContinuousAttackState(Fundamentals::IAttributable& unit, Engine::Transform& transform, bool rotateToTarget,
                        std::shared_ptr<Combat::DeviceAttribute> ownDeviceAttribute);

 private:
  std::shared_ptr<Combat::DeviceAttribute> _currentDeviceAttribute;  ///< the unit's `DeviceAttribute`
};

}  // namespace Implementations::AI
