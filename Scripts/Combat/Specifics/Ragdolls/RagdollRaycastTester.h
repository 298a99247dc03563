#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Application/Application.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Camera;
class PointerSource;
}  // namespace Engine

namespace Implementations::Combat {

/// A debug tool for trying ragdolls in a scene: every frame while a pointer (a touch or the
/// mouse) is held, it casts a ray from the camera on its own object through the pointer into
/// the layers of "_layerMask"; when the ray meets a collider whose object or a parent holds a
/// `RagdollController`, that ragdoll is hit at the point met, along the collider's position
/// minus the tester's, with "force". No shipped scene holds it.
///
/// Content: "_layerMask" (layer bits), "force" (default 100).
class RagdollRaycastTester : public Engine::Registered<RagdollRaycastTester, Engine::Component>,
                             public Engine::Injectable<RagdollRaycastTester> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RagdollRaycastTester, Game";

  /// Takes the program's pointers and the physics its ray is cast in.
  void Construct(Engine::Application& application, Engine::PhysicsSystem& physics);
  void SetPointers(const Engine::PointerSource* pointers) { _pointers = pointers; }
  void SetPhysics(Engine::PhysicsSystem* physics) { _physics = physics; }
  void SetLayerMask(std::uint32_t mask) { _layerMask = mask; }

  void Awake() override;
  void Update() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::uint32_t _layerMask = ~0u;
  float _force = 100.0f;  // authored as "force"
  Engine::ComponentHandle<Engine::Camera> _mainCamera;
  const Engine::PointerSource* _pointers = nullptr;  // not owned; outlives the scene
  Engine::PhysicsSystem* _physics = nullptr;         // not owned; outlives the scene
};

}  // namespace Implementations::Combat
