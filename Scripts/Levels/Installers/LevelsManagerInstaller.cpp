/*
 * Takes the levels configuration asset from the archive and binds the levels manager to it in the
 * container.
 */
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
  // `As` also binds the manager to the rewards' level-count interface, so code that needs only the
  // count can ask for that.
  builder.RegisterEntryPoint<LevelsManager>().AsSelf().As<Rewards::IBasicLevelsCount>().WithParameter(
      "levelsConfig", _levelsConfig.Shared());
}

void LevelsManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_levelsConfig", _levelsConfig, "a LevelsConfig asset");
}

}  // namespace Implementations::Levels
