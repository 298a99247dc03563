#include "Characters/Installers/CharactersTypes.h"

#include <string>

#include "Characters/Basics/CharacterData.h"
#include "Characters/Basics/CharactersConfig.h"
#include "Characters/Installers/CharactersManagerInstaller.h"
#include "Characters/Specifics/Attributes/CharacterAttribute.h"
#include "Characters/Specifics/Handlers/CharacterAttributeHandler.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"

namespace Implementations::Characters {

namespace {
std::string Name(const char* className) {
  return std::string("Implementations.Characters.") + className + ", " + Fundamentals::kGameModule;
}
}  // namespace

void RegisterCharactersTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  using Engine::ISerializable;
  Fundamentals::RegisterFundamentalsTypes(registry);
  registry.Register<Engine::IInstaller>("Engine.IInstaller, Engine");

  registry.Register<CharacterAttribute>(Name("CharacterAttribute"), Bases<Fundamentals::IAttribute>{});
  registry.Register<CharacterData>(Name("CharacterData"), Bases<Fundamentals::AttributableAsset>{});
  registry.Register<CharactersConfig>(Name("CharactersConfig"), Bases<ISerializable>{});
  registry.Register<CharactersManagerInstaller>(Name("CharactersManagerInstaller"),
                                                Bases<ISerializable, Engine::IInstaller>{});
  Engine::RegisterComponent<CharacterAttributeHandler>(registry, Name("CharacterAttributeHandler"),
                                                       Bases<Fundamentals::AttributeHandler>{});
}

}  // namespace Implementations::Characters
