#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Skills {

/// Registers the skills controller, its catalogue and installer, after the skills and
/// the player's companions they build on.
void RegisterSkillsControllerTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Skills
