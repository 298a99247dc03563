#include "Characters/Installers/CharactersManagerInstaller.h"

#include <stdexcept>
#include <string>

#include "Characters/Basics/CharactersManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Characters {

void CharactersManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  if (!_charactersConfig)
    throw std::invalid_argument("CharactersManagerInstaller: \"_charactersConfig\" names no CharactersConfig asset");
  builder.RegisterEntryPoint<CharactersManager>().AsSelf().WithParameter("charactersConfig", _charactersConfig.Shared());
}

void CharactersManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_charactersConfig", _charactersConfig);
  // The manager cannot run without it: refuse the content where it is authored.
  if (archive.IsReading() && !_charactersConfig)
    archive.Fail("expected \"_charactersConfig\" to name a CharactersConfig asset, found " +
                 std::string(archive.Has("_charactersConfig") ? "null" : "no member"));
}

}  // namespace Implementations::Characters
