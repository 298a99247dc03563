#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Rewards {

/// Registers what ties the rewards to the level run: the win and lose reward steps and the
/// rewards installer (which also serves the level's drops), after the rewards and the level run.
void RegisterLevelRewardsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Rewards
