#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Engine {

/// Registers every type of the engine layer that content can name: scenes and
/// rendering stand-ins, the installer interface, animation, particles, audio, physics, navigation and
/// paths. Calling it again does nothing.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace Engine
