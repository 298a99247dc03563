/*
 * Adds the four gameplay tag classes to the caller's registry on top of the attribute model's
 * types; the equipment tags are not among them.
 */
#include "Vocabulary/Installers/GameplayTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Gameplay {

void RegisterGameplayTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterFundamentalsTypes(registry);
  Engine::RegisterTypes<VariablesTag, ParametersTag, EffectsTag, StatusesTag>(registry);
}

}  // namespace Implementations::Gameplay
