#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "Engine/Scene/ComponentHandle.h"

namespace Engine {

struct Ray;
class Interactable;

/// The hit lists of the pointer input: what lies under a screen point (pixels
/// from the bottom-left), in the UI and in the scene.
class PointerHitTest {
 public:
  /// The pointer target of the top-most UI element under the point: the
  /// `Interactable` on its object or the nearest one above it. Empty when the
  /// point is over no UI element, or over one with no target above it.
  static ComponentHandle<Interactable> UiTarget(glm::vec2 screenPoint);
  /// The pointer target on the collider that `ray` (a camera's ray through the
  /// pointer, taken to unlimited length) meets first on the layers of `layerMask`
  /// (triggers count): the `Interactable` on the collider's own object only.
  /// Empty without a physics system or a hit.
  static ComponentHandle<Interactable> SceneTarget(const Ray& ray, std::uint32_t layerMask);
  /// True when a UI element under the point lies inside a scroll view moving
  /// faster than `speed` canvas units per second (a flick, not a tap).
  static bool IsOverScrollingView(glm::vec2 screenPoint, float speed = 1.0f);
};

}  // namespace Engine
