#include "Units/Specifics/States/ContinuousMainAttackState.h"

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Gameplay/Specifics/Tags/GameplayTags.h"
#include "Units/Specifics/States/Detail/UnitStateInputs.h"

namespace Implementations::AI {

ContinuousMainAttackState::ContinuousMainAttackState(Fundamentals::IAttributable& unit, Engine::Transform& transform, bool rotateToTarget)
    : ContinuousAttackState(unit, transform, rotateToTarget,
                            Detail::RequireAttribute<Gameplay::VariablesTag, Combat::MainDeviceAttribute>(
                                unit, "ContinuousMainAttackState", "VariablesTag MainDeviceAttribute")) {}

}  // namespace Implementations::AI
