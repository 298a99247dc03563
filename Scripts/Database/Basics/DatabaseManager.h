#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Database/Basics/DatabaseConfig.h"
#include "Engine/Application/Application.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/IDisposable.h"
#include "Engine/Injection/IInitializable.h"
#include "Engine/Storage/IStorage.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Database {

/// The game's save store: one text record per key, one file per key
/// ("<key>.database") in the app's private folder. Queued writes are debounced
/// on the scaled game clock, so a burst of saves of one key writes one file;
/// when the app quits or goes to the background every queued record is written
/// at once, and queued writes go straight to storage until the app comes back.
class DatabaseManager : public Engine::IInitializable, public Engine::IDisposable {
 public:
  static constexpr std::string_view Extension = ".database";
  /// Largest record read, in bytes; a larger file is unreadable.
  static constexpr std::size_t MaxRecordBytes = 1024 * 1024;

  DatabaseManager() = default;
  ~DatabaseManager() override;
  DatabaseManager(const DatabaseManager&) = delete;
  DatabaseManager& operator=(const DatabaseManager&) = delete;

  /// `version` is the app's version text, written at every start; empty takes the
  /// version of `application`, the application to follow when the scope has one.
  void Construct(std::shared_ptr<DatabaseConfig> databaseConfig, Engine::IStorage& storage, std::string version,
                 std::vector<std::shared_ptr<Engine::Application>> application = {});

  /// Writes the version record and follows the quit and pause of the injected application,
  /// which must outlive the manager's `Dispose`.
  void Initialize() override;
  /// Stops pending queued writes (they are not written) and stops following the app.
  void Dispose() override;

  /// Follows `application`: at its quit and when it goes to the background, writes
  /// every queued record at once (`ProvideQueuedNow`). Replaces any app followed before.
  void Follow(Engine::Application& application);

  /// True when the key's file exists.
  bool Contain(const std::string& key) const;
  /// The key's text after the configured converters, or "" (with an error log) when absent or unreadable.
  std::string Receive(const std::string& key) const;
  /// The key's text after the configured converters, or nothing (with an error log) when
  /// it cannot be used: absent; unreadable (the file is left as it is, and this run does
  /// not overwrite it); or larger than `MaxRecordBytes` (kept aside, see `KeepAside`).
  std::optional<std::string> TryReceive(const std::string& key);
  /// Writes `data` under `key` after the debounce delay; newer texts for the key replace older ones.
  void ProvideByQueue(const std::string& key, std::string data);
  /// As above, but the text is made by `produce` only when the write happens (after
  /// the delay, or at once when the app quits), so a burst of changes to a large
  /// record costs one serialisation. A later text or producer for the key replaces it.
  void ProvideByQueue(const std::string& key, std::function<std::string()> produce);
  /// Drops any queued text of `key` and writes `data` at once.
  void ProvideImmediatly(const std::string& key, std::string data);
  /// Writes every queued record at once, without waiting for its delay.
  void ProvideQueuedNow();

  /// Keeps an unreadable record aside under a new file name and logs it; the key
  /// then reads as absent. Returns the new file name, or "" when that failed.
  std::string KeepAside(const std::string& key, const std::string& reason);

  /// True while a queued write of `key` waits or runs.
  bool IsQueued(const std::string& key) const { return _provideQueue.contains(key); }

 private:
  static std::string FileName(const std::string& key) { return key + std::string(Extension); }
  /// A key is used as a file name: refuse what could leave the folder or make an odd name.
  static bool IsSafeKey(const std::string& key);
  void StopFollowing();
  void SetWritesAtOnce(bool atOnce);
  Engine::Task<> RunQueuedWrite(std::string key);
  Engine::Task<> Write(std::string key, std::string data);

  /// Turns the key's waiting producer, if any, into its queued text.
  void ResolveProducer(const std::string& key);

  std::unordered_map<std::string, std::string> _provideQueue;
  std::unordered_map<std::string, std::function<std::string()>> _producers;  // key -> text made at write time
  std::unordered_map<std::string, std::string> _queuedInFlight;  // key -> queued text being written now
  std::unordered_map<std::string, std::string> _leftInPlace;  // unreadable keys this run must not overwrite -> reason
  std::shared_ptr<DatabaseConfig> _databaseConfig;
  Engine::IStorage* _storage = nullptr;
  std::string _version;
  bool _writesAtOnce = false;  // the app is quitting or in the background
  Engine::Application* _application = nullptr;  // followed now
  Engine::Application* _injectedApplication = nullptr;
  Engine::SubscriptionToken _quitSubscription;
  Engine::SubscriptionToken _pauseSubscription;
  Engine::CancellationSource _lifetime;
};

}  // namespace Implementations::Database
