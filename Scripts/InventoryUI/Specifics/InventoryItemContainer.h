#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Engine {
class Button;
}
namespace Implementations::UI {
class UiManager;
}

namespace Implementations::InventoryUI {

/// One row of the inventory list: its child views show the owned item it is given; a click
/// on its equip button (when it has one) opens the equip popup (layer 10) for that item, once
/// per tap however fast the taps come. Content: the container's fields, "_equipButton" (an
/// engine button, optional).
class InventoryItemContainer
    : public Engine::Injectable<InventoryItemContainer,
                                Engine::Registered<InventoryItemContainer, UI::BaseDataContainer>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.InventoryUI.InventoryItemContainer, Game";

  void Construct(std::shared_ptr<UI::UiManager> uiManager) { _uiManager = std::move(uiManager); }

  void EquipClickHandler();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> OpenEquipPopup();

  Engine::ComponentHandle<Engine::Button> _equipButton;
  std::shared_ptr<UI::UiManager> _uiManager;
  Engine::SubscriptionToken _equipToken;
  bool _isOpening = false;
};

}  // namespace Implementations::InventoryUI
