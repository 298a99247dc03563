/*
 * Fills a type registry with the scene types and then the UI component types, so one call covers
 * both.
 */
#include "Engine/UI/UiTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneTypes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeArea.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/SpriteSwap.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace Engine {

// The calls run from base to derived: Graphic before Text, Interactable before Selectable,
// Selectable before Toggle and Slider, and HorizontalOrVerticalLayoutGroup before
// VerticalLayoutGroup. Place a new type after its base to keep that order.
void RegisterUiTypes(TypeRegistry& registry) {
  RegisterSceneTypes(registry);
  RegisterTypes<RectTransform, Canvas, CanvasScaler, CanvasGroup, SafeArea, RectMask>(registry);
  registry.Register<Graphic>();
  RegisterTypes<Image, Text, Interactable>(registry);
  registry.Register<Selectable>();
  RegisterTypes<Button, Toggle, Slider, ScrollRect, LayoutElement, SpriteSwap>(registry);
  registry.Register<LayoutGroup>();
  registry.Register<HorizontalOrVerticalLayoutGroup>();
  RegisterTypes<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter>(registry);
}

}  // namespace Engine
