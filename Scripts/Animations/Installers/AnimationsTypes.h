#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Animations {

/// Registers the animation door (`AnimationsController`) and its watched states.
void RegisterAnimationsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Animations
