/*
 * Brings the progress configuration asset from the archive into the container, next to the manager
 * of level progress.
 */
#include "Levels/Installers/ProgressLevelManagerInstaller.h"

#include <stdexcept>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Events/Basics/EventsManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Vocabulary/Interfaces/IGameplayState.h"

namespace Implementations::Levels {

void ProgressLevelManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // Checked before either registration, so a throw leaves the builder as it was.
  if (!_progressLevelConfig)
    throw std::invalid_argument(
        "ProgressLevelManagerInstaller: \"_progressLevelConfig\" names no ProgressLevelConfig asset");
  // Registered under its own type rather than as a named parameter, so other objects of the
  // container can ask for it too.
  builder.RegisterInstance(_progressLevelConfig.Shared()).AsSelf();
  builder.RegisterEntryPoint<ProgressLevelManager>().AsSelf();
}

void ProgressLevelManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_progressLevelConfig", _progressLevelConfig, "a ProgressLevelConfig asset");
}

}  // namespace Implementations::Levels
