#pragma once

#include "Engine/Core/TypeRegistry.h"

/// Registers the convertor interface, so that authored convertor lists can hold convertors.
void RegisterConvertersTypes(Engine::TypeRegistry& registry);
