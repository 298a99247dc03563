/*
 * Holds what DatabaseManager needs to know: how long a queued write waits, under which key the
 * running version is stored, and which converters a text passes through when it is read.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Database/Basics/DatabaseConverter.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Database {

/// Settings of the save store.
class DatabaseConfig : public Engine::Registered<DatabaseConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Database.DatabaseConfig, Game";

  /// Debounce delay of queued writes, in seconds of scaled game time.
  double ProvidingDelaySeconds() const { return _providingDelay; }
  // Used as a record key, so it must pass DatabaseManager::IsSafeKey; otherwise the version write
  // is refused with a logged error.
  const std::string& VersionKey() const { return _versionKey; }
  // Null elements are tolerated: the manager skips them.
  const std::vector<std::shared_ptr<DatabaseConverter>>& DatabaseConverters() const { return _databaseConverters; }

  void SetProvidingDelaySeconds(double seconds) { _providingDelay = seconds; }
  void SetVersionKey(std::string key) { _versionKey = std::move(key); }
  std::vector<std::shared_ptr<DatabaseConverter>>& MutableDatabaseConverters() { return _databaseConverters; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  double _providingDelay = 1.0;
  std::string _versionKey = "Version";
  std::vector<std::shared_ptr<DatabaseConverter>> _databaseConverters;
};

}  // namespace Implementations::Database
