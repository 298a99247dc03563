/*
 * Registers one manager that can be resolved as the concrete class or, by code that needs less, as
 * `IGameplayState`.
 */
#include "Gameplay/Installers/GameplayManagerInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Gameplay/Basics/GameplayManager.h"

namespace Implementations::Gameplay {

void GameplayManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  builder.RegisterEntryPoint<GameplayManager>().AsSelf().As<IGameplayState>();
}

}  // namespace Implementations::Gameplay
