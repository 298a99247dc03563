#include "UI/Installers/UiTypes.h"

#include "Assets/Installers/AssetsTypes.h"
#include "Data/Installers/DataTypes.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneTypes.h"
#include "Engine/UI/Interactable.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"
#include "UI/Basics/UiConfig.h"
#include "UI/Basics/UiElementParameters.h"
#include "UI/Installers/UiManagerInstaller.h"
#include "UI/Specifics/LoadingScreen.h"
#include "UI/Specifics/UiContainer.h"
#include "UI/Specifics/UiElement.h"
#include "UIHelpers/Installers/UIHelpersTypes.h"

namespace Implementations::UI {

void RegisterUiTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterSceneTypes(registry);
  UIHelpers::RegisterUIHelpersTypes(registry);
  Assets::RegisterAssetsTypes(registry);
  // The hide parent of the elements is published by a transform provider.
  Data::RegisterDataTypes(registry);
  Engine::RegisterInjectionTypes(registry);
  Engine::RegisterComponent<UiElement>(registry, "Implementations.UI.UiElement, Game", Engine::Bases<Engine::Interactable>{});
  Engine::RegisterComponent<LoadingScreen>(registry, "Implementations.UI.LoadingScreen, Game", Engine::Bases<UiElement>{});
  Engine::RegisterComponent<UiContainer>(registry, "Implementations.UI.UiContainer, Game", Engine::Bases<Engine::Component>{});
  ::Services::Assets::RegisterInstantiateContracts<UiElement>(registry);
  registry.Register<UiElementParameters>("Implementations.UI.UiElementParameters, Game",
                                         Engine::Bases<Engine::ISerializable>{});
  registry.Register<UiConfig>("Implementations.UI.UiConfig, Game", Engine::Bases<Engine::ISerializable>{});
  registry.Register<UiManagerInstaller>("Implementations.UI.UiManagerInstaller, Game",
                                        Engine::Bases<Engine::ISerializable, Engine::IInstaller>{});
}

}  // namespace Implementations::UI
