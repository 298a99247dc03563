/*
 * Registers the four gameplay tags on top of the fundamentals types.
 */
#include "Gameplay/Installers/GameplayTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Gameplay/Specifics/Tags/EffectsTag.h"
#include "Gameplay/Specifics/Tags/ParametersTag.h"
#include "Gameplay/Specifics/Tags/StatusesTag.h"
#include "Gameplay/Specifics/Tags/VariablesTag.h"

namespace Implementations::Gameplay {

void RegisterGameplayTypes(Engine::TypeRegistry& registry) {
  // Pulls in the fundamentals itself, so a caller such as `RegisterLevelRunTypes` gets them along
  // with the tags through one call.
  Fundamentals::RegisterFundamentalsTypes(registry);
  Engine::RegisterTypes<VariablesTag, ParametersTag, EffectsTag, StatusesTag>(registry);
}

}  // namespace Implementations::Gameplay
