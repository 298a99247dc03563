#pragma once

// A small world of combat targets for the target tests: each target is an object
// with a sphere collider, a container and a `CombatTarget`, on the target layer;
// walls are boxes on the obstacle layer.

#include <memory>
#include <string>

#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Support/PhysicsScene.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace TestSupport {

inline constexpr int kTargetLayer = 3;
inline constexpr int kObstacleLayer = 5;
inline constexpr Engine::LayerMask kTargetMask = 1u << kTargetLayer;
inline constexpr Engine::LayerMask kObstacleMask = 1u << kObstacleLayer;

class TestContainer final : public Implementations::Fundamentals::AttributableComponent {};

struct TargetUnit {
  Engine::GameObject* object = nullptr;
  TestContainer* container = nullptr;
  Implementations::Combat::CombatTarget* target = nullptr;

  Engine::Transform& Transform() const { return object->GetTransform(); }
  void Kill() const {
    container->AddAttribute<Implementations::Gameplay::EffectsTag, Implementations::Combat::DeathAttribute>();
  }
};

struct TargetWorld {
  PhysicsScene scene;

  /// A target at `position` with a 0.5 m sphere collider.
  TargetUnit AddTarget(const std::string& name, glm::vec3 position, int priority = 0, float radius = 0.5f) {
    TargetUnit unit;
    unit.object = &scene.Make(name, position, kTargetLayer);
    unit.object->AddComponent<Engine::SphereCollider>().SetRadius(0.5f);
    unit.container = &unit.object->AddComponent<TestContainer>();
    unit.target = &unit.object->AddComponent<Implementations::Combat::CombatTarget>();
    unit.target->SetAttributable(unit.container);
    unit.target->SetTransform(&unit.object->GetTransform());
    unit.target->SetPriority(priority);
    unit.target->SetRadius(radius);
    scene.physics.SyncTransforms();
    return unit;
  }

  /// A wall of the given half extents on the obstacle layer.
  Engine::GameObject& AddWall(glm::vec3 position, glm::vec3 halfExtents) {
    Engine::GameObject& wall = scene.Make("Wall", position, kObstacleLayer);
    wall.AddComponent<Engine::BoxCollider>().SetSize(halfExtents * 2.0f);
    scene.physics.SyncTransforms();
    return wall;
  }

  void Move(const TargetUnit& unit, glm::vec3 position) {
    unit.Transform().SetPosition(position);
    scene.physics.SyncTransforms();
  }
};

}  // namespace TestSupport
