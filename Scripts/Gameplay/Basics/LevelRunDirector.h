#pragma once

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Application/Application.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/IDisposable.h"
#include "Engine/Injection/IPostInitializable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/EventLog.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Basics/LevelRunOptions.h"
#include "Gameplay/Basics/LevelRunRecord.h"
#include "Levels/Basics/LevelsManager.h"
#include "Loading/Basics/LoadingManager.h"

namespace Implementations::Gameplay {

/// Carries out the command line's level options (`LevelRunOptions`) and reports each
/// level's end. After start-up it selects the asked level, as the menu's play button does,
/// and loads its gameplay scenes. The levels are 1 to the basic levels plus the loop levels
/// (each loop level once); another number is an error naming that range (and, when the run
/// quits at the level's end, a failed exit). A level the levels record has not unlocked yet
/// is played as asked, with one line saying so. At every level's end it logs
/// "Level N won" (or lost) with the waves reached, the kills, the level's game time and how
/// many times faster than real time the level ran, and quits when asked to. With an event
/// log file it writes every bus event there. Real time is read only for that report.
class LevelRunDirector : public Engine::IPostInitializable, public Engine::IDisposable {
 public:
  /// Exit code of a run whose asked level does not exist.
  static constexpr int kUnknownLevelExitCode = 3;

  void Construct(Levels::LevelsManager& levelsManager, Loading::LoadingManager& loadingManager,
                 Events::EventsManager& eventsManager, GameplayManager& gameplayManager, LevelRunRecord& record,
                 Engine::Application& application, const LevelRunOptions& options);

  /// Reads the options: opens the event log, listens for level ends, starts the asked level.
  void PostInitialize() override;
  /// Detaches and closes the event log; stops listening.
  void Dispose() override;

  /// Options to use instead of the injected ones (tests).
  void SetOptions(LevelRunOptions options) { _options = std::move(options); }

 private:
  Engine::Task<> StartLevel(int level);
  void OnGameplayStarted();
  void OnLevelFinished(bool won);

  Levels::LevelsManager* _levelsManager = nullptr;
  Loading::LoadingManager* _loadingManager = nullptr;
  Events::EventsManager* _eventsManager = nullptr;
  GameplayManager* _gameplayManager = nullptr;
  LevelRunRecord* _record = nullptr;
  Engine::Application* _application = nullptr;

  LevelRunOptions _options;
  bool _quitAtLevelEnd = false;
  std::ofstream _eventFile;
  std::unique_ptr<Events::EventLog> _eventLog;
  Engine::SubscriptionToken _startToken;
  Engine::SubscriptionToken _finishedToken;
  Engine::CancellationSource _lifetime;

  int _playedLevel = 0;
  double _startGameSeconds = 0.0;
  std::chrono::steady_clock::time_point _startWall;
};

}  // namespace Implementations::Gameplay
