#include "Playtime/Basics/PlaytimeManager.h"

#include <charconv>
#include <string>

#include "Engine/Tasks/Waits.h"

namespace Implementations::Playtime {

void PlaytimeManager::Construct(Database::DatabaseManager& databaseManager, Game::GameManager& gameManager) {
  _databaseManager = &databaseManager;
  _gameManager = &gameManager;
  _isConstructed = true;
}

void PlaytimeManager::PostInitialize() { Start().Forget(); }

Engine::Task<> PlaytimeManager::Start() {
  co_await Engine::WaitUntil([this] { return _isConstructed; }, _lifetime.Token());
  LoadSecondsPlayed();
  CountSeconds().Forget();
  _pauseSubscription = _gameManager->OnApplicationPause.Subscribe([this] { ProvideImmediately(); });
  _quitSubscription = _gameManager->OnApplicationQuit.Subscribe([this] { ProvideImmediately(); });
  _isEnabled = true;
}

void PlaytimeManager::LoadSecondsPlayed() {
  _secondsPlayed = 0;
  const std::string key(DatabaseKey);
  if (!_databaseManager->Contain(key)) return;
  const std::string text = _databaseManager->Receive(key);
  int seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (error != std::errc() || end != text.data() + text.size() || seconds < 0) {
    // An unreadable count (an interrupted write can leave an empty file) must not stop the counter.
    _databaseManager->KeepAside(key, "expected a whole number of seconds");
    return;
  }
  _secondsPlayed = seconds;
}

Engine::Task<> PlaytimeManager::CountSeconds() {
  while (true) {
    co_await Engine::Delay(1.0, _lifetime.Token());
    ++_secondsPlayed;
    if (_secondsPlayed % 60 == 0) {
      _databaseManager->ProvideByQueue(std::string(DatabaseKey), std::to_string(_secondsPlayed));
      OnTimeSpend.Raise(static_cast<float>(_secondsPlayed));
    }
  }
}

void PlaytimeManager::ProvideImmediately() {
  if (_isConstructed) _databaseManager->ProvideImmediatly(std::string(DatabaseKey), std::to_string(_secondsPlayed));
}

void PlaytimeManager::Dispose() {
  if (_gameManager) {
    _gameManager->OnApplicationPause.Unsubscribe(_pauseSubscription);
    _gameManager->OnApplicationQuit.Unsubscribe(_quitSubscription);
  }
  _isEnabled = false;
  _lifetime.Cancel();
}

}  // namespace Implementations::Playtime
