/*
 * Keeps a running count of seconds played and persists it through the database manager.
 * PostInitialize loads the stored text, starts a coroutine that adds one each second, and hooks
 * pause and quit so that the count is written at once. The load, the coroutine and the handlers
 * all work on the same counter. Dispose unhooks the handlers and cancels the token that the
 * coroutine waits on.
 */
#include "Playtime/Basics/PlaytimeManager.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Tasks/Waits.h"

namespace Implementations::Playtime {
namespace {

// Plain decimal digits, with any white space around them (a hand-edited file).
std::optional<std::int64_t> ReadSeconds(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  // Only the ends are trimmed: " 42 " becomes "42", while "4 2" keeps its inner space and is
  // refused below, where parsing stops after the 4.
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // from_chars accepts a leading minus, so without this test "-5" would load as a negative count.
  if (text.front() < '0' || text.front() > '9') return std::nullopt;  // no sign
  std::int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // Both tests are needed: a number too large for 64 bits sets the error, while "12abc" parses as
  // 12 without one and shows only in the end pointer.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seconds;
}

}  // namespace

void PlaytimeManager::Construct(Database::DatabaseManager& databaseManager, Game::GameManager& gameManager) {
  _databaseManager = &databaseManager;
  _gameManager = &gameManager;
}

void PlaytimeManager::PostInitialize() {
  // Loading comes first because it sets the count to zero before reading; the handlers are hooked
  // afterwards, so a save from them writes the loaded count.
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
  const std::optional<std::string> text = _databaseManager->TryReceive(key);
  if (!text) return;  // logged; counting starts from zero
  const std::optional<std::int64_t> seconds = ReadSeconds(*text);
  if (!seconds) {
    // An unreadable count (an interrupted write can leave an empty file) must not stop the counter.
    _databaseManager->KeepAside(key, "expected a whole number of seconds");
    return;
  }
  _secondsPlayed = *seconds;
}

Engine::Task<> PlaytimeManager::CountSeconds() {
  while (true) {
    // The loop has no exit condition of its own and relies on the lifetime token to end it.
    co_await Engine::Delay(1.0, _lifetime.Token());
    if (_secondsPlayed < std::numeric_limits<std::int64_t>::max()) ++_secondsPlayed;
    // The test uses the total over every run, not the time since start: a count loaded as 59 is
    // queued and announced after one second, at 60, and next at 120.
    if (_secondsPlayed % 60 == 0) {
      _databaseManager->ProvideByQueue(std::string(DatabaseKey), std::to_string(_secondsPlayed));
      OnTimeSpend.Raise(static_cast<float>(_secondsPlayed));
    }
  }
}

void PlaytimeManager::ProvideImmediately() {
  if (_databaseManager) _databaseManager->ProvideImmediatly(std::string(DatabaseKey), std::to_string(_secondsPlayed));
}

void PlaytimeManager::Dispose() {
  // The pointer is null if Construct never ran, and then there is no subscription to remove.
  if (_gameManager) {
    _gameManager->OnApplicationPause.Unsubscribe(_pauseSubscription);
    _gameManager->OnApplicationQuit.Unsubscribe(_quitSubscription);
  }
  _isEnabled = false;
  _lifetime.Cancel();
}

}  // namespace Implementations::Playtime
