/*
 * Builds canvases and rectangle elements as new objects of a test's scene world and returns
 * references to their components, which the scene objects own.
 */
#include "Support/UiBuilders.h"

#include "Engine/UI/CanvasScaler.h"

namespace TestSupport {

Engine::Canvas& MakeCanvas(SceneWorld& world, const std::string& name, int sortingOrder, float match) {
  Engine::GameObject& object = world.Make(name);
  object.AddComponent<Engine::RectTransform>();
  auto& scaler = object.AddComponent<Engine::CanvasScaler>();
  scaler.SetMatchWidthOrHeight(match);
  auto& canvas = object.AddComponent<Engine::Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  return canvas;
}

Engine::RectTransform& MakeRect(SceneWorld& world, const std::string& name, Engine::GameObject& parent,
                                const RectDef& def) {
  Engine::GameObject& object = world.Make(name, &parent);
  auto& rect = object.AddComponent<Engine::RectTransform>();
  rect.SetAnchorMin(def.anchorMin);
  rect.SetAnchorMax(def.anchorMax);
  rect.SetPivot(def.pivot);
  rect.SetAnchoredPosition(def.position);
  // The size adds to the span between the anchors: anchors (0,0) to (1,1) with size (0,0) fill the
  // parent, equal anchors make it the plain size.
  rect.SetSizeDelta(def.size);
  return rect;
}

}  // namespace TestSupport
