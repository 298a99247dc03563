#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Converters {

/// Registers the convertor interface, so that authored convertor lists can hold convertors.
void RegisterConvertersTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Converters
