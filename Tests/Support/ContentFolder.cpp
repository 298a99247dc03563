/*
 * Gives each test its own directory on disk and writes content files and a catalogue into it. The
 * constructor makes the directory and the destructor deletes it with all it holds. Apart from
 * that, it finds the project's sample content and registers the engine types once per process.
 */
#include "Support/ContentFolder.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Content/ContentTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Navigation/NavigationTypes.h"
#include "Engine/Paths/PathTypes.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Rendering/RenderingTypes.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/SceneTypes.h"

namespace TestSupport {

ContentFolder::ContentFolder() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test runs apart and the counter keeps folders within one run
  // apart: process 1234 gets content-test-1234-0, then content-test-1234-1.
  _root = std::filesystem::temp_directory_path() /
          ("content-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Process ids are reused, so a folder left by a run that ended early may have this name; it is
  // cleared first.
  std::filesystem::remove_all(_root);
  std::filesystem::create_directories(_root);
}

ContentFolder::~ContentFolder() {
  // With an error code, remove_all reports a file system failure there instead of throwing out of
  // the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_root, ignored);
}

void ContentFolder::Write(const std::string& relativePath, const std::string& text) const {
  const std::filesystem::path path = _root / relativePath;
  std::filesystem::create_directories(path.parent_path());
  // Opening truncates, so writing a path again replaces its content; binary mode keeps the text's
  // bytes as given.
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  out << text;
}

void ContentFolder::WriteCatalogue(const std::map<std::string, std::string>& entries,
                                   const std::string& startScene) const {
  std::string text =
      R"({"$type": "Engine.AssetCatalogue, Engine", "startScene": ")" + startScene + R"(", "entries": {)";
  bool first = true;
  for (const auto& [key, file] : entries) {
    // Keys and file names go in unescaped, as "Unit": "unit.json", so they must be free of quotes
    // and backslashes.
    text += (first ? "" : ", ") + ("\"" + key + "\": \"" + file + "\"");
    first = false;
  }
  Write("catalogue.json", text + "}}");
}

std::string SampleContentDir() {
  const char* dir = std::getenv("GAME_CONTENT_DIR");
  // The fallback is relative to the working directory.
  return dir ? dir : "Content";
}

void RegisterEngineTypes() {
  static const bool once = [] {
    Engine::RegisterSceneTypes(Engine::TypeRegistry::Instance());
    Engine::RegisterAnimationTypes(Engine::TypeRegistry::Instance());  // templates carry animators
    Engine::RegisterRenderingTypes(Engine::TypeRegistry::Instance());
    Engine::RegisterContentTypes(Engine::TypeRegistry::Instance());
    Engine::RegisterInjectionTypes(Engine::TypeRegistry::Instance());
    // The game's unit templates walk with navigation agents.
    Engine::RegisterNavigationTypes(Engine::TypeRegistry::Instance());
    // ... and carry body colliders.
    Engine::RegisterPhysicsTypes(Engine::TypeRegistry::Instance());
    // ... and the levels lay out paths (the barricade, the tutorial's play zone).
    Engine::RegisterPathTypes(Engine::TypeRegistry::Instance());
    return true;
  }();
  (void)once;
}

}  // namespace TestSupport
