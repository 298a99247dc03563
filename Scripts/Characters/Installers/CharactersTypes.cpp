/*
 * Enters the types of the character feature into the given registry, after the attribute model
 * they build on.
 */
#include "Characters/Installers/CharactersTypes.h"

#include "Characters/Basics/CharacterData.h"
#include "Characters/Basics/CharactersConfig.h"
#include "Characters/Installers/CharactersManagerInstaller.h"
#include "Characters/Specifics/Attributes/CharacterAttribute.h"
#include "Characters/Specifics/Handlers/CharacterAttributeHandler.h"
#include "Characters/Specifics/Tags/CharactersTag.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"

namespace Implementations::Characters {

void RegisterCharactersTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterFundamentalsTypes(registry);

  // A new registered type of this feature has to be added here by hand. `CharactersManager` is not
  // in the list: its installer hands it to the container instead.
  Engine::RegisterTypes<CharactersTag, CharacterAttribute, CharacterData, CharactersConfig, CharactersManagerInstaller,
                        CharacterAttributeHandler>(registry);
}

}  // namespace Implementations::Characters
