/*
 * Binds the continuous attack to the unit's main device; entry, update and exit all come from the
 * base classes.
 */
#include "Units/Specifics/States/ContinuousMainAttackState.h"

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Units/Specifics/States/Detail/UnitStateInputs.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::AI {

// A unit without MainDeviceAttribute throws here, before any base class is constructed.
ContinuousMainAttackState::ContinuousMainAttackState(Fundamentals::IAttributable& unit, Engine::Transform& transform, bool rotateToTarget)
    : ContinuousAttackState(unit, transform, rotateToTarget,
                            Detail::RequireAttribute<Gameplay::VariablesTag, Combat::MainDeviceAttribute>(
                                unit, "ContinuousMainAttackState", "VariablesTag MainDeviceAttribute")) {}

}  // namespace Implementations::AI
