/*
 * Starts a level asked for by the options and measures each run from the gameplay start event to
 * the level finished event. `PostInitialize` subscribes to both before it launches `StartLevel`, a
 * task that waits for start-up and loading, checks the number, then selects and loads the level.
 * The start handler resets the record and takes two time stamps, which the finish handler turns
 * into one log line. `Construct` has to run before `PostInitialize`, which uses the stored
 * pointers unchecked.
 */
#include "Gameplay/Basics/LevelRunDirector.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Gameplay/Specifics/Events/LevelEvents.h"

namespace Implementations::Gameplay {

void LevelRunDirector::Construct(Levels::LevelsManager& levelsManager, Loading::LoadingManager& loadingManager,
                                 Events::EventsManager& eventsManager, GameplayManager& gameplayManager,
                                 LevelRunRecord& record, Engine::Application& application,
                                 const LevelRunOptions& options) {
  _levelsManager = &levelsManager;
  _loadingManager = &loadingManager;
  _eventsManager = &eventsManager;
  _gameplayManager = &gameplayManager;
  _record = &record;
  _application = &application;
  // Held as a copy, so `SetOptions` can still replace it until `PostInitialize` reads it.
  _options = options;
}

void LevelRunDirector::PostInitialize() {
  const LevelRunOptions& options = _options;
  _quitAtLevelEnd = options.quitAtLevelEnd;
  if (!options.eventLogFile.empty()) {
    _eventFile.open(options.eventLogFile, std::ios::out | std::ios::trunc);
    if (!_eventFile) {
      Engine::Log::Error("Cannot write the event log {}: the run goes on without it", options.eventLogFile);
    } else {
      _eventLog = std::make_unique<Events::EventLog>(_eventFile);
      _eventLog->Describe<LevelFinishedEvent>(
          "LevelFinishedEvent", [](std::ostream& out, const LevelFinishedEvent& e) { out << " Won=" << e.Won; });
      // The bus gets a plain pointer while this class keeps ownership, which is why `Dispose`
      // detaches the log before destroying it.
      _eventsManager->SetObserver(_eventLog.get());
    }
  }
  _startToken = _gameplayManager->OnGameplayStart.Subscribe([this] { OnGameplayStarted(); });
  _finishedToken =
      _eventsManager->Subscribe<LevelFinishedEvent>([this](LevelFinishedEvent& event) { OnLevelFinished(event.Won); });
  if (options.level) {
    // The asked level replaces the start-up's own set, so that set is not played first.
    _loadingManager->SkipInitialSceneSet();
    StartLevel(*options.level).Forget();
  }
}

void LevelRunDirector::Dispose() {
  // Cancels the token that `StartLevel` passes to its wait for loading.
  _lifetime.Cancel();
  if (_eventsManager) {
    // Removes the observer only if it is still this director's log; one that other code has set
    // since stays in place.
    if (_eventLog && _eventsManager->Observer() == _eventLog.get()) _eventsManager->SetObserver(nullptr);
    _eventsManager->Unsubscribe<LevelFinishedEvent>(_finishedToken);
  }
  if (_gameplayManager) _gameplayManager->OnGameplayStart.Unsubscribe(_startToken);
  // The log was built on the file stream, so it goes first and the stream is closed after it.
  _eventLog.reset();
  if (_eventFile.is_open()) _eventFile.close();
}

Engine::Task<> LevelRunDirector::StartLevel(int level) {
  // The start-up's own scenes come first; then the level replaces them as a menu choice would.
  const Engine::Task<> startUp = _loadingManager->StartUpFlow();
  if (startUp.IsValid()) {
    try {
      co_await startUp;
    } catch (const Engine::OperationCanceled&) {
      // A cancelled start-up ends this task too, whereas the handler below lets the level load go
      // ahead.
      throw;
    } catch (const std::exception&) {
      // The start-up reports its own failure; the level is still tried.
    }
  }
  co_await Engine::WaitUntil([this] { return !_loadingManager->IsLoading(); }, _lifetime.Token());
  // The levels a player can reach: the basic ones, then each loop level once (later numbers repeat them).
  const int basics = _levelsManager->GetBasicsLevelsCount();
  const int loops = _levelsManager->GetLoopsLevelsCount();
  // With 5 basic and 10 loop levels, 15 is the last number accepted and 16 is refused. A number
  // inside the range is refused as well when it has no level data.
  if (level < 1 || level > basics + loops || !_levelsManager->GetLeveData(level)) {
    Engine::Log::Error("There is no level {} to start: the levels are 1 to {} ({} basic, then {} loop)", level,
                       basics + loops, basics, loops);
    if (_quitAtLevelEnd) _application->RequestQuit(kUnknownLevelExitCode);
    co_return;
  }
  if (level > _levelsManager->AvailableLevel())
    Engine::Log::Info("Level {} is not unlocked yet (the levels record unlocks up to level {}); it is played as asked",
                      level, _levelsManager->AvailableLevel());
  Engine::Log::Info("Starting level {}", level);
  _levelsManager->SelectLevel(level);
  _loadingManager->LoadGameplay();
}

void LevelRunDirector::OnGameplayStarted() {
  // Remembered at the start, so the report names the level that was played even if the current
  // level changes before the end.
  _playedLevel = _levelsManager->CurrentLevel();
  _record->Reset();
  _startGameSeconds = Engine::Time::UnscaledTimeSinceStart();
  // The steady clock never runs backwards, so the measured real time cannot be negative.
  _startWall = std::chrono::steady_clock::now();
}

void LevelRunDirector::OnLevelFinished(bool won) {
  const double simulated = Engine::Time::UnscaledTimeSinceStart() - _startGameSeconds;
  const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - _startWall).count();
  // For example, 120 simulated seconds in 4 real ones give 30.0; when no real time has passed the
  // result is 0 instead of a division by zero.
  const double speed = real > 0.0 ? simulated / real : 0.0;
  std::string rewards;
  // Joins the rewards with commas, for example "a +5, b +2"; an empty list is logged as "none".
  for (const auto& [itemId, amount] : _record->Rewards())
    rewards += (rewards.empty() ? "" : ", ") + itemId + " +" + std::to_string(amount);
  Engine::Log::Info(
      "Level {} {}: waves reached {}, kills {}, game time {:.2f} s, {:.1f} times faster than real time, rewards: {}",
      _playedLevel, won ? "won" : "lost", _record->WavesReached(), _record->Kills(),
      _gameplayManager->Clock().GameplayTime(), speed, rewards.empty() ? "none" : rewards);
  // A lost level also exits with 0, so the exit code does not tell a win from a loss.
  if (_quitAtLevelEnd) _application->RequestQuit(0);
}

}  // namespace Implementations::Gameplay
