#include "UI/Installers/UiTypes.h"

#include "Engine/Injection/IInstaller.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneTypes.h"
#include "UI/Installers/UiManagerStandInInstaller.h"
#include "UI/Specifics/LoadingScreen.h"
#include "UIHelpers/Installers/UIHelpersTypes.h"

namespace Implementations::UI {

void RegisterUiTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  Engine::RegisterSceneTypes(registry);
  UIHelpers::RegisterUIHelpersTypes(registry);
  registry.Register<Engine::IInstaller>("Engine.IInstaller, Engine");
  Engine::RegisterComponent<LoadingScreen>(registry, "Implementations.UI.LoadingScreen, Game", Bases<Engine::Component>{});
  registry.Register<UiManagerStandInInstaller>("Implementations.UI.UiManagerStandInInstaller, Game",
                                               Bases<Engine::ISerializable, Engine::IInstaller>{});
}

}  // namespace Implementations::UI
