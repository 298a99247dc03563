/*
 * Registers the spline path component with the given registry through RegisterTypes.
 */
#include "Engine/Paths/PathTypes.h"

#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Engine {

void RegisterPathTypes(TypeRegistry& registry) { RegisterTypes<SplinePathComponent>(registry); }

}  // namespace Engine
