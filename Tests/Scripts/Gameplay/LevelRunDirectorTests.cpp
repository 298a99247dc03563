/*
 * Plays a whole level run on virtual time and checks what the director reports when it ends. A won
 * or lost event on the bus starts the matching end list in the behaviours controller; once that
 * list has run, the director logs a summary line, requests the quit and has written the events to
 * a file with their frame numbers. The LevelRun struct wires all this by hand, and its setup and
 * teardown depend on the order of the steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Gameplay/Basics/GameplayBehavioursController.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Basics/GameplayTimeTracker.h"
#include "Gameplay/Basics/LevelRunDirector.h"
#include "Gameplay/Specifics/Behaviours/DelayBehaviour.h"
#include "Gameplay/Specifics/Behaviours/EndGameplayBehaviour.h"
#include "Gameplay/Specifics/Behaviours/StartGameplayBehaviour.h"
#include "Levels/Basics/LevelsManager.h"
#include "Loading/Basics/LoadingManager.h"
#include "Support/FakeStorage.h"

using namespace Implementations;
using namespace Implementations::Gameplay;

namespace {

// Returns the whole text of the file. One that cannot be opened gives an empty string, which then
// shows up as a mismatch in the comparison.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// A level scene whose start list starts the run and whose end lists end it and wait
/// half a second, under a director that quits at the level's end and logs the bus.
struct LevelRun {
  LevelRun() {
    // The event log goes into this folder, so it is made before the director is given the path.
    std::filesystem::create_directories(folder);
    database.Construct(std::make_shared<Database::DatabaseConfig>(), storage, "test");
    auto config = std::make_shared<Levels::LevelsConfig>();
    config->SetLevelsDatabaseKey("Levels");
    config->BasicsLevelsDatas()[1] = std::make_shared<Levels::LevelData>();
    levels.Construct(config, database);
    levels.Initialize();

    Engine::ContainerBuilder builder;
    builder.RegisterInstance(events);
    builder.RegisterInstance(gameplay);
    scope = builder.Build();

    director.Construct(levels, loading, *events, *gameplay, record, app, LevelRunOptions{});
    director.SetOptions({.level = std::nullopt, .quitAtLevelEnd = true, .eventLogFile = (folder / "events.txt").string()});
    // Comes after SetOptions, so the director starts with these options and not with the defaults
    // passed to Construct.
    director.PostInitialize();

    // Created inactive, so that the lists are filled and the steps injected before SetActive lets
    // the controller start.
    Engine::GameObject& object = scenes.CreateObject(Engine::ObjectDef{.name = "Level", .active = false});
    auto& pipeline = object.AddComponent<GameplayBehavioursController>();
    pipeline.StartBehaviours() = {std::make_shared<StartGameplayBehaviour>()};
    for (auto* list : {&pipeline.WinBehaviours(), &pipeline.LoseBehaviours()}) {
      // Each list gets a delay of its own. The step ending the run stands before it, so the clock
      // stops first and the half second of waiting stays out of the reported game time.
      auto wait = std::make_shared<DelayBehaviour>();
      wait->SetDelay(0.5f);
      *list = {std::make_shared<EndGameplayBehaviour>(), wait};
    }
    // Hands the steps the events and gameplay instances registered above, the same ones the
    // director got.
    scope->Inject(pipeline);
    object.SetActive(true);
  }
  ~LevelRun() {
    // Closes the event log before its folder is removed. The test has already called Dispose by
    // then, so a second call must do no harm.
    director.Dispose();
    std::filesystem::remove_all(folder);
  }

  // Members are built in this order: the application's data path needs the folder, and the scene
  // manager at the end needs the application's loop. The scenes are therefore destroyed first,
  // while the managers they use still exist.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "levelrun-director-test";
  Engine::Application app{{.version = "0.0.1", .dataDir = (folder / "data").string()}};
  std::shared_ptr<Events::EventsManager> events = std::make_shared<Events::EventsManager>();
  std::shared_ptr<GameplayManager> gameplay = std::make_shared<GameplayManager>();
  TestSupport::FakeStorage storage;
  Database::DatabaseManager database;
  Levels::LevelsManager levels;
  Loading::LoadingManager loading;
  LevelRunRecord record;
  LevelRunDirector director;
  std::unique_ptr<Engine::Resolver> scope;
  Engine::SceneManager scenes{app.Loop()};
};

TEST(LevelRunDirector, TheLevelsEndIsLoggedOnceItsEndListHasRunAndTheRunQuits) {
  struct Case {
    const char* name;
    bool won;
    const char* line;
  };
  // The clock has counted 121 frames, and 121 / 60 = 2.017 prints as 2.02. The lines stop before
  // the part that varies with the speed of the machine.
  const Case cases[] = {
      {"won", true, "Level 1 won: waves reached 2, kills 9, game time 2.02 s, "},
      {"lost", false, "Level 1 lost: waves reached 2, kills 9, game time 2.02 s, "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelRun w;
    Engine::LogCapture log;
    // The run starts in the first frame, whose time the clock counts at once; then two seconds.
    w.app.Loop().RunVirtualFrames(121);
    ASSERT_TRUE(w.gameplay->IsGameplayStateActive());
    // Filled in by hand, since this scene holds nothing that counts waves or kills.
    w.record.SetWavesReached(2);
    w.record.SetKills(9);
    if (c.won)
      w.events->Fire(Events::GameWonEvent{});
    else
      w.events->Fire(Events::GameLostEvent{});
    // The delay takes 30 frames: after 20 it is still pending, after 40 it is over.
    w.app.Loop().RunVirtualFrames(20);
    EXPECT_FALSE(w.app.IsQuitRequested()) << "the end list is still waiting";
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "Level 1"));
    w.app.Loop().RunVirtualFrames(20);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, c.line));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "times faster than real time"));
    EXPECT_TRUE(w.app.IsQuitRequested());
    // A lost level ends with exit code 0 as well.
    EXPECT_EQ(w.app.ExitCode(), 0);

    w.director.Dispose();  // closes the event log
    // The event is fired between frames, when 121 have run. The frames numbered 121 to 150 are the
    // 30 of the delay, so the finish carries 150.
    const std::string expected = c.won ? "121 GameWonEvent\n150 LevelFinishedEvent Won=1\n"
                                       : "121 GameLostEvent\n150 LevelFinishedEvent Won=0\n";
    EXPECT_EQ(ReadFile(w.folder / "events.txt"), expected);
  }
}

}  // namespace
