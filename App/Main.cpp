// The game's executable: parses the command line, then runs the frame loop.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Navigation/NavigationTypes.h"
#include "Engine/Paths/PathTypes.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneTypes.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"

namespace {
volatile std::sig_atomic_t g_quitRequested = 0;
void RequestQuit(int) { g_quitRequested = 1; }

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
  CLI::App app{"Wave-defence action game"};
  int frames = -1;
  std::uint32_t seed = 0;
  std::string dataDir;
  bool headless = false;
  std::string contentDir = "Content";
  app.add_option("--frames", frames, "Run this many frames of the virtual clock, then quit (default: until stopped)");
  app.add_option("--seed", seed, "Seed of the run's random source");
  app.add_option("--data-dir", dataDir, "The app's private storage folder");
  app.add_flag("--headless", headless, "Run without a window on the virtual clock");
  app.add_option("--content-dir", contentDir, "Folder of the game's content, holding catalogue.json");
  CLI11_PARSE(app, argc, argv);

  std::signal(SIGINT, RequestQuit);
  std::signal(SIGTERM, RequestQuit);
  Engine::Random::InitState(seed);

  Engine::FrameLoop loop;
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  Engine::RegisterSceneTypes(registry);
  Engine::RegisterPhysicsTypes(registry);
  Engine::RegisterNavigationTypes(registry);
  Engine::RegisterPathTypes(registry);
  // The systems come before the scene manager so that they outlive the components.
  Engine::PhysicsSystem physics(loop,
                                {.collisionMatrix = ReadCollisionMatrix(contentDir + "/Physics/CollisionMatrix.json")});
  Engine::NavigationSystem navigation(loop);
  Engine::SceneManager scenes(loop);
  if (!scenes.LoadStartScene(contentDir + "/catalogue.json")) return 1;
  Engine::Log::Info("Game started (seed {}, frames {})", seed, frames);
  for (int frame = 0; (frames < 0 || frame < frames) && !g_quitRequested; ++frame) loop.RunVirtualFrame();
  Engine::Log::Info("Game quit after {} frames", Engine::Time::FrameCount());
  return 0;
}
