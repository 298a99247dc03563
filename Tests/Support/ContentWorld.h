#pragma once

#include <memory>
#include <string>

#include "Engine/Content/SceneLoader.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/FrameLoop.h"

namespace TestSupport {

/// What a content world runs beside its scenes.
struct ContentWorldOptions {
  bool navigation = false;  ///< a navigation system, for templates that walk with an agent
};

/// The shipped content in a bare world: the engine's and the game's types registered, a
/// frame loop with physics (and navigation when asked), a scene manager and a scene loader
/// over the sample content's catalogue. No game service is installed, so what a test spawns
/// runs only on what the test hands it.
/// Its scene injector hands the physics and navigation to what is spawned; a test that
/// installs its own injector takes that over (`InjectSystems`).
class ContentWorld {
 public:
  explicit ContentWorld(ContentWorldOptions options = {});
  ~ContentWorld();
  ContentWorld(const ContentWorld&) = delete;
  ContentWorld& operator=(const ContentWorld&) = delete;

  Engine::FrameLoop& Loop() { return _loop; }
  Engine::PhysicsSystem& Physics() { return _physics; }
  /// The navigation system; only in a world made with `navigation` set.
  Engine::NavigationSystem& Navigation();
  Engine::SceneManager& Scenes() { return _scenes; }
  Engine::SceneLoader& Content() { return _content; }

 private:
  Engine::FrameLoop _loop;
  Engine::PhysicsSystem _physics{_loop};
  std::unique_ptr<Engine::NavigationSystem> _navigation;
  Engine::SceneManager _scenes{_loop};
  Engine::SceneLoader _content{_scenes};
};

}  // namespace TestSupport
