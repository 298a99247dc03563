/*
 * Binds the level-up presenter to its interface in the container, so that users of the choice
 * depend on the interface alone.
 */
#include "GameplayUI/Installers/GameplayUIInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Gameplay/Basics/LevelRunOptions.h"
#include "Events/Basics/EventsManager.h"
#include "GameplayUI/Basics/LevelupScreenPresenter.h"
#include "Skills/Basics/IGameplayClock.h"
#include "Skills/Basics/IGameplayRun.h"
#include "Skills/Basics/UpgradeGameplayManager.h"
#include "UI/Basics/IUiManager.h"

namespace Implementations::GameplayUI {

void GameplayUIInstaller::Install(Engine::ContainerBuilder& builder) {
  builder.Register<LevelupScreenPresenter>().As<Skills::ILevelupScreen>();
}

// There are no settings to read or write; the type name is all that content gives.
void GameplayUIInstaller::Serialize(Engine::JsonArchive&) {}

}  // namespace Implementations::GameplayUI
