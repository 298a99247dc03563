/*
 * Fills the caller's registry with what the menus need: first the types of the modules they build
 * on, then the menu classes themselves. It keeps no state of its own; everything goes into the one
 * registry passed down through the calls. A class named in the lists below needs its header
 * included above.
 */
#include "Menus/Installers/MenusTypes.h"

#include "Cases/Basics/CasesManager.h"
#include "Cases/Installers/CasesTypes.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Events/Basics/EventsManager.h"
#include "Extensions/Installers/ExtensionsTypes.h"
#include "Gameplay/Installers/LevelPlayTypes.h"
#include "Input/Installers/InputTypes.h"
#include "Input/Specifics/InputManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Installers/LevelsTypes.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Loading/Basics/LoadingManager.h"
#include "Loading/Installers/LoadingTypes.h"
#include "Menus/Specifics/Behaviours/OpenCaseBehaviour.h"
#include "Menus/Specifics/Controllers/ButtonStateController.h"
#include "Menus/Specifics/Controllers/InteractableRotator.h"
#include "Menus/Specifics/Controllers/MainMenuController.h"
#include "Menus/Specifics/MainScreen/MainMenuRewardPanel.h"
#include "Menus/Specifics/MainScreen/MainMenuScreen.h"
#include "Menus/Specifics/MainScreen/RewardBox.h"
#include "Menus/Specifics/Navigation/NavigationScreen.h"
#include "Menus/Specifics/Offers/CaseShopButtonContainer.h"
#include "Menus/Specifics/Offers/ComplexRewardContainer.h"
#include "Menus/Specifics/Offers/ShopOfferContainer.h"
#include "Menus/Specifics/Offers/SimpleOfferContainer.h"
#include "Menus/Specifics/RewardScreens/OpenCaseScreen.h"
#include "Menus/Specifics/RewardScreens/OpenRewardScreen.h"
#include "Menus/Specifics/Views/ItemRewardLabel.h"
#include "Menus/Specifics/Tasks/TaskScreen.h"
#include "Offers/Basics/OffersManager.h"
#include "Offers/Installers/OffersTypes.h"
#include "UI/Basics/UiManager.h"
#include "UI/Installers/UiTypes.h"

namespace Implementations::Menus {

void RegisterMenusTypes(Engine::TypeRegistry& registry) {
  // The UI types lead because menu classes build on them: InteractableRotator derives from
  // UI::UiElement and OpenCaseBehaviour from UI::Behaviour.
  UI::RegisterUiTypes(registry);
  // OpenCaseBehaviour drives a CaseInstance from this module.
  Cases::RegisterCasesTypes(registry);
  Extensions::RegisterExtensionsTypes(registry);  // the case model hands its clip events over a listener
  Offers::RegisterOffersTypes(registry);
  Levels::RegisterLevelsTypes(registry);
  Levels::RegisterLevelPlayTypes(registry);  // the level progress the reward panel reads
  Loading::RegisterLoadingTypes(registry);
  // InteractableRotator is injected with the InputManager and hears the end of a touch from it.
  Input::RegisterInputTypes(registry);
  // Scene components and the OpenCaseBehaviour step go through the same template. A new menu class
  // has to be added to a list here to be registered by this function.
  Engine::RegisterTypes<RewardBox, MainMenuRewardPanel, MainMenuScreen, NavigationScreen, OpenRewardScreen,
                        OpenCaseScreen, SimpleOfferContainer, CaseShopButtonContainer, MainMenuController,
                        InteractableRotator, ItemRewardLabel, OpenCaseBehaviour, ShopOfferContainer,
                        ComplexRewardContainer, ButtonStateController>(registry);
  Engine::RegisterTypes<TaskScreen>(registry);
}

}  // namespace Implementations::Menus
