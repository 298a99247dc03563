#include "Game/Installers/GameTypes.h"

#include "AIStateMachine/Installers/AIStateMachineTypes.h"
#include "Bootstrap/Specifics/BootstrapController.h"
#include "Bootstrap/Specifics/GameScope.h"
#include "Bootstrap/Specifics/Loader.h"
#include "Characteristics/Installers/CharacteristicsTypes.h"
#include "Characters/Installers/CharactersTypes.h"
#include "Converters/Installers/ConvertersTypes.h"
#include "Converters/Installers/ConvertorsManagerInstaller.h"
#include "Data/Installers/DataManagerInstaller.h"
#include "Data/Installers/DataTypes.h"
#include "Database/Basics/DatabaseConfig.h"
#include "Database/Installers/DatabaseManagerInstaller.h"
#include "DpsManager/Installers/DpsManagerInstaller.h"
#include "DpsManager/Installers/DpsManagerTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Events/Installers/EventsManagerInstaller.h"
#include "Extensions/Installers/ExtensionsTypes.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Game/Installers/GameManagerInstaller.h"
#include "Game/Specifics/GameEventsProvider.h"
#include "Levels/Basics/LevelData.h"
#include "Levels/Basics/LevelRewardData.h"
#include "Levels/Basics/LevelUpConfig.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Installers/LevelsManagerInstaller.h"
#include "Loading/Installers/LoadingTypes.h"
#include "Playtime/Installers/PlaytimeManagerInstaller.h"
#include "Rewards/Specifics/ItemReward.h"
#include "Status/Installers/StatusTypes.h"
#include "Units/Installers/UnitsTypes.h"

namespace Implementations::Game {

void RegisterApplicationCoreTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<Bootstrap::Loader, Bootstrap::GameScope, Bootstrap::BootstrapController, GameEventsProvider>(
      registry);

  Engine::RegisterTypes<GameManagerInstaller, Database::DatabaseManagerInstaller, Events::EventsManagerInstaller,
                        Levels::LevelsManagerInstaller, Playtime::PlaytimeManagerInstaller, Data::DataManagerInstaller,
                        DpsManager::DpsManagerInstaller, Converters::ConvertorsManagerInstaller>(registry);

  Engine::RegisterTypes<Database::DatabaseConverter, Database::DatabaseConfig, Levels::LevelUpConfig, Levels::LevelData,
                        Levels::LevelsConfig, Rewards::ItemReward, Levels::LevelRewardData>(registry);
}

void RegisterGameTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterFundamentalsTypes(registry);
  Characteristics::RegisterCharacteristicsTypes(registry);
  Extensions::RegisterExtensionsTypes(registry);
  Data::RegisterDataTypes(registry);
  Converters::RegisterConvertersTypes(registry);
  DpsManager::RegisterDpsManagerTypes(registry);
  AI::RegisterAIStateMachineTypes(registry);
  RegisterApplicationCoreTypes(registry);
  Loading::RegisterLoadingTypes(registry);
  Status::RegisterStatusTypes(registry);
  Units::RegisterUnitsTypes(registry);
  Characters::RegisterCharactersTypes(registry);
}

}  // namespace Implementations::Game
