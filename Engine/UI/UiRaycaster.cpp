/*
 * Finds graphics under a point by walking each enabled screen canvas depth first, parent before
 * child, and gathering hits from bottom to top. Raycast then copies that list backwards so the
 * top-most comes first. Nothing is sorted here: canvas order relies on EnabledCanvases listing
 * lower canvases first.
 */
#include "Engine/UI/UiRaycaster.h"

#include <algorithm>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

// Collects hits in draw order (bottom first).
void Collect(const GameObject& object, glm::vec2 point, UiRect clip, int order, std::vector<UiRaycastHit>& drawOrder,
             bool canvasRoot) {
  if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
  // A nested canvas is walked on its own, in its own sorting order.
  if (const Canvas* nested = object.GetComponent<Canvas>();
      !canvasRoot && nested != nullptr && nested->IsActiveAndEnabled())
    return;
  // A non-blocking group removes its object and the whole subtree, whatever groups lie below.
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
      group != nullptr && group->Enabled() && !group->BlocksRaycasts())
    return;
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect != nullptr) {
    const UiRect screen = rect->ScreenRect();
    // The clip is a by-value copy, so a mask narrows it for this object and its descendants but
    // not for siblings.
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask != nullptr && mask->Enabled())
      clip = clip.Intersect(screen);
    if (clip.Contains(point) && screen.Contains(point))
      for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->IsActiveAndEnabled() && graphic->RaycastTarget())
          drawOrder.push_back({ComponentHandle<Graphic>(graphic), order});
  }
  // Children are visited even when the point misses this object, since they may extend beyond it.
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), point, clip, order, drawOrder, false);
}

}  // namespace

std::size_t UiRaycaster::Raycast(glm::vec2 screenPoint, std::span<UiRaycastHit> hits) {
  std::vector<UiRaycastHit> drawOrder;
  // Large but finite: -1e30 + 2e30 is still 1e30, while infinities would add up to NaN.
  constexpr float kUnbounded = 1e30f;
  for (const Canvas* canvas : Canvas::EnabledCanvases()) {
    if (canvas->RenderMode() == CanvasRenderMode::WorldSpace) continue;
    Collect(canvas->GetGameObject(), screenPoint, UiRect{-kUnbounded, -kUnbounded, 2 * kUnbounded, 2 * kUnbounded},
            canvas->SortingOrder(), drawOrder, true);
  }
  const std::size_t count = std::min(drawOrder.size(), hits.size());
  // With 5 hits and room for 2, the fifth and fourth gathered are returned.
  std::copy_n(drawOrder.rbegin(), count, hits.begin());
  return count;
}

ComponentHandle<Graphic> UiRaycaster::RaycastTopmost(glm::vec2 screenPoint) {
  UiRaycastHit hit;
  return Raycast(screenPoint, std::span<UiRaycastHit>(&hit, 1)) == 1 ? hit.graphic : ComponentHandle<Graphic>();
}

}  // namespace Engine
