#include "Levels/Installers/LevelsManagerInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Levels/Basics/LevelsManager.h"

namespace Implementations::Levels {

void LevelsManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  builder.RegisterEntryPoint<LevelsManager>().AsSelf().WithParameter("levelsConfig", _levelsConfig.Shared());
}

void LevelsManagerInstaller::Serialize(Engine::JsonArchive& archive) { archive.Field("_levelsConfig", _levelsConfig); }

}  // namespace Implementations::Levels
