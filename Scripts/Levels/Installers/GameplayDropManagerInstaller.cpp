/*
 * Carries the inline loop-drop configuration from the archive to the container, as a named
 * parameter of the drop manager's registration.
 */
#include "Levels/Installers/GameplayDropManagerInstaller.h"

#include <stdexcept>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"

namespace Implementations::Levels {

void GameplayDropManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // The configuration can be unset here when the installer was built in code and never went
  // through a read.
  if (!_loopDropConfig)
    throw std::invalid_argument("GameplayDropManagerInstaller: \"_loopDropConfig\" holds no GameplayLoopDropConfig");
  // Hands on the shared pointer, so no copy of the configuration itself is made here.
  builder.RegisterEntryPoint<GameplayDropManager>().AsSelf().WithParameter("loopDropConfig", _loopDropConfig);
}

void GameplayDropManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_loopDropConfig", _loopDropConfig, "a GameplayLoopDropConfig");
}

}  // namespace Implementations::Levels
