#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Tasks/Task.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Engine {
class Button;
}
namespace Implementations::Fundamentals {
class IAttribute;
}
namespace Implementations::UI {
class UiManager;
}
namespace Implementations::Gear {
class EquipmentsUpgradeManager;
}

namespace Implementations::InventoryUI {

/// One equipment slot of the inventory screen: the kind of item it shows (a weapon slot holds
/// the weapon kind, so every weapon matches), the empty look until its first item arrives, then
/// the filled look with the item's views, and the level-up icon while the item can be upgraded
/// now. Its upgrade button opens the upgrade popup (layer 10) for the slot's item, once per
/// tap. It follows every equipment upgrade while enabled. Content: the container's fields,
/// "_equipmentType" (an equipment kind attribute), "_upgradeButton" (engine button),
/// "_emptyContainer", "_fullContainer", "_levelupIcon".
class EquipmentSlotContainer
    : public Engine::Injectable<EquipmentSlotContainer,
                                Engine::Registered<EquipmentSlotContainer, UI::BaseDataContainer>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.InventoryUI.EquipmentSlotContainer, Game";

  void Construct(std::shared_ptr<UI::UiManager> uiManager,
                 std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager);

  /// The kind the slot shows, or null.
  const Fundamentals::IAttribute* EquipmentType() const { return _equipmentType.get(); }
  /// True when an item of `itemType`'s class (or a class derived from the slot's kind) belongs here.
  bool Takes(const Fundamentals::IAttribute& itemType) const;

  /// Shows an equipped item: its views, the filled look, then the level-up icon.
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
  /// Shows the level-up icon exactly when the item can be upgraded now.
  Engine::Task<> UpdateLevelupIcon();
  void UpgradeClickHandler();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> OpenUpgradePopup();

  std::shared_ptr<Fundamentals::IAttribute> _equipmentType;
  Engine::ComponentHandle<Engine::Button> _upgradeButton;
  std::shared_ptr<UI::UiManager> _uiManager;
  Engine::ObjectHandle _emptyContainer, _fullContainer, _levelupIcon;
  std::shared_ptr<Gear::EquipmentsUpgradeManager> _equipmentsUpgradeManager;
  Engine::SubscriptionToken _upgradedToken, _clickToken;
  bool _isOpening = false;
};

}  // namespace Implementations::InventoryUI
