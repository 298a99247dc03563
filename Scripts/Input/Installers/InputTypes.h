#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Input {

/// Registers the pointer input's game types ("Implementations.Input.<Class>, Game"): the
/// joystick, the input axis controller with its attribute, the tap selection and the
/// screen marker, after the engine's UI
/// types and the combat attributes. Registering again does nothing.
void RegisterInputTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Input
