/*
 * Switches the unit's current device to the one this state attacks with, then hands over to the
 * base attack, which reads the same device through `_deviceAttribute`.
 */
#include "Units/Specifics/States/ContinuousAttackState.h"

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Units/Specifics/States/Detail/UnitStateInputs.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::AI {

ContinuousAttackState::ContinuousAttackState(Fundamentals::IAttributable& unit, Engine::Transform& transform,
                                             bool rotateToTarget,
                                             std::shared_ptr<Combat::DeviceAttribute> ownDeviceAttribute)
    : AttackState(unit, transform, rotateToTarget, std::move(ownDeviceAttribute)),
      _currentDeviceAttribute(Detail::RequireAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>(
          unit, "ContinuousAttackState", "VariablesTag DeviceAttribute")) {}

void ContinuousAttackState::Enter(IStateMachine& machine) {
  // Set before the base entry adds its marker, so whatever reacts to it finds the new device. The
  // switch happens even when there is no target.
  _currentDeviceAttribute->SetValue(_deviceAttribute->Value());
  AttackState::Enter(machine);
}

}  // namespace Implementations::AI
