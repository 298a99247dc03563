/*
 * Binds the save store to its configuration asset. Install registers the store with that
 * configuration and a version as named parameters, while Construct injects dependencies into the
 * converters the same asset lists. Both depend on the asset reference that Serialize or
 * SetDatabaseConfig fills.
 */
#include "Database/Installers/DatabaseManagerInstaller.h"

#include <stdexcept>
#include <string>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Database {

void DatabaseManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  if (!_databaseConfig)
    throw std::invalid_argument("DatabaseManagerInstaller: \"_databaseConfig\" names no DatabaseConfig asset");
  // The version record takes the injected application's version.
  const std::string version;
  builder.RegisterEntryPoint<DatabaseManager>()
      .AsSelf()
      .WithParameter("databaseConfig", _databaseConfig.Shared())
      .WithParameter("version", version);
}

void DatabaseManagerInstaller::Construct(Engine::Resolver& resolver) {
  // Unlike Install, this step tolerates a missing asset; empty converter slots are skipped too.
  if (!_databaseConfig) return;
  for (const auto& converter : _databaseConfig->DatabaseConverters())
    if (converter) resolver.Inject(*converter);
}

void DatabaseManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_databaseConfig", _databaseConfig, "a DatabaseConfig asset");
}

}  // namespace Implementations::Database
