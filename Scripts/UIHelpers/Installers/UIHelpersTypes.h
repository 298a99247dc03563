#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::UIHelpers {

/// Registers the UI layout and text helpers ("Implementations.UIHelpers.<Class>, Game"),
/// after the engine's UI types. Registering again does nothing.
void RegisterUIHelpersTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::UIHelpers
