#include "GameplayUI/Installers/GameplayUITypes.h"

#include "Engine/Injection/IInstaller.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "GameplayUI/Installers/GameplayUIInstaller.h"
#include "GameplayUI/Specifics/LevelupScreen.h"
#include "GameplayUI/Specifics/SkillCard.h"
#include "UI/Installers/UiTypes.h"

namespace Implementations::GameplayUI {

void RegisterGameplayUITypes(Engine::TypeRegistry& registry) {
  UI::RegisterUiTypes(registry);
  Engine::RegisterTypes<SkillCard, LevelupScreen, GameplayUIInstaller>(registry);
}

}  // namespace Implementations::GameplayUI
