#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Merge {

/// Registers the merge configuration, slots, requirements and installer, after the items.
void RegisterMergeTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Merge
