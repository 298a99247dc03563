#pragma once

// A scene with physics and navigation for one test, in the order that lets the
// systems outlive the components. Header-only so that benchmarks can use it too.

#include <string>

#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/FrameLoop.h"

namespace TestSupport {

struct NavigationScene {
  Engine::FrameLoop loop;
  Engine::PhysicsSystem physics{loop};
  Engine::NavigationSystem navigation{loop};
  Engine::SceneManager scenes{loop};

  /// Runs `count` frames of the virtual clock (1/60 s each).
  void Step(int count = 1) { loop.RunVirtualFrames(count); }
  /// Creates an active object at a world position.
  Engine::GameObject& Make(std::string name, glm::vec3 position = glm::vec3(0.0f)) {
    return scenes.CreateObject(Engine::ObjectDef{.name = std::move(name), .localPosition = position});
  }
};

}  // namespace TestSupport
