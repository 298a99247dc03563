#pragma once

// A scene with physics for one test: a frame loop, the physics system and a
// scene manager, in the order that lets the system outlive the components.
// Header-only so that benchmarks can use it too.

#include <string>

#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/FrameLoop.h"

namespace TestSupport {

struct PhysicsScene {
  Engine::FrameLoop loop;
  Engine::PhysicsSystem physics;
  Engine::SceneManager scenes{loop};

  explicit PhysicsScene(const Engine::PhysicsWorldDef& def = {}) : physics(loop, def) {}

  /// Runs `count` frames of the virtual clock (1/60 s each).
  void Step(int count = 1) { loop.RunVirtualFrames(count); }
  /// Runs `seconds` of virtual frames.
  void StepSeconds(float seconds) { loop.RunVirtualFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  /// Creates an active object at a world position, on a layer, under `parent` when given.
  Engine::GameObject& Make(std::string name, glm::vec3 position = glm::vec3(0.0f), int layer = 0,
                           Engine::GameObject* parent = nullptr) {
    return scenes.CreateObject(Engine::ObjectDef{.name = std::move(name),
                                                 .parent = parent ? &parent->GetTransform() : nullptr,
                                                 .layer = layer,
                                                 .localPosition = position});
  }
};

}  // namespace TestSupport
