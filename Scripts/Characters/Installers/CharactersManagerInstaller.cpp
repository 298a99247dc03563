#include "Characters/Installers/CharactersManagerInstaller.h"

#include "Characters/Basics/CharactersManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Characters {

void CharactersManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  builder.RegisterEntryPoint<CharactersManager>().AsSelf().WithParameter("charactersConfig", _charactersConfig.Shared());
}

void CharactersManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_charactersConfig", _charactersConfig);
}

}  // namespace Implementations::Characters
