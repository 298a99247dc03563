#include "UIHelpers/Installers/UIHelpersTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/UiTypes.h"
#include "UIHelpers/Specifics/CustomContentSizeFitter.h"
#include "UIHelpers/Specifics/GridLayoutSizeFitter.h"
#include "UIHelpers/Specifics/PressedEffect.h"
#include "UIHelpers/Specifics/SelectablesHandler.h"
#include "UIHelpers/Specifics/TextTyper.h"
#include "UIHelpers/Specifics/VerticalLayoutSizeFitter.h"

namespace Implementations::UIHelpers {

void RegisterUIHelpersTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  using Engine::RegisterComponent;
  Engine::RegisterUiTypes(registry);
  RegisterComponent<CustomContentSizeFitter>(registry, "Implementations.UIHelpers.CustomContentSizeFitter, Game",
                                             Bases<Engine::ContentSizeFitter>{});
  RegisterComponent<GridLayoutSizeFitter>(registry, "Implementations.UIHelpers.GridLayoutSizeFitter, Game",
                                          Bases<Engine::Component>{});
  RegisterComponent<VerticalLayoutSizeFitter>(registry, "Implementations.UIHelpers.VerticalLayoutSizeFitter, Game",
                                              Bases<Engine::Component>{});
  RegisterComponent<TextTyper>(registry, "Implementations.UIHelpers.TextTyper, Game", Bases<Engine::Component>{});
  RegisterComponent<PressedEffect>(registry, "Implementations.UIHelpers.PressedEffect, Game",
                                   Bases<Engine::Component>{});
  RegisterComponent<SelectablesHandler>(registry, "Implementations.UIHelpers.SelectablesHandler, Game",
                                        Bases<Engine::Component>{});
}

}  // namespace Implementations::UIHelpers
