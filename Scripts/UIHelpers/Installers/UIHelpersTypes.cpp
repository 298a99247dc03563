/*
 * Makes the UI helper components known to the type registry.
 */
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
  // The engine's types go first because the helpers build on them: CustomContentSizeFitter names
  // Engine::ContentSizeFitter as its registered base.
  Engine::RegisterUiTypes(registry);
  // A new helper has to join this list to be registered here.
  Engine::RegisterTypes<CustomContentSizeFitter, GridLayoutSizeFitter, VerticalLayoutSizeFitter, TextTyper,
                        PressedEffect, SelectablesHandler>(registry);
}

}  // namespace Implementations::UIHelpers
