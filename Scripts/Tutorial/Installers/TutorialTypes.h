#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Tutorial {

/// Registers the tutorial's configuration, installer, anchors and step behaviours.
void RegisterTutorialTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Tutorial
