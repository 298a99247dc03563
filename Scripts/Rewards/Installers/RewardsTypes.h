#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Rewards {

/// Registers the reward records. Registers the attribute model first; registering again
/// does nothing.
void RegisterRewardsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Rewards
