#include "Units/Specifics/States/ContinuousAttackState.h"

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Gameplay/Specifics/Tags/GameplayTags.h"
#include "Units/Specifics/States/Detail/UnitStateInputs.h"

namespace Implementations::AI {

ContinuousAttackState::ContinuousAttackState(Fundamentals::IAttributable& unit, Engine::Transform& transform,
                                             bool rotateToTarget,
                                             std::shared_ptr<Combat::DeviceAttribute> ownDeviceAttribute)
    : AttackState(unit, transform, rotateToTarget, std::move(ownDeviceAttribute)),
      _currentDeviceAttribute(Detail::RequireAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>(
          unit, "ContinuousAttackState", "VariablesTag DeviceAttribute")) {}

void ContinuousAttackState::Enter(IStateMachine& machine) {
  _currentDeviceAttribute->SetValue(_deviceAttribute->Value());
  AttackState::Enter(machine);
}

ContinuousMainAttackState::ContinuousMainAttackState(Fundamentals::IAttributable& unit, Engine::Transform& transform,
                                                     bool rotateToTarget)
    : ContinuousAttackState(unit, transform, rotateToTarget,
                            Detail::RequireAttribute<Gameplay::VariablesTag, Combat::MainDeviceAttribute>(
                                unit, "ContinuousMainAttackState", "VariablesTag MainDeviceAttribute")) {}

ContinuousSecondAttackState::ContinuousSecondAttackState(Fundamentals::IAttributable& unit,
                                                         Engine::Transform& transform, bool rotateToTarget)
    : ContinuousAttackState(unit, transform, rotateToTarget,
                            Detail::RequireAttribute<Gameplay::VariablesTag, Combat::SecondDeviceAttribute>(
                                unit, "ContinuousSecondAttackState", "VariablesTag SecondDeviceAttribute")) {}

}  // namespace Implementations::AI
