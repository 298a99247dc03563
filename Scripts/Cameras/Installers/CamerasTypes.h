#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Cameras {

/// Registers the camera helpers (the aspect fit) as components.
void RegisterCamerasTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Cameras
