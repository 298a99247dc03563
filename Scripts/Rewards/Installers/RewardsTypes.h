#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Rewards {

/// Registers the reward records, their handlers, the level reward configuration and steps,
/// and the rewards installer, after the economy below them and the level run.
void RegisterRewardsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Rewards
