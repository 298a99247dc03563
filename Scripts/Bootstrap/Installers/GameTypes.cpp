/*
 * Passes one type registry through the registration function of each module, so that a single call
 * fills it with the game's types. The calls run from top to bottom without conditions, and the
 * start-up components come last. Adding a module takes two edits: its header among the includes
 * and its call in the list.
 */
#include "Bootstrap/Installers/GameTypes.h"

#include "AIStateMachine/Installers/AIStateMachineTypes.h"
#include "Animations/Installers/AnimationsTypes.h"
#include "Audio/Installers/AudioTypes.h"
#include "Bootstrap/Specifics/BootstrapController.h"
#include "Bootstrap/Specifics/GameScope.h"
#include "Bootstrap/Specifics/Loader.h"
#include "Cameras/Installers/CamerasTypes.h"
#include "Cases/Installers/CasesTypes.h"
#include "Characteristics/Installers/CharacteristicsTypes.h"
#include "Characters/Installers/CharactersTypes.h"
#include "Combat/Installers/CombatTypes.h"
#include "Combat/Installers/DamageTypes.h"
#include "Combat/Installers/HealthTypes.h"
#include "Combat/Installers/ProjectileTypes.h"
#include "Combat/Installers/TargetTypes.h"
#include "Combat/Installers/WeaponTypes.h"
#include "Conditions/Installers/ConditionsTypes.h"
#include "Converters/Installers/ConvertersTypes.h"
#include "Customizations/Installers/CustomizationsTypes.h"
#include "DailyTasks/Installers/DailyTasksTypes.h"
#include "Data/Installers/DataTypes.h"
#include "Database/Installers/DatabaseTypes.h"
#include "DpsManager/Installers/DpsManagerTypes.h"
#include "Effects/Installers/EffectsTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Equipments/Installers/EquipmentsTypes.h"
#include "Events/Installers/EventsTypes.h"
#include "Extensions/Installers/ExtensionsTypes.h"
#include "Factories/Installers/FactoriesTypes.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Game/Installers/GameManagerTypes.h"
#include "Gameplay/Installers/LevelPlayTypes.h"
#include "Gameplay/Installers/LevelRunTypes.h"
#include "GameplayUI/Installers/GameplayUITypes.h"
#include "Gear/Installers/GearTypes.h"
#include "Input/Installers/InputTypes.h"
#include "Interplay/Installers/InterplayTypes.h"
#include "Inventories/Installers/InventoriesTypes.h"
#include "InventoryUI/Installers/InventoryUITypes.h"
#include "Items/Installers/ItemsTypes.h"
#include "LevelRewards/Installers/LevelRewardsTypes.h"
#include "Levels/Installers/LevelsTypes.h"
#include "Loading/Installers/LoadingTypes.h"
#include "Menus/Installers/MenusTypes.h"
#include "Merge/Installers/MergeTypes.h"
#include "Offers/Installers/OffersTypes.h"
#include "Playtime/Installers/PlaytimeTypes.h"
#include "Purchases/Installers/PurchasesTypes.h"
#include "Quests/Installers/QuestsTypes.h"
#include "Skills/Installers/SkillShotsTypes.h"
#include "Skills/Installers/SkillsControllerTypes.h"
#include "Skills/Installers/SkillsTypes.h"
#include "Spawners/Installers/SpawnersTypes.h"
#include "Status/Installers/StatusTypes.h"
#include "Supports/Installers/SupportsTypes.h"
#include "SupportsUI/Installers/SupportsUITypes.h"
#include "Turrets/Installers/BuffTypes.h"
#include "Turrets/Installers/TurretsTypes.h"
#include "Tutorial/Installers/TutorialTypes.h"
#include "UnitViews/Installers/UnitViewsTypes.h"
#include "Units/Installers/MovementTypes.h"
#include "Units/Installers/UnitStatesTypes.h"
#include "Units/Installers/UnitsTypes.h"
#include "Vocabulary/Installers/GameplayTypes.h"
#include "MenuTutorial/Installers/MenuTutorialTypes.h"

namespace Implementations::Bootstrap {

// The registry is filled in place and nothing is returned. A call left out still compiles; the
// types of that module are then simply not added by this function.
void RegisterGameTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterFundamentalsTypes(registry);
  Items::RegisterItemsTypes(registry);
  Inventories::RegisterInventoriesTypes(registry);
  // The Gameplay namespace is spread over two calls: this one, whose header lies in the Vocabulary
  // folder, and RegisterLevelRunTypes, which comes much later in the list.
  Gameplay::RegisterGameplayTypes(registry);
  Equipments::RegisterEquipmentsTypes(registry);
  Characteristics::RegisterCharacteristicsTypes(registry);
  // Combat is split into six registration functions, each with its own header under
  // Combat/Installers, so a new combat type belongs in the function of its own area.
  Combat::RegisterCombatTypes(registry);
  Combat::RegisterWeaponTypes(registry);
  Combat::RegisterTargetTypes(registry);
  Combat::RegisterProjectileTypes(registry);
  Combat::RegisterDamageTypes(registry);
  Combat::RegisterHealthTypes(registry);
  Extensions::RegisterExtensionsTypes(registry);
  Data::RegisterDataTypes(registry);
  Converters::RegisterConvertersTypes(registry);
  DpsManager::RegisterDpsManagerTypes(registry);
  // Folder and namespace differ here: the header is in AIStateMachine, the function in AI.
  AI::RegisterAIStateMachineTypes(registry);
  Database::RegisterDatabaseTypes(registry);
  Events::RegisterEventsTypes(registry);
  Levels::RegisterLevelsTypes(registry);
  // The header of this call lies in the Gameplay folder although the function is in Levels, so
  // look there when changing the level play types.
  Levels::RegisterLevelPlayTypes(registry);
  Spawners::RegisterSpawnersTypes(registry);
  Playtime::RegisterPlaytimeTypes(registry);
  Game::RegisterGameManagerTypes(registry);
  Loading::RegisterLoadingTypes(registry);
  Status::RegisterStatusTypes(registry);
  Units::RegisterUnitsTypes(registry);
  Units::RegisterMovementTypes(registry);
  Units::RegisterUnitStatesTypes(registry);
  Characters::RegisterCharactersTypes(registry);
  Factories::RegisterFactoriesTypes(registry);
  // The Skills namespace is registered in three steps: the base types here, the skill shots after
  // the turrets, and the controller types after the buffs. When reordering the list, keep the
  // skill shots below RegisterTurretsTypes.
  Skills::RegisterSkillsTypes(registry);
  Supports::RegisterSupportsTypes(registry);
  Turrets::RegisterTurretsTypes(registry);
  Skills::RegisterSkillShotsTypes(registry);  // its shoot kinds are built on the turrets' shoot handler
  Turrets::RegisterBuffTypes(registry);
  Skills::RegisterSkillsControllerTypes(registry);
  Gameplay::RegisterLevelRunTypes(registry);
  Purchases::RegisterPurchasesTypes(registry);
  // Another namespace that differs from its folder: Rewards is declared by the header in
  // LevelRewards.
  Rewards::RegisterLevelRewardsTypes(registry);
  Offers::RegisterOffersTypes(registry);
  Merge::RegisterMergeTypes(registry);
  Customizations::RegisterCustomizationsTypes(registry);
  Conditions::RegisterConditionsTypes(registry);
  Input::RegisterInputTypes(registry);
  Effects::RegisterEffectsTypes(registry);
  Animations::RegisterAnimationsTypes(registry);
  Cameras::RegisterCamerasTypes(registry);
  Audio::RegisterAudioTypes(registry);
  UnitViews::RegisterUnitViewsTypes(registry);
  GameplayUI::RegisterGameplayUITypes(registry);
  Gear::RegisterGearTypes(registry);
  Menus::RegisterMenusTypes(registry);
  Tutorial::RegisterTutorialTypes(registry);
  Quests::RegisterQuestsTypes(registry);
  DailyTasks::RegisterDailyTasksTypes(registry);
  Interplay::RegisterInterplayTypes(registry);
  InventoryUI::RegisterInventoryUITypes(registry);
  SupportsUI::RegisterSupportsUITypes(registry);
  MenuTutorial::RegisterMenuTutorialTypes(registry);
  // The start-up components have no registration function of their own and are named directly as
  // template arguments. A new one goes into this type list, with its header included above.
  Engine::RegisterTypes<Loader, GameScope, BootstrapController>(registry);
}

}  // namespace Implementations::Bootstrap
