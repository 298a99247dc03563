#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <span>

#include "Engine/Scene/ComponentHandle.h"

namespace Engine {

class Graphic;

/// One element under a screen point.
struct UiRaycastHit {
  ComponentHandle<Graphic> graphic;
  int sortingOrder = 0;  ///< of the element's canvas
};

/// Finds the UI elements under a screen point, for the pointer layer.
class UiRaycaster {
 public:
  /// Fills `hits` with the raycast-target graphics under `screenPoint` (pixels
  /// from the bottom-left), top-most first: canvases by sorting order, then
  /// later in depth-first tree order on top. Skipped: inactive elements,
  /// disabled graphics, world-space canvases, subtrees under a canvas group
  /// that does not block raycasts, and points outside a `RectMask` above.
  /// Returns the number written; extra hits are dropped after sorting.
  static std::size_t Raycast(glm::vec2 screenPoint, std::span<UiRaycastHit> hits);
  /// The top-most hit, or an empty handle.
  static ComponentHandle<Graphic> RaycastTopmost(glm::vec2 screenPoint);
};

}  // namespace Engine
