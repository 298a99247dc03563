// The game's executable: parses the command line, then runs the application
// from the start scene that the content catalogue names.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "Bootstrap/Installers/GameTypes.h"
#include "Engine/Application/Application.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/SdlAudioOutput.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/EngineTypes.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Platform/Window.h"
#include "Engine/Platform/WindowSession.h"
#include "Engine/Rendering/GlRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Gameplay/Basics/LevelRunOptions.h"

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

// The window and what draws into it; absent in headless runs.
struct Front {
  std::unique_ptr<Engine::Window> window;
  std::unique_ptr<Engine::GlRenderer> renderer;
  std::unique_ptr<Engine::WindowSession> session;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Wave-defence action game"};
  int frames = -1;
  std::uint32_t seed = 0;
  std::string dataDir;
  std::string contentDir = "Content";
  bool headless = false;
  bool fixedClock = false;
  std::string windowSize = "540x960";
  std::string screenshot;
  std::string inputFile;
  int level = 0;
  std::string eventLog;
  cli.add_option("--frames", frames,
                 "Run this many frames, then quit (default: until stopped); on the virtual clock with --headless, "
                 "else on the real clock");
  cli.add_option("--seed", seed, "Seed of the run's random source");
  cli.add_option("--data-dir", dataDir, "The app's private storage folder (default: the per-user data folder)");
  cli.add_option("--content-dir", contentDir, "Folder of the game's content, holding catalogue.json");
  cli.add_flag("--headless", headless, "Run without a window on the virtual clock");
  cli.add_flag("--fixed-clock", fixedClock,
               "With the window, run on the virtual clock too (1/60 s a frame, however fast it draws), so a "
               "run and its screenshot repeat for a seed");
  cli.add_option("--window", windowSize, "Size of the window in pixels, WIDTHxHEIGHT (default: portrait 540x960)")
      ->check([](const std::string& text) {
        return std::regex_match(text, std::regex("[1-9][0-9]{0,4}x[1-9][0-9]{0,4}"))
                   ? std::string()
                   : std::string("expected WIDTHxHEIGHT in pixels, such as 540x960");
      });
  cli.add_option("--screenshot", screenshot, "Write the last frame as a PNG file when the run ends");
  cli.add_option("--input", inputFile,
                 "Play timed pointer and key events from this file (lines of FRAME VERB ...; see the README)");
  cli.add_option("--level", level,
                 "Start level N directly after start-up; with --headless, quit once the level has ended")
      ->check(CLI::PositiveNumber);
  cli.add_option("--event-log", eventLog, "Write one line per event of the game's event bus to this file");
  CLI11_PARSE(cli, argc, argv);
  const int windowWidth = std::stoi(windowSize.substr(0, windowSize.find('x')));
  const int windowHeight = std::stoi(windowSize.substr(windowSize.find('x') + 1));

  Engine::Random::InitState(seed);
  Implementations::Gameplay::LevelRunOptions::Current() = {
      .level = level, .quitAtLevelEnd = headless && level > 0, .eventLogFile = eventLog};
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
    Front front;
    if (headless) {
      if (!screenshot.empty()) Engine::Log::Warning("--screenshot needs the window; a headless run draws nothing");
    } else {
      try {
        front.window = std::make_unique<Engine::Window>(
            Engine::WindowOptions{.widthPixels = windowWidth, .heightPixels = windowHeight});
      } catch (const Engine::WindowError& error) {
        Engine::Log::Error("The game cannot open its window: {}. Run it with --headless to play without a window, "
                           "or under xvfb-run on a machine without a screen.", error.what());
        return 1;
      }
      front.renderer = std::make_unique<Engine::GlRenderer>(contentDir);
      front.session = std::make_unique<Engine::WindowSession>(app, *front.window, *front.renderer, scenes, app.Pointers());
      // Sources made from now on play through the sound device; without one they keep time silently.
      if (auto sound = Engine::SdlAudioOutput::Open(contentDir)) Engine::AudioDevice::SetOutput(sound);
    }
    // A malformed script stops the run before it starts, naming the file and the line.
    std::unique_ptr<Engine::ScriptedInput> script;
    if (!inputFile.empty())
      script = std::make_unique<Engine::ScriptedInput>(Engine::ScriptedInput::ReadFile(inputFile), app.Loop(),
                                                       app.Keys(), app.Pointers());
    if (!content.LoadStartScene(contentDir + "/catalogue.json")) return 1;
    Engine::Log::Info("Game started (version {}, seed {}, frames {}, data {})", app.Version(), seed, frames,
                      app.Storage().Folder().string());
    // With the window the frames follow the wall clock at the target rate, unless asked for the virtual one.
    app.Run({.frameLimit = frames, .realClock = !headless && !fixedClock});
    Engine::Log::Info("Game quit after {} frames", Engine::Time::FrameCount());
    Engine::AudioDevice::SetOutput(nullptr);
    if (front.session && !screenshot.empty()) {
      front.session->WriteScreenshot(screenshot);
      Engine::Log::Info("Screenshot written to {}", screenshot);
    }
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
