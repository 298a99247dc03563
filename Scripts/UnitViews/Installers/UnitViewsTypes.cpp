/*
 * Puts the component types of the unit views into the type registry, together with the UI types
 * they build on, such as the data view that PlayerItemReceiveView derives from.
 */
#include "UnitViews/Installers/UnitViewsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"
#include "UI/Installers/UiTypes.h"
#include "UnitViews/Specifics/DropReceivedEventHandler.h"
#include "UnitViews/Specifics/PlayerHealthView.h"
#include "UnitViews/Specifics/PlayerItemReceiveView.h"
#include "UnitViews/Specifics/RotateToCamera.h"
#include "UnitViews/Specifics/TextInstance.h"
#include "UnitViews/Specifics/UnitDamageReceiveView.h"
#include "UnitViews/Specifics/UnitHealthBar.h"
#include "UnitViews/Specifics/UnitHealthView.h"

namespace Implementations::UnitViews {

void RegisterUnitViewsTypes(Engine::TypeRegistry& registry) {
  UI::RegisterUiTypes(registry);  // the data views
  // TextInstance is registered twice in different roles: here as a component, and below as the
  // type that an instantiate contract hands out, which PlayerItemReceiveView uses.
  Engine::RegisterTypes<TextInstance, UnitHealthView, UnitDamageReceiveView, UnitHealthBar, RotateToCamera,
                         PlayerItemReceiveView, DropReceivedEventHandler, PlayerHealthView>(registry);
  ::Services::Assets::RegisterInstantiateContracts<TextInstance>(registry);
}

}  // namespace Implementations::UnitViews
