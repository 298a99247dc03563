#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Database/Basics/DatabaseConfig.h"
#include "Engine/Injection/IDisposable.h"
#include "Engine/Injection/IInitializable.h"
#include "Engine/Storage/IStorage.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Database {

/// The game's save store: one text record per key, one file per key
/// ("<key>.database") in the app's private folder. Queued writes are debounced
/// on the scaled game clock, so a burst of saves of one key writes one file.
class DatabaseManager : public Engine::IInitializable, public Engine::IDisposable {
 public:
  static constexpr std::string_view Extension = ".database";

  /// `version` is the app's version text, written at every start.
  void Construct(std::shared_ptr<DatabaseConfig> databaseConfig, Engine::IStorage& storage, std::string version);

  /// Writes the version record.
  void Initialize() override;
  /// Stops pending queued writes (they are not written).
  void Dispose() override;

  /// True when the key's file exists.
  bool Contain(const std::string& key) const;
  /// The key's text after the configured converters, or "" (with an error log) when absent.
  std::string Receive(const std::string& key) const;
  /// Writes `data` under `key` after the debounce delay; newer texts for the key replace older ones.
  void ProvideByQueue(const std::string& key, std::string data);
  /// Drops any queued text of `key` and writes `data` at once.
  void ProvideImmediatly(const std::string& key, std::string data);

  /// Keeps an unreadable record aside under a new file name and logs it; the key
  /// then reads as absent. Returns the new file name, or "" when that failed.
  std::string KeepAside(const std::string& key, const std::string& reason);

  /// True while a queued write of `key` waits or runs.
  bool IsQueued(const std::string& key) const { return _provideQueue.contains(key); }

 private:
  static std::string FileName(const std::string& key) { return key + std::string(Extension); }
  /// A key is used as a file name: refuse what could leave the folder or make an odd name.
  static bool IsSafeKey(const std::string& key);
  Engine::Task<> RunQueuedWrite(std::string key);
  Engine::Task<> Write(std::string key, std::string data);

  std::unordered_map<std::string, std::string> _provideQueue;
  std::shared_ptr<DatabaseConfig> _databaseConfig;
  Engine::IStorage* _storage = nullptr;
  std::string _version;
  Engine::CancellationSource _lifetime;
};

}  // namespace Implementations::Database
