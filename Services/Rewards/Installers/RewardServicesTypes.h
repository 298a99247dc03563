#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Services::Rewards {

/// Registers the reward interfaces, the item reward and the service installer. Registers
/// the attribute model and the injection types first; registering again does nothing.
void RegisterRewardServicesTypes(Engine::TypeRegistry& registry);

}  // namespace Services::Rewards
