/*
 * Keeps one support card in step with its item: Initialize stores the item, switches to the filled
 * look and starts UpdateShards, which asks the inventory and the upgrade manager for the numbers
 * to draw. A click goes through ClickHandler to OpenPopup, which hands the same item to the popup.
 * While the card is enabled, a support upgrade runs Initialize again with the stored item.
 * Construct has to come before OnEnable, because the upgrade subscription is made only when the
 * manager is already set.
 */
#include "SupportsUI/Specifics/SupportCard.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gear/Basics/SupportsUpgradeManager.h"
#include "Gear/Basics/UpgradeData.h"
#include "Gear/Specifics/Attributes/PriceAttributes.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/Item.h"
#include "Purchases/Basics/ItemPrice.h"
#include "SupportsUI/Specifics/UpgradeSupportsPopup.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::SupportsUI {

namespace {

constexpr int kPopupLayer = 10;

void SetActive(const Engine::ObjectHandle& handle, bool active) {
  if (Engine::GameObject* object = handle.Get()) object->SetActive(active);
}

}  // namespace

void SupportCard::Construct(std::shared_ptr<UI::UiManager> uiManager,
                            Inventories::InventoriesManager& inventoriesManager,
                            std::shared_ptr<Gear::SupportsUpgradeManager> supportsUpgradeManager) {
  _uiManager = std::move(uiManager);
  _inventoriesManager = &inventoriesManager;
  _supportsUpgradeManager = std::move(supportsUpgradeManager);
}

std::string SupportCard::DataId() const {
  const auto item = std::dynamic_pointer_cast<Items::Item>(_lastData);
  return item ? item->DataId() : std::string();
}

void SupportCard::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  BaseDataContainer::Initialize(std::move(data));
  SwitchContent(true);
  UpdateShards().Forget();
}

void SupportCard::SwitchContent(bool filled) {
  SetActive(_content, filled);
  SetActive(_emptyBG, !filled);
}

Engine::Task<> SupportCard::UpdateShards() {
  // The number is raised before the early return below, so a call for a card without an item also
  // makes a refresh that is still waiting give up.
  const int generation = ++_shardsGeneration;
  const std::string id = DataId();
  if (id.empty() || !_supportsUpgradeManager || !_inventoriesManager) co_return;
  const bool isMax = _supportsUpgradeManager->IsMaxUpgrade(id);
  // The next record is read only below the highest level: there is no next level to price there.
  int price = 0;
  if (!isMax)
    if (const auto next = _supportsUpgradeManager->GetNextUpgradeData(id))
      if (const auto shards = next->GetAttribute<Fundamentals::StaticsTag, Gear::ShardsPriceAttribute>())
        if (const auto* itemPrice = dynamic_cast<const Purchases::ItemPrice*>(shards->Value().get()))
          price = itemPrice->Amount();
  const auto owned = _inventoriesManager->GetItemByDataId(id);
  // One copy is the support itself and does not count as a shard: 3 owned copies leave 2 spare,
  // which against a price of 5 gives "2/5" and a fill of 0.4.
  const int spare = owned ? owned->Amount() - 1 : 0;
  const bool canUpgrade = co_await _supportsUpgradeManager->CanUpgrade(id);
  // The card may have been given another item during the wait, so only the latest call may touch
  // the views. The view handles are resolved after this check, so no raw pointer is held across
  // the wait.
  if (generation != _shardsGeneration) co_return;
  Engine::Text* text = _shardsText.Get();
  Engine::Image* progress = _progressImage.Get();
  if (isMax) {
    if (text != nullptr) text->SetText("MAX");
    if (progress != nullptr) {
      progress->SetColor(_canUpgrdeColor);
      progress->SetFillAmount(1.0f);
    }
    SetActive(_upgradeArrow, false);
    Engine::Log::Info("The {} card shows MAX", id);
    co_return;
  }
  const std::string shards = std::to_string(spare) + "/" + std::to_string(price);
  if (text != nullptr) text->SetText(shards);
  Engine::Log::Info("The {} card shows {} shards{}", id, shards, canUpgrade ? ", ready to upgrade" : "");
  if (progress != nullptr) {
    // A price of 0 shards counts as a full bar rather than a division by zero.
    progress->SetFillAmount(price > 0 ? static_cast<float>(spare) / static_cast<float>(price) : 1.0f);
    // CanUpgrade decides the colour and the arrow, not the fraction, so a full bar can still have
    // the colour for no upgrade.
    progress->SetColor(canUpgrade ? _canUpgrdeColor : _canNotUpgrdeColor);
  }
  SetActive(_upgradeArrow, canUpgrade);
}

void SupportCard::ClickHandler() {
  if (_isOpening || !_uiManager || !_lastData) return;
  OpenPopup().Forget();
}

Engine::Task<> SupportCard::OpenPopup() {
  _isOpening = true;
  // The item is copied before the wait, so the popup shows what was tapped even if the card is
  // refilled meanwhile.
  const auto item = _lastData;
  const auto popup = co_await _uiManager->ShowUiElement<UpgradeSupportsPopup>(kPopupLayer);
  // Cleared before the popup is checked, so a request that yields no popup leaves the card
  // clickable.
  _isOpening = false;
  if (UpgradeSupportsPopup* shown = popup.Get()) shown->Initialize(item);
}

void SupportCard::OnEnable() {
  BaseDataContainer::OnEnable();
  _isOpening = false;
  // A token value of 0 means there is no subscription yet, so a repeated enable does not add a
  // second click handler.
  if (Engine::Button* button = _button.Get(); button != nullptr && _clickToken.value == 0)
    _clickToken = button->OnClick.Subscribe([this] { ClickHandler(); });
  if (_supportsUpgradeManager && _upgradeToken.value == 0)
    _upgradeToken = _supportsUpgradeManager->OnUpgrade.Subscribe([this] {
      if (_lastData) Initialize(_lastData);
    });
}

void SupportCard::OnDisable() {
  if (Engine::Button* button = _button.Get()) button->OnClick.Unsubscribe(_clickToken);
  if (_supportsUpgradeManager) _supportsUpgradeManager->OnUpgrade.Unsubscribe(_upgradeToken);
  // The reset tokens let the next OnEnable subscribe again.
  _clickToken = _upgradeToken = {};
  BaseDataContainer::OnDisable();
}

void SupportCard::Serialize(Engine::JsonArchive& archive) {
  BaseDataContainer::Serialize(archive);
  archive.Field("_supportItemId", _supportItemId);
  archive.Field("_button", _button);
  archive.Field("_content", _content);
  archive.Field("_emptyBG", _emptyBG);
  archive.Field("_upgradeArrow", _upgradeArrow);
  archive.Field("_shardsText", _shardsText);
  archive.Field("_progressImage", _progressImage);
  archive.Field("_canUpgrdeColor", _canUpgrdeColor);
  archive.Field("_canNotUpgrdeColor", _canNotUpgrdeColor);
}

}  // namespace Implementations::SupportsUI
