#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Conditions {

/// Registers the condition protocol: the base, the composites, the value conditions with
/// their comparators over whole numbers and floats, and the void condition.
void RegisterConditionsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Conditions
