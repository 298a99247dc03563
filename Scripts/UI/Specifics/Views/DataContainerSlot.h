/*
 * Gives other code one place to reach a data container, so that they can fill it without knowing
 * where it sits.
 */
#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/UiElement.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Implementations::UI {

/// An element that holds a reference to one data container.
class DataContainerSlot : public Engine::Registered<DataContainerSlot, UiElement> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.DataContainerSlot, Game";

  // Resolved from the handle on each call; callers have to allow for null when no container is
  // set.
  BaseDataContainer* ContainedView() const { return _containedView.Get(); }
  void SetContainedView(BaseDataContainer* view) { _containedView = Engine::ComponentHandle<BaseDataContainer>(view); }

 private:
  Engine::ComponentHandle<BaseDataContainer> _containedView;
};

}  // namespace Implementations::UI
