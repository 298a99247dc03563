// The game's executable: parses the command line, then runs the application
// from the start scene that the content catalogue names.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "Bootstrap/Installers/GameTypes.h"
#include "Engine/Application/Application.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/EngineTypes.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"

namespace {

constexpr const char* kVersion = "0.1.0";

// The layers and their collision matrix, from content; a missing or bad file leaves every layer colliding.
Engine::CollisionMatrix ReadCollisionMatrix(const std::string& file) {
  Engine::CollisionMatrix matrix;
  std::ifstream in(file);
  if (!in) {
    Engine::Log::Warning("{} not found: every layer collides with every layer", file);
    return matrix;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    Engine::FromJson(Engine::ParseJson(text.str(), file), matrix, file);
  } catch (const Engine::JsonError& error) {
    Engine::Log::Error("{}; every layer collides with every layer", error.what());
    matrix = {};
  }
  return matrix;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Wave-defence action game"};
  int frames = -1;
  std::uint32_t seed = 0;
  std::string dataDir;
  std::string contentDir = "Content";
  bool headless = false;
  cli.add_option("--frames", frames, "Run this many frames of the virtual clock, then quit (default: until stopped)");
  cli.add_option("--seed", seed, "Seed of the run's random source");
  cli.add_option("--data-dir", dataDir, "The app's private storage folder (default: the per-user data folder)");
  cli.add_option("--content-dir", contentDir, "Folder of the game's content, holding catalogue.json");
  cli.add_flag("--headless", headless, "Run without a window on the virtual clock");
  CLI11_PARSE(cli, argc, argv);

  Engine::Random::InitState(seed);
  int exitCode = 0;
  try {
    Engine::Application app({.version = kVersion, .dataDir = dataDir});
    app.InstallSignalHandlers();
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
    Implementations::Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
    // The systems come before the scene manager so that they outlive the components.
    Engine::PhysicsSystem physics(
        app.Loop(), {.collisionMatrix = ReadCollisionMatrix(contentDir + "/Physics/CollisionMatrix.json")});
    Engine::NavigationSystem navigation(app.Loop());
    Engine::SceneManager scenes(app.Loop());
    Engine::SceneLoader content(scenes);
    if (!content.LoadStartScene(contentDir + "/catalogue.json")) return 1;
    Engine::Log::Info("Game started (version {}, seed {}, frames {}, data {})", app.Version(), seed, frames,
                      app.Storage().Folder().string());
    // Without a frame count or --headless the frames follow the wall clock at the target rate.
    app.Run({.frameLimit = frames, .realClock = !headless && frames < 0});
    Engine::Log::Info("Game quit after {} frames", Engine::Time::FrameCount());
    // A failure reported during the run (content that could not start the game) is the exit code.
    exitCode = app.ExitCode();
    if (app.QuitWritesFailed()) {
      Engine::Log::Error("The game could not save everything at quit (see the errors above)");
      if (exitCode == 0) exitCode = 1;
    }
  } catch (const std::exception& error) {
    Engine::Log::Error("The game stopped: {}", error.what());
    return 1;
  }
  return exitCode;
}
