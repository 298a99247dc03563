#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Offers {

/// Registers the offers, their records, attributes and installer, after prices and rewards.
void RegisterOffersTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Offers
