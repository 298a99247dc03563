/*
 * Adds the events provider component and the installer that instantiates it to the type registry
 * in one call.
 */
#include "Game/Installers/GameManagerTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Game/Installers/GameManagerInstaller.h"
#include "Game/Specifics/GameEventsProvider.h"

namespace Implementations::Game {

void RegisterGameManagerTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<GameEventsProvider, GameManagerInstaller>(registry);
}

}  // namespace Implementations::Game
