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
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace Engine {

void RegisterUiTypes(TypeRegistry& registry) {
  RegisterSceneTypes(registry);
  RegisterComponent<RectTransform>(registry, "Engine.RectTransform, Engine", Bases<Component>{});
  RegisterComponent<Canvas>(registry, "Engine.Canvas, Engine", Bases<Component>{});
  RegisterComponent<CanvasScaler>(registry, "Engine.CanvasScaler, Engine", Bases<Component>{});
  RegisterComponent<CanvasGroup>(registry, "Engine.CanvasGroup, Engine", Bases<Component>{});
  RegisterComponent<SafeArea>(registry, "Engine.SafeArea, Engine", Bases<Component>{});
  RegisterComponent<RectMask>(registry, "Engine.RectMask, Engine", Bases<Component>{});
  registry.Register<Graphic>("Engine.Graphic, Engine", Bases<Component>{});
  RegisterComponent<Image>(registry, "Engine.Image, Engine", Bases<Graphic>{});
  RegisterComponent<Text>(registry, "Engine.Text, Engine", Bases<Graphic>{});
  RegisterComponent<Interactable>(registry, "Engine.Interactable, Engine", Bases<Component>{});
  registry.Register<Selectable>("Engine.Selectable, Engine", Bases<Interactable>{});
  RegisterComponent<Button>(registry, "Engine.Button, Engine", Bases<Selectable>{});
  RegisterComponent<Toggle>(registry, "Engine.Toggle, Engine", Bases<Selectable>{});
  RegisterComponent<Slider>(registry, "Engine.Slider, Engine", Bases<Selectable>{});
  RegisterComponent<ScrollRect>(registry, "Engine.ScrollRect, Engine", Bases<Component>{});
  RegisterComponent<LayoutElement>(registry, "Engine.LayoutElement, Engine", Bases<Component>{});
  registry.Register<LayoutGroup>("Engine.LayoutGroup, Engine", Bases<Component>{});
  registry.Register<HorizontalOrVerticalLayoutGroup>("Engine.HorizontalOrVerticalLayoutGroup, Engine",
                                                     Bases<LayoutGroup>{});
  RegisterComponent<HorizontalLayoutGroup>(registry, "Engine.HorizontalLayoutGroup, Engine",
                                           Bases<HorizontalOrVerticalLayoutGroup>{});
  RegisterComponent<VerticalLayoutGroup>(registry, "Engine.VerticalLayoutGroup, Engine",
                                         Bases<HorizontalOrVerticalLayoutGroup>{});
  RegisterComponent<GridLayoutGroup>(registry, "Engine.GridLayoutGroup, Engine", Bases<LayoutGroup>{});
  RegisterComponent<ContentSizeFitter>(registry, "Engine.ContentSizeFitter, Engine", Bases<Component>{});
}

}  // namespace Engine
