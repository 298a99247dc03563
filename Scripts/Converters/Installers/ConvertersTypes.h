#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Converters {

/// Registers the convertor interface, so that authored convertor lists can hold convertors,
/// and the convertors' installer. Register the engine's types first. Registering again does nothing.
void RegisterConvertersTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Converters
