#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Rewards {

/// Registers the reward records, their handlers and the level reward configuration, after the
/// economy below them.
void RegisterRewardsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Rewards
