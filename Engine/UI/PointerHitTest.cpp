/*
 * Resolves a pointer position to the component that should react to it. UI and scene are queried
 * separately, through UiRaycaster and the physics world, and the caller decides which answer wins.
 * Results are handles, empty when nothing suitable is hit.
 */
#include "Engine/UI/PointerHitTest.h"

#include <array>
#include <glm/geometric.hpp>

#include "Engine/Core/Ray.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Interactable.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UiRaycaster.h"

namespace Engine {

namespace {
constexpr std::size_t kUiHitCapacity = 32;
constexpr float kUnlimitedMetres = 100000.0f;  // farther than any level reaches; Bullet needs a finite end
}  // namespace

ComponentHandle<Interactable> PointerHitTest::UiTarget(glm::vec2 screenPoint) {
  // Only the top-most graphic is considered, so one without an Interactable on or above it hides
  // any target drawn beneath.
  Graphic* top = UiRaycaster::RaycastTopmost(screenPoint).Get();
  if (top == nullptr) return {};
  return ComponentHandle<Interactable>(top->GetGameObject().GetComponentInParent<Interactable>());
}

ComponentHandle<Interactable> PointerHitTest::SceneTarget(const Ray& ray, std::uint32_t layerMask) {
  PhysicsSystem* physics = PhysicsSystem::Current();
  if (physics == nullptr) return {};
  CastHit hit;
  // The closest collider decides alone: if it has no Interactable, the result is empty even when a
  // target stands behind it.
  if (!physics->World().RaycastClosest(ray.origin, ray.direction, kUnlimitedMetres, layerMask, TriggerMode::Collide,
                                       hit))
    return {};
  Collider* collider = physics->ColliderOf(hit.collider).Get();
  if (collider == nullptr) return {};
  return ComponentHandle<Interactable>(collider->GetGameObject().GetComponent<Interactable>());
}

bool PointerHitTest::IsOverScrollingView(glm::vec2 screenPoint, float speed) {
  std::array<UiRaycastHit, kUiHitCapacity> hits;
  const std::size_t count = UiRaycaster::Raycast(screenPoint, hits);
  // Goes through the collected hits and not just the top-most, since the graphic in front may
  // belong to no scroll view. For each graphic only its nearest ScrollRect is asked, and a speed
  // equal to the limit does not count.
  for (std::size_t i = 0; i < count; ++i) {
    Graphic* graphic = hits[i].graphic.Get();
    if (graphic == nullptr) continue;
    const ScrollRect* scroll = graphic->GetGameObject().GetComponentInParent<ScrollRect>();
    if (scroll != nullptr && glm::length(scroll->Velocity()) > speed) return true;
  }
  return false;
}

}  // namespace Engine
