#include "Levels/Installers/LevelsManagerInstaller.h"

#include <stdexcept>
#include <string>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Levels/Basics/LevelsManager.h"

namespace Implementations::Levels {

void LevelsManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  if (!_levelsConfig)
    throw std::invalid_argument("LevelsManagerInstaller: \"_levelsConfig\" names no LevelsConfig asset");
  builder.RegisterEntryPoint<LevelsManager>().AsSelf().WithParameter("levelsConfig", _levelsConfig.Shared());
}

void LevelsManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_levelsConfig", _levelsConfig);
  // The manager cannot run without it: refuse the content where it is authored.
  if (archive.IsReading() && !_levelsConfig)
    archive.Fail("expected \"_levelsConfig\" to name a LevelsConfig asset, found " +
                 std::string(archive.Has("_levelsConfig") ? "null" : "no member"));
}

}  // namespace Implementations::Levels
