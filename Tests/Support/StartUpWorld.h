#pragma once

// The game's managers installed over the sample content as the bootstrap scene
// installs them, for tests of the start-up flow: the levels record is in a
// fake private folder, and scenes loaded later are injected from the root scope.

#include <memory>

#include "Engine/Injection/IInstaller.h"
#include "Engine/Injection/Resolver.h"
#include "Support/FakeStorage.h"
#include "Support/SceneBuilders.h"

namespace TestSupport {

class StartUpWorld {
 public:
  /// `savedLevels` is the levels record's text; null for a first start.
  explicit StartUpWorld(const char* savedLevels = nullptr);
  ~StartUpWorld();
  StartUpWorld(const StartUpWorld&) = delete;
  StartUpWorld& operator=(const StartUpWorld&) = delete;

  SceneWorld& World() { return *_world; }
  Engine::Resolver& Root() { return *_root; }

 private:
  struct Installers;

  std::unique_ptr<SceneWorld> _world;
  FakeStorage _storage;
  std::unique_ptr<Installers> _installers;
  std::unique_ptr<Engine::Resolver> _root;
};

}  // namespace TestSupport
