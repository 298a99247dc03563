#pragma once

#include <memory>
#include <string_view>

#include "Database/Basics/DatabaseConfig.h"
#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Database {

/// Registers the save store as an entry point with the named parameter "databaseConfig".
class DatabaseManagerInstaller
    : public Engine::Registered<DatabaseManagerInstaller, Engine::ISerializable, Engine::IInstaller>,
      public Engine::Injectable<DatabaseManagerInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Database.DatabaseManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Injects the configured converters.
  void Construct(Engine::Resolver& resolver);
  /// Reads or writes "_databaseConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  void SetDatabaseConfig(std::shared_ptr<DatabaseConfig> config) { _databaseConfig = std::move(config); }

 private:
  Engine::AssetPtr<DatabaseConfig> _databaseConfig;
};
}  // namespace Implementations::Database
