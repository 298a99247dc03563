/*
 * Fills one type registry with the classes that UI content can name. It first calls the
 * registration functions of the engine, layout helper, asset and data modules, then adds the UI's
 * own types in groups with other game modules in between, and ends with the effects and attribute
 * views. The registry passed in is the only state. Content refers to classes by registered name,
 * as the keys of `UiConfig` do, so a new class has to be registered before content can use it.
 */
#include "UI/Installers/UiTypes.h"

#include "Assets/Basics/AssetsManager.h"
#include "Assets/Installers/AssetsTypes.h"
#include "Data/Installers/DataTypes.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Particles/ParticleTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneTypes.h"
#include "Engine/UI/Interactable.h"
#include "Inventories/Installers/InventoriesTypes.h"
#include "Items/Installers/ItemsTypes.h"
#include "Purchases/Installers/PurchasesTypes.h"
#include "Rewards/Installers/RewardsTypes.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"
#include "UI/Basics/Behaviour.h"
#include "UI/Basics/ComplexBehaviour.h"
#include "UI/Basics/DelayBehaviour.h"
#include "UI/Basics/IBehaviour.h"
#include "UI/Basics/IRewardsStatus.h"
#include "UI/Basics/UiConfig.h"
#include "UI/Basics/UiElementParameters.h"
#include "UI/Basics/UiManager.h"
#include "UI/Installers/UiManagerInstaller.h"
#include "UI/Installers/UiViewTypes.h"
#include "UI/Specifics/BehavioursController.h"
#include "UI/Specifics/Behaviours/AppearanceFloatingUpBehaviour.h"
#include "UI/Specifics/Behaviours/ButtonStateBehaviour.h"
#include "UI/Specifics/Behaviours/EnableDisableElementBehaviour.h"
#include "UI/Specifics/Behaviours/FadeBehaviour.h"
#include "UI/Specifics/Behaviours/MoveToBottomBehaviour.h"
#include "UI/Specifics/Behaviours/OpacityBehaviour.h"
#include "UI/Specifics/Behaviours/ScaleEaseBehaviour.h"
#include "UI/Specifics/Behaviours/SetActiveBehaviour.h"
#include "UI/Specifics/Behaviours/SetButtonContentPositionBehaviour.h"
#include "UI/Specifics/Behaviours/SetTargetsBehaviour.h"
#include "UI/Specifics/Behaviours/ShowRewardsBehaviour.h"
#include "UI/Specifics/Behaviours/WaitButonClickBehaviour.h"
#include "UI/Specifics/LoadingScreen.h"
#include "UI/Specifics/UiContainer.h"
#include "UI/Specifics/UiElement.h"
#include "UI/Specifics/Views/AbstractDataView.h"
#include "UI/Specifics/Views/AbstractScreen.h"
#include "UI/Specifics/Views/BaseDataContainer.h"
#include "UI/Specifics/Views/Button.h"
#include "UI/Specifics/Views/DataContainerSlot.h"
#include "UIHelpers/Installers/UIHelpersTypes.h"

namespace Implementations::UI {

void RegisterUiTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterSceneTypes(registry);
  UIHelpers::RegisterUIHelpersTypes(registry);
  Assets::RegisterAssetsTypes(registry);
  // The hide parent of the elements is published by a transform provider.
  Data::RegisterDataTypes(registry);
  Engine::RegisterInjectionTypes(registry);
  Engine::RegisterAnimationTypes(registry);
  Engine::RegisterParticleTypes(registry);
  // `UiElement` and its instantiate contracts go in ahead of `UiElementParameters`, whose
  // "Contract" field holds such a contract.
  Engine::RegisterTypes<UiElement, LoadingScreen, UiContainer>(registry);
  ::Services::Assets::RegisterInstantiateContracts<UiElement>(registry);
  // `UiManager` is not in this list: `UiManagerInstaller` hands it to the container builder, so
  // content names the installer and not the manager.
  Engine::RegisterTypes<UiElementParameters, UiConfig, UiManagerInstaller>(registry);
  Rewards::RegisterRewardsTypes(registry);
  Items::RegisterItemsTypes(registry);
  Inventories::RegisterInventoriesTypes(registry);
  Purchases::RegisterPurchasesTypes(registry);
  // `BaseDataContainer` is the one type of this list that also gets instantiate contracts, in the
  // next statement. Registering a class here does not by itself add contracts for it.
  Engine::RegisterTypes<AbstractDataView, BaseDataContainer, DataContainerSlot, Button, AbstractScreen>(registry);
  ::Services::Assets::RegisterInstantiateContracts<BaseDataContainer>(registry);
  // `IBehaviour` and `Behaviour` stand ahead of the steps, such as `ButtonStateBehaviour`, that
  // derive from `Behaviour`; keep bases first when adding one. A step has to be listed itself, as
  // registering its base does not make its own type name known.
  Engine::RegisterTypes<IBehaviour, Behaviour, IRewardsStatus, ComplexBehaviour, DelayBehaviour,
                        EnableDisableElementBehaviour, SetActiveBehaviour, SetButtonContentPositionBehaviour,
                        SetImagesColorBehaviour, SetImagesSpriteBehaviour, SetTextsColorBehaviour,
                        SetTextsValueBehaviour, OpacityBehaviour, FadeBehaviour, AppearanceFloatingUpBehaviour,
                        ScaleEaseBehaviour, WaitButonClickBehaviour, ButtonStateBehaviour, ShowRewardsBehaviour,
                        MoveToBottomBehaviour, BehavioursController>(registry);
  RegisterUiViewTypes(registry);
}

}  // namespace Implementations::UI
