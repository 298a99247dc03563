#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Skills {

/// Registers the skills' configurations, merge levels, attributes and installers, after
/// the levels and units they build on; registering again does nothing.
void RegisterSkillsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Skills
