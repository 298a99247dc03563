#pragma once

#include "Engine/Scene/Component.h"
#include "Events/Specifics/GameEvents.h"
#include "Fundamentals/Basics/IAttributable.h"

namespace Implementations::Turrets {

/// The log record of a volley about to leave a turret or skill unit: the unit's object name
/// (the handler's when the unit is not a component), the unit's `ParametersTag`
/// `UnitAttribute` id as the weapon, and the target's object name ("" for none).
Events::ShotFiredEvent VolleyRecord(const Engine::Component& handler, const Fundamentals::IAttributable* unit,
                                    const Engine::Component* target);

}  // namespace Implementations::Turrets
