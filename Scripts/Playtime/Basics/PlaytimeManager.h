#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/IDisposable.h"
#include "Engine/Injection/IPostInitializable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Basics/GameManager.h"

namespace Implementations::Playtime {

/// Counts the seconds of game time played over every run and saves them as
/// plain digits under "Playtime": every 60 counted seconds through the queue,
/// and at once whenever the app pauses, resumes or quits. The count is 64-bit
/// and stops at its largest value rather than wrapping.
class PlaytimeManager : public Engine::IPostInitializable, public Engine::IDisposable {
 public:
  static constexpr std::string_view DatabaseKey = "Playtime";

  void Construct(Database::DatabaseManager& databaseManager, Game::GameManager& gameManager);
  /// Loads the count (digits, white space around them allowed; anything else is kept
  /// aside and the count starts from 0) and starts counting.
  void PostInitialize() override;
  /// Stops counting and listening.
  void Dispose() override;

  bool IsEnabled() const { return _isEnabled; }
  std::chrono::seconds PlayedTime() const { return std::chrono::seconds(_secondsPlayed); }
  std::int64_t SecondsPlayed() const { return _secondsPlayed; }
  /// Starts the count again from 0; saved with the next save.
  void ResetSecondsPlayed() { _secondsPlayed = 0; }

  /// Raised every 60 counted seconds with the seconds played.
  Engine::Event<float> OnTimeSpend;

 private:
  Engine::Task<> CountSeconds();
  void LoadSecondsPlayed();
  void ProvideImmediately();

  Database::DatabaseManager* _databaseManager = nullptr;
  Game::GameManager* _gameManager = nullptr;
  std::int64_t _secondsPlayed = 0;
  bool _isEnabled = false;
  Engine::SubscriptionToken _pauseSubscription;
  Engine::SubscriptionToken _quitSubscription;
  Engine::CancellationSource _lifetime;
};

}  // namespace Implementations::Playtime
