/*
 * Fills the type registry with the classes of the in-run UI, so that content can name them by
 * their type strings. The modules this one builds on are registered first, so a single call brings
 * their types in too, and the module's own classes follow. Lookups by name depend on this having
 * run: LoadEndScreenBehaviour, for one, fails its read when the class it names is not in the
 * registry.
 */
#include "GameplayUI/Installers/GameplayUITypes.h"

#include "Data/Basics/DataManager.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Application/Application.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Events/Basics/EventsManager.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Installers/LevelRunTypes.h"
#include "Engine/Injection/Resolver.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Loading/Basics/LoadingManager.h"
#include "Rewards/Basics/RewardsManager.h"
#include "Skills/Basics/UpgradeGameplayManager.h"
#include "UI/Basics/IUiManager.h"
#include "UI/Basics/UiManager.h"
#include "GameplayUI/Installers/GameplayUIInstaller.h"
#include "GameplayUI/Specifics/Behaviours/LoadEndScreenBehaviour.h"
#include "GameplayUI/Specifics/Behaviours/LoadGameplayScreenBehaviour.h"
#include "GameplayUI/Specifics/BloodScreen.h"
#include "GameplayUI/Specifics/EndGameScreen.h"
#include "GameplayUI/Specifics/GameplayScreen.h"
#include "GameplayUI/Specifics/LevelupScreen.h"
#include "GameplayUI/Specifics/LoseScreen.h"
#include "GameplayUI/Specifics/MiniatureCardContainer.h"
#include "GameplayUI/Specifics/PauseScreen.h"
#include "GameplayUI/Specifics/SkillCard.h"
#include "GameplayUI/Specifics/TutorialScreen.h"
#include "GameplayUI/Specifics/WinScreen.h"
#include "GameplayUI/Specifics/UiEffectsController.h"
#include "GameplayUI/Specifics/VignetteScreen.h"
#include "Vocabulary/Installers/GameplayTypes.h"
#include "UI/Installers/UiTypes.h"

namespace Implementations::GameplayUI {

void RegisterGameplayUITypes(Engine::TypeRegistry& registry) {
  // Screens here derive from the UI module's AbstractScreen, so that module goes first.
  UI::RegisterUiTypes(registry);
  Gameplay::RegisterGameplayTypes(registry);
  Gameplay::RegisterLevelRunTypes(registry);  // the bases of the screen steps
  // EndGameScreen is listed beside WinScreen and LoseScreen because LoadEndScreenBehaviour looks
  // it up as the base to test the named class against; without it, reading that step would fail
  // whatever class it names.
  Engine::RegisterTypes<SkillCard, LevelupScreen, GameplayUIInstaller, GameplayScreen, PauseScreen, EndGameScreen,
                        WinScreen, LoseScreen, LoadGameplayScreenBehaviour, LoadEndScreenBehaviour, BloodScreen,
                        MiniatureCardContainer>(registry);
  Engine::RegisterTypes<TutorialScreen>(registry);
  Engine::RegisterTypes<VignetteScreen, UiEffectsController>(registry);
}

}  // namespace Implementations::GameplayUI
