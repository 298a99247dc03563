/*
 * Fills the type registry with the game's classes under text names, each with the bases it can be
 * used as. RegisterGameTypes is the full entry point and calls one function per module, with the
 * application core among them. RegisterApplicationCoreTypes lists its classes by hand, in groups:
 * the installer interface, scene components, installers, then plain data records. A new core class
 * needs its own entry in the matching group.
 */
#include "Game/Installers/GameTypes.h"

#include <string>

#include "AIStateMachine/Installers/AIStateMachineTypes.h"
#include "Bootstrap/Specifics/BootstrapController.h"
#include "Bootstrap/Specifics/GameScope.h"
#include "Bootstrap/Specifics/Loader.h"
#include "Characteristics/Installers/CharacteristicsTypes.h"
#include "Characters/Installers/CharactersTypes.h"
#include "Combat/Installers/CombatTypes.h"
#include "Converters/Installers/ConvertersTypes.h"
#include "Converters/Installers/ConvertorsManagerInstaller.h"
#include "Data/Installers/DataManagerInstaller.h"
#include "Data/Installers/DataTypes.h"
#include "DpsManager/Installers/DpsManagerInstaller.h"
#include "DpsManager/Installers/DpsManagerTypes.h"
#include "Extensions/Installers/ExtensionsTypes.h"
#include "Factories/Installers/FactoriesTypes.h"
#include "Database/Basics/DatabaseConfig.h"
#include "Database/Installers/DatabaseManagerInstaller.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Events/Installers/EventsManagerInstaller.h"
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

namespace {
// Builds the registered name from the module and class: "Levels.LevelData" becomes
// "Implementations.Levels.LevelData, " followed by the value of kGameModule. The text is
// independent of the C++ identifier, so renaming a class does not change it, while editing the
// text changes the name that type-tagged data must use.
std::string Name(const char* qualifiedClass) {
  return std::string("Implementations.") + qualifiedClass + ", " + Fundamentals::kGameModule;
}
}  // namespace

void RegisterApplicationCoreTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  using Engine::ISerializable;
  using Fundamentals::IData;
  // The interface gets its own entry, under an engine name and not through Name(), ahead of the
  // installers that list it in their Bases.
  registry.Register<Engine::IInstaller>("Engine.IInstaller, Engine");

  // Scene components go through RegisterComponent instead of the registry's own Register, with
  // Engine::Component as their one listed base.
  Engine::RegisterComponent<Bootstrap::Loader>(registry, Name("Bootstrap.Loader"), Bases<Engine::Component>{});
  Engine::RegisterComponent<Bootstrap::GameScope>(registry, Name("Bootstrap.GameScope"), Bases<Engine::Component>{});
  Engine::RegisterComponent<Bootstrap::BootstrapController>(registry, Name("Bootstrap.BootstrapController"),
                                                            Bases<Engine::Component>{});
  Engine::RegisterComponent<GameEventsProvider>(registry, Name("Game.GameEventsProvider"), Bases<Engine::Component>{});

  // Installers list two bases: ISerializable, through which their fields are read and written, and
  // IInstaller, through which they are run. The list repeats the class's own inheritance, so a
  // change of bases in the class must be made here too.
  registry.Register<GameManagerInstaller>(Name("Game.GameManagerInstaller"), Bases<ISerializable, Engine::IInstaller>{});
  registry.Register<Database::DatabaseManagerInstaller>(Name("Database.DatabaseManagerInstaller"),
                                                        Bases<ISerializable, Engine::IInstaller>{});
  registry.Register<Events::EventsManagerInstaller>(Name("Events.EventsManagerInstaller"),
                                                    Bases<ISerializable, Engine::IInstaller>{});
  registry.Register<Levels::LevelsManagerInstaller>(Name("Levels.LevelsManagerInstaller"),
                                                    Bases<ISerializable, Engine::IInstaller>{});
  registry.Register<Playtime::PlaytimeManagerInstaller>(Name("Playtime.PlaytimeManagerInstaller"),
                                                        Bases<ISerializable, Engine::IInstaller>{});
  registry.Register<Data::DataManagerInstaller>(Name("Data.DataManagerInstaller"),
                                                Bases<ISerializable, Engine::IInstaller>{});
  registry.Register<DpsManager::DpsManagerInstaller>(Name("DpsManager.DpsManagerInstaller"),
                                                     Bases<ISerializable, Engine::IInstaller>{});
  // The class name is spelled "Convertors" but its namespace "Converters"; the registered name
  // keeps both spellings.
  registry.Register<Converters::ConvertorsManagerInstaller>(Name("Converters.ConvertorsManagerInstaller"),
                                                            Bases<ISerializable, Engine::IInstaller>{});

  // From here on the entries are data records, which are serializable but are not installers.
  registry.Register<Database::DatabaseConverter>(Name("Database.DatabaseConverter"), Bases<ISerializable>{});
  registry.Register<Database::DatabaseConfig>(Name("Database.DatabaseConfig"), Bases<ISerializable>{});
  registry.Register<Levels::LevelUpConfig>(Name("Levels.LevelUpConfig"), Bases<ISerializable>{});
  // LevelData also lists IData, as ItemReward does below. This function names that interface
  // without registering it, unlike IInstaller above.
  registry.Register<Levels::LevelData>(Name("Levels.LevelData"), Bases<ISerializable, IData>{});
  registry.Register<Levels::LevelsConfig>(Name("Levels.LevelsConfig"), Bases<ISerializable>{});
  registry.Register<Rewards::ItemReward>(Name("Rewards.ItemReward"), Bases<ISerializable, IData>{});
  registry.Register<Levels::LevelRewardData>(Name("Levels.LevelRewardData"), Bases<ISerializable>{});
}

void RegisterGameTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterFundamentalsTypes(registry);
  Characteristics::RegisterCharacteristicsTypes(registry);
  Extensions::RegisterExtensionsTypes(registry);
  Data::RegisterDataTypes(registry);
  Converters::RegisterConvertersTypes(registry);
  DpsManager::RegisterDpsManagerTypes(registry);
  AI::RegisterAIStateMachineTypes(registry);
  // The core is registered after the modules above it and before loading, status, combat and the
  // rest. It is also a public function, so it can be called without the other modules.
  RegisterApplicationCoreTypes(registry);
  Loading::RegisterLoadingTypes(registry);
  Status::RegisterStatusTypes(registry);
  Combat::RegisterCombatTypes(registry);
  Units::RegisterUnitsTypes(registry);
  Characters::RegisterCharactersTypes(registry);
  Factories::RegisterFactoriesTypes(registry);
}

}  // namespace Implementations::Game
