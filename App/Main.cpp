// The game's executable: parses the command line, then runs the application
// from the start scene that the content catalogue names.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Bootstrap/Installers/GameTypes.h"
#include "Bootstrap/Specifics/EngineScope.h"
#include "Engine/Application/Application.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/SdlAudioOutput.h"
#include "Engine/Content/AssetCatalogue.h"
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
#include "Engine/Time/FrameLoop.h"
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
  std::optional<std::uint32_t> seedOption;
  std::string dataDir;
  std::string contentDir = "Content";
  bool headless = false;
  bool fixedClock = false;
  bool autoPick = false;
  std::string windowSize = "540x960";
  std::string screenshot;
  std::vector<std::string> framePictures;
  std::string inputFile;
  std::optional<int> level;
  std::string eventLog;
  cli.add_option("--frames", frames,
                 "Run this many frames, then quit (default: until stopped); on the virtual clock with --headless, "
                 "else on the real clock");
  bool audioMessages = false;
  cli.add_option("--seed", seedOption,
                 "Seed of the run's random source (default: a new one from the system's entropy, printed in the "
                 "first line of the log)");
  cli.add_option("--data-dir", dataDir, "The app's private storage folder (default: the per-user data folder)");
  cli.add_option("--content-dir", contentDir, "Folder of the game's content, holding catalogue.json");
  cli.add_flag("--headless", headless, "Run without a window on the virtual clock");
  cli.add_flag("--fixed-clock", fixedClock,
               "With the window, run on the virtual clock too (1/60 s a frame, however fast it draws), so a "
               "run and its screenshot repeat for a seed");
  cli.add_flag("--auto-pick", autoPick,
               "With the window, let each level-up choice pick a card by itself with the run's seeded random "
               "source, as --headless runs always do, instead of waiting for a tap");
  cli.add_option("--window", windowSize, "Size of the window in pixels, WIDTHxHEIGHT (default: portrait 540x960)")
      ->check([](const std::string& text) {
        return std::regex_match(text, std::regex("[1-9][0-9]{0,4}x[1-9][0-9]{0,4}"))
                   ? std::string()
                   : std::string("expected WIDTHxHEIGHT in pixels, such as 540x960");
      });
  cli.add_option("--screenshot", screenshot, "Write the last frame as a PNG file when the run ends");
  cli.add_option("--screenshot-at", framePictures,
                 "Write the picture of frame FRAME as a PNG file, FRAME:FILE (repeatable; with the window)")
      ->check([](const std::string& text) {
        return std::regex_match(text, std::regex("[0-9]{1,9}:.+")) ? std::string()
                                                                   : std::string("expected FRAME:FILE, such as 600:menu.png");
      });
  cli.add_option("--input", inputFile,
                 "Play timed pointer and key events from this file (lines of FRAME VERB ...; see the README)");
  cli.add_option("--level", level,
                 "Start level N directly after start-up, unlocked or not: N from 1 to the number of levels in the "
                 "levels config, loop levels included (another number is refused, naming that range); with "
                 "--headless, quit once the level has ended");
  cli.add_option("--event-log", eventLog, "Write one line per event of the game's event bus to this file");
  cli.add_flag("--audio-messages", audioMessages,
               "Let the sound library print its own messages when the window opens the sound device (hidden by "
               "default)");
  CLI11_PARSE(cli, argc, argv);
  const int windowWidth = std::stoi(windowSize.substr(0, windowSize.find('x')));
  const int windowHeight = std::stoi(windowSize.substr(windowSize.find('x') + 1));

  // Without --seed every run is a new one; the first log line names its seed, so it can be played again.
  const std::uint32_t seed = seedOption ? *seedOption : std::random_device{}();
  Engine::Random::InitState(seed);
  int exitCode = 0;
  try {
    Engine::Application app({.version = kVersion, .dataDir = dataDir});
    Engine::Log::Info("Game started (version {}, seed {}, frames {}, data {})", app.Version(), seed, frames,
                      app.Storage().Folder().string());
    app.InstallSignalHandlers();
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
    Implementations::Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
    // The systems come before the scene manager so that they outlive the components.
    Engine::PhysicsSystem physics(
        app.Loop(), {.collisionMatrix = ReadCollisionMatrix(contentDir + "/Physics/CollisionMatrix.json")});
    Engine::NavigationSystem navigation(app.Loop());
    // The root container: it outlives the scene manager, which holds the game scope built from it.
    Implementations::Bootstrap::EngineScope engineScope(Implementations::Gameplay::LevelRunOptions{
        .level = level, .quitAtLevelEnd = headless && level.has_value(), .autoPickLevelUps = headless || autoPick,
        .eventLogFile = eventLog});
    Engine::SceneManager scenes(app.Loop());
    Engine::SceneLoader content(scenes);
    engineScope.Build({.application = app, .scenes = scenes, .loader = content, .physics = &physics,
                       .navigation = &navigation});
    Front front;
    if (headless) {
      if (!screenshot.empty() || !framePictures.empty())
        Engine::Log::Warning("--screenshot needs the window; a headless run draws nothing");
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
      if (auto sound = Engine::SdlAudioOutput::Open(contentDir, {.libraryMessages = audioMessages}))
        Engine::AudioDevice::SetOutput(sound);
    }
    // A malformed script stops the run before it starts, naming the file and the line.
    std::unique_ptr<Engine::ScriptedInput> script;
    if (!inputFile.empty())
      script = std::make_unique<Engine::ScriptedInput>(Engine::ScriptedInput::ReadFile(inputFile), app.Loop(),
                                                       app.Keys(), app.Pointers());
    // Content that cannot be loaded is not played as if it were there: the first failure (of a scene of the
    // start-up or of a level, or of an asset a scene needs) ends the run, with a failure status.
    bool contentFailed = false;
    const Engine::SubscriptionToken contentFailure = content.Assets().OnLoadFailed.Subscribe(
        [&app, &contentFailed](const std::string& key, const std::string& reason) {
          if (contentFailed || app.HasQuit()) return;
          contentFailed = true;
          Engine::Log::Error("The game stops: the content '{}' could not be loaded: {}", key, reason);
          app.RequestQuit(1);
        });
    // Pictures of chosen frames, written once the frame is drawn, so that one run shows each screen it passes.
    // A picture that cannot be written is named and fails the run at its end; the game goes on and saves.
    std::vector<std::pair<std::uint64_t, std::string>> pictures;
    for (const std::string& entry : framePictures)
      pictures.emplace_back(std::stoull(entry.substr(0, entry.find(':'))), entry.substr(entry.find(':') + 1));
    bool pictureFailed = false;
    Engine::PhaseHandlerId picturesHandler;
    if (front.session && !pictures.empty())
      picturesHandler = app.Loop().AddHandler(
          Engine::FramePhase::EndOfFrame, Engine::PhaseOrder::Cleanup + 200, [&front, &pictures, &pictureFailed] {
            for (const auto& [frame, file] : pictures) {
              if (frame != Engine::Time::FrameCount()) continue;
              try {
                front.session->WriteScreenshot(file);
                Engine::Log::Info("Screenshot of frame {} written to {}", frame, file);
              } catch (const std::exception& error) {
                Engine::Log::Error("The picture of frame {} was not written: {}", frame, error.what());
                pictureFailed = true;
              }
            }
          });
    if (!content.LoadStartScene(contentDir + "/catalogue.json")) return 1;
    // With the window the frames follow the wall clock at the target rate, unless asked for the virtual one.
    app.Run({.frameLimit = frames, .realClock = !headless && !fixedClock});
    content.Assets().OnLoadFailed.Unsubscribe(contentFailure);
    if (picturesHandler) app.Loop().RemoveHandler(picturesHandler);
    Engine::Log::Info("Game quit after {} frames", Engine::Time::FrameCount());
    Engine::AudioDevice::SetOutput(nullptr);
    if (front.session && !screenshot.empty()) {
      front.session->WriteScreenshot(screenshot);
      Engine::Log::Info("Screenshot written to {}", screenshot);
    }
    // A failure reported during the run (content that could not start the game) is the exit code.
    exitCode = app.ExitCode();
    if (pictureFailed && exitCode == 0) exitCode = 1;
    // A save that failed at any time of the run, not only at quit, leaves progress unsaved: a failure status.
    if (app.QuitWritesFailed()) {
      Engine::Log::Error("The game could not save everything at quit (see the errors above)");
      if (exitCode == 0) exitCode = 1;
    } else if (app.Storage().FailedWriteCount() > 0) {
      Engine::Log::Error("The game could not save everything during the run (see the errors above)");
      if (exitCode == 0) exitCode = 1;
    }
  } catch (const std::exception& error) {
    Engine::Log::Error("The game stopped: {}", error.what());
    return 1;
  }
  return exitCode;
}
