/*
 * Turns a held pointer into ragdoll hits: Update builds a camera ray from the pointer's pixel,
 * finds the nearest collider, climbs to its RagdollController and calls Hit. Each missing link
 * along that path ends the frame's attempt quietly.
 */
#include "Combat/Specifics/Ragdolls/RagdollRaycastTester.h"

#include "Combat/Specifics/Ragdolls/RagdollController.h"
#include "Engine/Application/Application.h"
#include "Engine/Input/PointerSource.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Combat {

namespace {
constexpr float kRayLength = 1000.0f;  // metres; the whole of any level
}  // namespace

void RagdollRaycastTester::Construct(Engine::Application& application, Engine::PhysicsSystem& physics) {
  _pointers = &application.Pointers();
  _physics = &physics;
}

void RagdollRaycastTester::Awake() {
  _mainCamera = Engine::ComponentHandle<Engine::Camera>(GetGameObject().GetComponent<Engine::Camera>());
}

void RagdollRaycastTester::Update() {
  // Only the first pressed pointer counts. Holding it hits again every frame, and each hit
  // restarts the ragdoll's stand-up wait.
  if (_pointers == nullptr || _pointers->Pressed().empty()) return;
  const Engine::Camera* camera = _mainCamera.Get();
  Engine::PhysicsSystem* physics = _physics;
  if (camera == nullptr || physics == nullptr) return;
  const glm::vec2 pixel = _pointers->Pressed().front().positionPixels;
  const Engine::Ray ray = camera->ScreenPointToRay(glm::vec3(pixel, 0.0f));
  Engine::CastHit hit;
  if (!physics->World().RaycastClosest(ray.origin, ray.direction, kRayLength, Engine::LayerMask(_layerMask),
                                       Engine::TriggerMode::Ignore, hit))
    return;
  // The cast reports an id, which is resolved to the component here and may yield none.
  const Engine::Collider* collider = physics->ColliderOf(hit.collider).Get();
  if (collider == nullptr) return;
  auto* ragdoll = collider->GetGameObject().GetComponentInParent<RagdollController>();
  if (ragdoll == nullptr) return;
  // Not normalised, and Hit replaces its y with 1, so a greater horizontal distance gives a
  // flatter push: (0, -3, 10) ends as about (0, 0.1, 0.995).
  const glm::vec3 direction = collider->GetTransform().Position() - GetTransform().Position();
  ragdoll->Hit(hit.point, direction, _force).Forget();
}

void RagdollRaycastTester::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_layerMask", _layerMask);
  archive.Field("force", _force);
}

}  // namespace Implementations::Combat
