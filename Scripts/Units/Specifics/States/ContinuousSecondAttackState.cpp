/*
 * Binds the continuous attack to the unit's second device; entry, update and exit all come from
 * the base classes.
 */
#include "Units/Specifics/States/ContinuousSecondAttackState.h"

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Units/Specifics/States/Detail/UnitStateInputs.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::AI {

// A unit without SecondDeviceAttribute throws here, before any base class is constructed.
ContinuousSecondAttackState::ContinuousSecondAttackState(Fundamentals::IAttributable& unit, Engine::Transform& transform, bool rotateToTarget)
    : ContinuousAttackState(unit, transform, rotateToTarget,
                            Detail::RequireAttribute<Gameplay::VariablesTag, Combat::SecondDeviceAttribute>(
                                unit, "ContinuousSecondAttackState", "VariablesTag SecondDeviceAttribute")) {}

}  // namespace Implementations::AI
