#include "UI/Installers/UiTypes.h"

#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneTypes.h"
#include "UI/Installers/UiManagerStandInInstaller.h"
#include "UI/Specifics/LoadingScreen.h"

namespace Implementations::UI {

void RegisterUiTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterSceneTypes(registry);
  Engine::RegisterInjectionTypes(registry);
  Engine::RegisterTypes<LoadingScreen, UiManagerStandInInstaller>(registry);
}

}  // namespace Implementations::UI
