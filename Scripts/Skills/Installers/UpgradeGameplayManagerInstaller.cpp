/*
 * Registers the merge configuration and the manager that keeps the run's merges. The asset check
 * comes first, so a missing config throws before the builder is changed.
 */
#include "Skills/Installers/UpgradeGameplayManagerInstaller.h"

#include <stdexcept>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Events/Basics/EventsManager.h"
#include "Skills/Basics/UpgradeGameplayManager.h"

namespace Implementations::Skills {

void UpgradeGameplayManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  if (!_gameplayUpgradeConfig)
    throw std::invalid_argument(
        "UpgradeGameplayManagerInstaller: \"_gameplayUpgradeConfig\" names no GameplayUpgradeConfig asset");
  // The config is registered under its own type and, unlike in the other two installers, is not
  // passed as a named parameter.
  builder.RegisterInstance(_gameplayUpgradeConfig.Shared()).AsSelf();
  builder.RegisterEntryPoint<UpgradeGameplayManager>().AsSelf();
}

void UpgradeGameplayManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_gameplayUpgradeConfig", _gameplayUpgradeConfig, "a GameplayUpgradeConfig asset");
}

}  // namespace Implementations::Skills
