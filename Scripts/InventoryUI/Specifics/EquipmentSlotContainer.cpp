/*
 * Shows one worn item and offers its upgrade. Initialize switches the slot to its filled look and
 * starts an asynchronous check that sets the level-up icon; the OnUpgraded event repeats this for
 * the same item while the slot is enabled. A click on the upgrade button opens the upgrade popup
 * and hands it the item once it is shown.
 */
#include "InventoryUI/Specifics/EquipmentSlotContainer.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/IAttribute.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Engine/UI/Button.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "InventoryUI/Specifics/UpgradeItemPopup.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::InventoryUI {

namespace {
constexpr int kPopupLayer = 10;

void SetActive(const Engine::ObjectHandle& handle, bool active) {
  if (Engine::GameObject* object = handle.Get()) object->SetActive(active);
}
}  // namespace

void EquipmentSlotContainer::Construct(std::shared_ptr<UI::UiManager> uiManager,
                                       std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager) {
  _uiManager = std::move(uiManager);
  _equipmentsUpgradeManager = std::move(equipmentsUpgradeManager);
}

void EquipmentSlotContainer::UpgradeClickHandler() {
  // Clicks are dropped while an earlier one is still waiting for its popup, and while the slot has
  // no item.
  if (_isOpening || !_uiManager || !_lastData) return;
  OpenUpgradePopup().Forget();
}

Engine::Task<> EquipmentSlotContainer::OpenUpgradePopup() {
  _isOpening = true;
  // The slot may be given another item during the await, so the popup gets the one that was shown
  // at the click.
  const auto item = _lastData;
  const auto popup = co_await _uiManager->ShowUiElement<UpgradeItemPopup>(kPopupLayer);
  _isOpening = false;
  if (UpgradeItemPopup* shown = popup.Get()) shown->Initialize(item);
}

bool EquipmentSlotContainer::Takes(const Fundamentals::IAttribute& itemType) const {
  // The item's class is tested against the slot's, so a slot of a base kind takes derived kinds
  // but not the reverse. A slot with no kind takes nothing.
  return _equipmentType && itemType.Class().IsA(_equipmentType->Class());
}

void EquipmentSlotContainer::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  // This class never assigns _lastData itself, so the base call has to come before the icon
  // update, which reads it.
  BaseDataContainer::Initialize(std::move(data));
  SetActive(_fullContainer, true);
  SetActive(_emptyContainer, false);
  UpdateLevelupIcon().Forget();
}

Engine::Task<> EquipmentSlotContainer::UpdateLevelupIcon() {
  auto item = std::dynamic_pointer_cast<Fundamentals::IAttributable>(_lastData);
  bool canUpgrade = false;
  // An item with no upgrade data skips the awaited check and leaves the icon hidden.
  if (item && _equipmentsUpgradeManager && _equipmentsUpgradeManager->GetUpgradeData(Gear::ItemDataIdOf(*item)))
    canUpgrade = co_await _equipmentsUpgradeManager->CanUpgrade(item);
  SetActive(_levelupIcon, canUpgrade);
}

void EquipmentSlotContainer::OnEnable() {
  BaseDataContainer::OnEnable();
  // An opening cut short by a disable could leave the flag set, and the button would then stay
  // dead.
  _isOpening = false;
  if (Engine::Button* button = _upgradeButton.Get(); button != nullptr && _clickToken.value == 0)
    _clickToken = button->OnClick.Subscribe([this] { UpgradeClickHandler(); });
  if (_equipmentsUpgradeManager && _upgradedToken.value == 0)
    _upgradedToken = _equipmentsUpgradeManager->OnUpgraded.Subscribe([this] {
      // An empty slot has nothing to refresh and keeps its empty look.
      if (_lastData) Initialize(_lastData);
    });
}

void EquipmentSlotContainer::OnDisable() {
  if (_equipmentsUpgradeManager) _equipmentsUpgradeManager->OnUpgraded.Unsubscribe(_upgradedToken);
  if (Engine::Button* button = _upgradeButton.Get()) button->OnClick.Unsubscribe(_clickToken);
  // OnEnable subscribes only when a token is zero, so the tokens must be cleared for the next
  // enable to work.
  _upgradedToken = _clickToken = {};
  BaseDataContainer::OnDisable();
}

void EquipmentSlotContainer::Serialize(Engine::JsonArchive& archive) {
  BaseDataContainer::Serialize(archive);
  archive.Field("_equipmentType", _equipmentType);
  archive.Field("_upgradeButton", _upgradeButton);
  archive.Field("_emptyContainer", _emptyContainer);
  archive.Field("_fullContainer", _fullContainer);
  archive.Field("_levelupIcon", _levelupIcon);
}

}  // namespace Implementations::InventoryUI
