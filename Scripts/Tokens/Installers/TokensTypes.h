#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Tokens {

/// Registers the tokens, their configuration and installer.
void RegisterTokensTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Tokens
