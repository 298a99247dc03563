/*
 * Keeps text records by key, one storage file each, and reads them back through the configured
 * converters. Queued saves wait out a delay so that several requests for a key can end in one
 * write, and a producer postpones making the text until then. Quit and pause flush the queue and
 * switch to immediate writes. Every save ends in Write, which skips records that TryReceive could
 * not read and left in place. Construct must come first, since config and storage are used
 * unchecked.
 */
#include "Database/Basics/DatabaseManager.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/StorageError.h"
#include "Engine/Tasks/Waits.h"

namespace Implementations::Database {

DatabaseManager::~DatabaseManager() { StopFollowing(); }

// The application list may be empty; of several, the last is used. A version passed in wins over
// the application's own. Storage and application are kept as raw pointers, so both must outlive
// their use here.
void DatabaseManager::Construct(std::shared_ptr<DatabaseConfig> databaseConfig, Engine::IStorage& storage,
                                std::string version, std::vector<std::shared_ptr<Engine::Application>> application) {
  _databaseConfig = std::move(databaseConfig);
  _storage = &storage;
  _injectedApplication = application.empty() ? nullptr : application.back().get();
  _version = version.empty() && _injectedApplication ? _injectedApplication->Version() : std::move(version);
}

// Overwrites the stored version, so whoever needs the previous run's value must read it earlier.
void DatabaseManager::Initialize() {
  ProvideImmediatly(_databaseConfig->VersionKey(), _version);
  if (_injectedApplication) Follow(*_injectedApplication);
}

void DatabaseManager::Dispose() {
  StopFollowing();
  _lifetime.Cancel();
}

void DatabaseManager::Follow(Engine::Application& application) {
  StopFollowing();
  _application = &application;
  // Nothing runs after the quit: what is queued then, or later, is written at once.
  _quitSubscription = application.OnQuit.Subscribe([this] { SetWritesAtOnce(true); });
  _pauseSubscription = application.OnPauseChanged.Subscribe([this](bool paused) { SetWritesAtOnce(paused); });
}

// Clearing the pointer makes a second call harmless, as when Dispose is followed by the
// destructor.
void DatabaseManager::StopFollowing() {
  if (_application != nullptr) {
    _application->OnQuit.Unsubscribe(_quitSubscription);
    _application->OnPauseChanged.Unsubscribe(_pauseSubscription);
  }
  _application = nullptr;
}

void DatabaseManager::SetWritesAtOnce(bool atOnce) {
  // Set before the flush, so a save requested by a producer during it is written directly instead
  // of joining the queue being emptied.
  _writesAtOnce = atOnce;
  if (atOnce) ProvideQueuedNow();
}

bool DatabaseManager::IsSafeKey(const std::string& key) {
  if (key.empty() || key == "." || key == "..") return false;
  if (key.find("..") != std::string::npos) return false;
  // The unsigned parameter matters: as signed chars, UTF-8 bytes from 0x80 up would be negative
  // and fail the 0x20 test.
  return std::none_of(key.begin(), key.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f || c == '/' || c == '\\'; });
}

bool DatabaseManager::Contain(const std::string& key) const {
  if (!IsSafeKey(key)) return false;
  return _storage->Exists(FileName(key));
}

std::string DatabaseManager::Receive(const std::string& key) const {
  if (!Contain(key)) {
    Engine::Log::Error("Provided key is not exist in database");
    return "";
  }
  std::string text;
  try {
    text = _storage->ReadAllText(FileName(key), MaxRecordBytes);
  } catch (const Engine::StorageError& error) {
    Engine::Log::Error("Cannot read the record '{}': {}", key, error.what());
    return "";
  }
  for (const auto& converter : _databaseConfig->DatabaseConverters())
    if (converter) text = converter->Convert(text);
  return text;
}

// An oversized record is moved aside, which frees its key for new saves; after any other read
// error the key is blocked for this run.
std::optional<std::string> DatabaseManager::TryReceive(const std::string& key) {
  if (!Contain(key)) {
    Engine::Log::Error("Provided key is not exist in database");
    return std::nullopt;
  }
  std::string text;
  try {
    text = _storage->ReadAllText(FileName(key), MaxRecordBytes);
  } catch (const Engine::StorageError& error) {
    if (error.Failure() == Engine::StorageFailure::TooLarge) {
      KeepAside(key, error.what());
      return std::nullopt;
    }
    // Not corruption: the text may be whole, so it is neither moved nor overwritten.
    _leftInPlace[key] = error.what();
    Engine::Log::Error(
        "The record '{}' cannot be read ({}); it is left as it is, defaults are used and this run does "
        "not save it",
        key, error.what());
    return std::nullopt;
  }
  for (const auto& converter : _databaseConfig->DatabaseConverters())
    if (converter) text = converter->Convert(text);
  return text;
}

void DatabaseManager::ProvideByQueue(const std::string& key, std::string data) {
  if (key.empty()) {
    Engine::Log::Error("Received key is null or empty");
    return;
  }
  if (!IsSafeKey(key)) {
    Engine::Log::Error("Refused to save the record '{}': a key is a file name and must not hold separators, \"..\" or control characters", key);
    return;
  }
  if (_writesAtOnce) {
    ProvideImmediatly(key, std::move(data));
    return;
  }
  // This text is newer than a waiting producer, which would otherwise replace it in
  // ResolveProducer.
  _producers.erase(key);
  auto [entry, added] = _provideQueue.try_emplace(key, std::move(data));
  if (!added) {
    // The write already pending for the key takes the newer text.
    entry->second = std::move(data);
    return;
  }
  // Only the request that adds the entry starts a write, and later ones do not extend the delay:
  // with 1 second, requests at 0, 0.4 and 0.8 give one write of the third text at about 1.
  RunQueuedWrite(key).Forget();
}

void DatabaseManager::ProvideByQueue(const std::string& key, std::function<std::string()> produce) {
  if (!produce) return;
  // Refused keys also go to the text overload, which logs them.
  if (key.empty() || !IsSafeKey(key) || _writesAtOnce) {
    ProvideByQueue(key, produce());
    return;
  }
  _producers[key] = std::move(produce);
  // The empty string is a placeholder that ResolveProducer fills before the write.
  auto [entry, added] = _provideQueue.try_emplace(key, std::string());
  if (added) RunQueuedWrite(key).Forget();
}

void DatabaseManager::ResolveProducer(const std::string& key) {
  auto producer = _producers.find(key);
  if (producer == _producers.end()) return;
  std::function<std::string()> produce = std::move(producer->second);
  // Removed before the call, so a producer registered while this one runs is kept.
  _producers.erase(producer);
  auto entry = _provideQueue.find(key);
  if (entry != _provideQueue.end()) entry->second = produce();
}

Engine::Task<> DatabaseManager::RunQueuedWrite(std::string key) {
  co_await Engine::Delay(_databaseConfig->ProvidingDelaySeconds(), _lifetime.Token());
  ResolveProducer(key);
  auto entry = _provideQueue.find(key);
  if (entry == _provideQueue.end()) co_return;  // an immediate write took it over
  std::string text = entry->second;
  // The entry stays queued during the write so that new requests land in it. If "b" arrives while
  // "a" is being written, the texts differ and "b" is written next; if they match, the entry is
  // erased and the task ends.
  while (true) {
    _queuedInFlight[key] = text;
    co_await Write(key, text);
    _queuedInFlight.erase(key);
    ResolveProducer(key);
    // Searched again because the map may have changed during the await.
    entry = _provideQueue.find(key);
    if (entry == _provideQueue.end()) co_return;
    if (entry->second == text) {
      _provideQueue.erase(entry);
      co_return;
    }
    // Replaced while the write was in flight: write the newer text too.
    text = entry->second;
  }
}

void DatabaseManager::ProvideImmediatly(const std::string& key, std::string data) {
  if (!IsSafeKey(key)) {
    Engine::Log::Error("Refused to save the record '{}': a key is a file name and must not be empty or hold separators, \"..\" or control characters", key);
    return;
  }
  // Clears what is pending, so a delayed write cannot put older text over this one.
  _provideQueue.erase(key);
  _producers.erase(key);
  Write(key, std::move(data)).Forget();
}

void DatabaseManager::ProvideQueuedNow() {
  std::vector<std::string> waiting;
  // Keys are copied because ResolveProducer erases from the map. Producers go first, as the
  // comparison below needs their final texts.
  for (const auto& [key, produce] : _producers) waiting.push_back(key);
  for (const std::string& key : waiting) ResolveProducer(key);
  std::vector<std::string> keys;
  for (const auto& [key, text] : _provideQueue) {
    auto inFlight = _queuedInFlight.find(key);
    // Its write is on the way already; the storage finishes it.
    if (inFlight != _queuedInFlight.end() && inFlight->second == text) continue;
    keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());  // the same order of writes on every run
  for (const std::string& key : keys) {
    std::string text = std::move(_provideQueue.at(key));
    ProvideImmediatly(key, std::move(text));
  }
}

Engine::Task<> DatabaseManager::Write(std::string key, std::string data) {
  // The entry's presence blocks the write; its text only tells whether the warning is still due.
  if (auto kept = _leftInPlace.find(key); kept != _leftInPlace.end()) {
    // Logged once: the record could not be read at start, and an overwrite would lose it.
    if (!kept->second.empty())
      Engine::Log::Warning("The record '{}' is not saved in this run: it could not be read ({}) and is left as it is",
                           key, std::exchange(kept->second, {}));
    co_return;
  }
  try {
    co_await _storage->WriteAllTextAsync(FileName(key), std::move(data));
  } catch (const Engine::StorageError& error) {
    // The file keeps its previous text; later requests for the key still write.
    Engine::Log::Error("Cannot save the record '{}': {}", key, error.what());
  }
}

std::string DatabaseManager::KeepAside(const std::string& key, const std::string& reason) {
  try {
    const std::string aside = _storage->MoveAside(FileName(key));
    Engine::Log::Error("The record '{}' cannot be read ({}); it is kept as '{}' and defaults are used", key, reason, aside);
    return aside;
  } catch (const Engine::StorageError& error) {
    Engine::Log::Error("The record '{}' cannot be read ({}) and cannot be kept aside: {}", key, reason, error.what());
    return "";
  }
}

}  // namespace Implementations::Database
