/*
 * Passes the configuration asset to the container as a parameter for the characters manager.
 */
#include "Characters/Installers/CharactersManagerInstaller.h"

#include <stdexcept>
#include <string>

#include "Characters/Basics/CharactersManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Characters {

void CharactersManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // Checked at installation because the manager's `Construct` accepts a null configuration and
  // would quietly give an empty registry, in which each lookup returns null.
  if (!_charactersConfig)
    throw std::invalid_argument("CharactersManagerInstaller: \"_charactersConfig\" names no CharactersConfig asset");
  builder.RegisterEntryPoint<CharactersManager>().AsSelf().WithParameter("charactersConfig", _charactersConfig.Shared());
}

void CharactersManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_charactersConfig", _charactersConfig, "a CharactersConfig asset");
}

}  // namespace Implementations::Characters
