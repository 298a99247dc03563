/*
 * Puts the configured table into the container: FactoriesManager gets it as its "config"
 * parameter, and a UnitsFactory in the table is also registered under its units interface, so both
 * routes reach the same object.
 */
#include "Factories/Installers/FactoriesInstaller.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/UnitsFactory.h"

namespace Implementations::Factories {

void FactoriesInstaller::Install(Engine::ContainerBuilder& builder) {
  if (!_config) throw std::invalid_argument("FactoriesInstaller: \"_config\" names no FactoriesConfig asset");
  builder.RegisterEntryPoint<FactoriesManager>().AsSelf().As<IFactoriesTable>().WithParameter("config", _config.Shared());
  std::shared_ptr<UnitsFactory> unitsFactory;
  // GetFactory throws when no entry has this class and returns null when the entry is empty; in
  // both cases unitsFactory stays null and the registration below is skipped.
  try {
    unitsFactory = _config->GetFactory<UnitsFactory>();
  } catch (const std::logic_error&) {
    // A table without a units factory: nothing spawns units in this run.
  }
  if (unitsFactory) builder.RegisterInstance<Units::IUnitsFactory>(unitsFactory);
  Engine::Log::Info("Factories installed: {}", _config->Factories().size());
}

void FactoriesInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_config", _config, "a FactoriesConfig asset");
}

}  // namespace Implementations::Factories
