#include "Gameplay/Installers/LevelRunTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Gameplay/Installers/GameplayManagerInstaller.h"
#include "Gameplay/Installers/GameplayTypes.h"
#include "Gameplay/Specifics/Configs/SpawnConfig.h"

namespace Implementations::Gameplay {

void RegisterLevelRunTypes(Engine::TypeRegistry& registry) {
  RegisterGameplayTypes(registry);
  Engine::RegisterTypes<GameplayManagerInstaller, SpawnConfig>(registry);
}

}  // namespace Implementations::Gameplay
