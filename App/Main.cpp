// The game's executable: parses the command line, then runs the application.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <exception>
#include <string>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneTypes.h"
#include "Engine/Time/Time.h"

namespace {
constexpr const char* kVersion = "0.1.0";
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
  try {
    Engine::Application app({.version = kVersion, .dataDir = dataDir});
    app.InstallSignalHandlers();
    Engine::RegisterSceneTypes(Engine::TypeRegistry::Instance());
    Engine::SceneManager scenes(app.Loop());
    if (!scenes.LoadStartScene(contentDir + "/catalogue.json")) return 1;
    Engine::Log::Info("Game started (version {}, seed {}, frames {}, data {})", app.Version(), seed, frames,
                      app.Storage().Folder().string());
    // Without a frame count or --headless the frames follow the wall clock at the target rate.
    app.Run({.frameLimit = frames, .realClock = !headless && frames < 0});
    Engine::Log::Info("Game quit after {} frames", Engine::Time::FrameCount());
  } catch (const std::exception& error) {
    Engine::Log::Error("The game stopped: {}", error.what());
    return 1;
  }
  return 0;
}
