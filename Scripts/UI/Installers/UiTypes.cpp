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
  Engine::RegisterTypes<UiElement, LoadingScreen, UiContainer>(registry);
  ::Services::Assets::RegisterInstantiateContracts<UiElement>(registry);
  Engine::RegisterTypes<UiElementParameters, UiConfig, UiManagerInstaller>(registry);
}

}  // namespace Implementations::UI
