/*
 * Shows one equipment item with its stat, increment and upgrade costs, and buys upgrades for it.
 * Initialize stores the item and fills the views; after that the upgrade manager's OnUpgraded
 * event drives the refresh, so Purchase itself does not rewrite the texts. The button state is
 * worked out separately in UpdateButtonsVisibility, which awaits the manager's answer and reads
 * the _purchasing guard shared by both purchase buttons. OnEnable connects the buttons and the
 * event, and OnDisable disconnects them.
 */
#include "InventoryUI/Specifics/UpgradeItemPopup.h"

#include <optional>

#include <glm/vec4.hpp>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Game/Basics/Constants.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/StatsManager.h"
#include "Gear/Basics/UpgradeValues.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/Item.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/ScrollItemAttribute.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/Effects/VFXBounceEffect.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Implementations::InventoryUI {

namespace {

void SetText(const Engine::ComponentHandle<Engine::Text>& handle, const std::string& value) {
  if (Engine::Text* text = handle.Get()) text->SetText(value);
}

// "#RRGGBB" as a colour; none for any other text.
std::optional<glm::vec4> ParseColor(std::string_view code) {
  // The length check guarantees that the three two-character slices below, at positions 1, 3 and
  // 5, lie inside the text.
  if (code.size() != 7 || code[0] != '#') return std::nullopt;
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    int value = 0;
    for (char c : code.substr(1 + 2 * i, 2)) {
      value *= 16;
      if (c >= '0' && c <= '9') value += c - '0';
      else if (c >= 'a' && c <= 'f') value += c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') value += c - 'A' + 10;
      else return std::nullopt;
    }
    // Scales 0..255 to 0..1. In "#FF8000" the pair FF is 15 * 16 + 15 = 255 and gives 1.0, 80 is 8
    // * 16 = 128 and gives about 0.502, and 00 gives 0.
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return glm::vec4(channels[0], channels[1], channels[2], 1.0f);
}

}  // namespace

void UpgradeItemPopup::Construct(std::shared_ptr<UI::UiManager> uiManager, std::shared_ptr<Items::ItemsManager> itemsManager,
                                 std::shared_ptr<Gear::StatsManager> statsManager,
                                 std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager,
                                 std::shared_ptr<Inventories::InventoriesManager> inventoriesManager) {
  _uiManager = std::move(uiManager);
  _itemManager = std::move(itemsManager);
  _equipmentsUpgradeManager = std::move(equipmentsUpgradeManager);
  _inventoriesManager = std::move(inventoriesManager);
  // Passes the members, because the parameters they came from have been moved from. The stats
  // manager goes to the stat texts and is not kept by the popup itself.
  _statTexts.Construct(_itemManager, _equipmentsUpgradeManager, std::move(statsManager));
}

void UpgradeItemPopup::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  // Data that is not an Item leaves _lastData null; the methods below test for that, so the views
  // are not filled and the purchase buttons end up disabled.
  _lastData = std::dynamic_pointer_cast<Items::Item>(data);
  UpdateStatsViews();
  if (_lastData && _equipmentsUpgradeManager && _equipmentsUpgradeManager->GetUpgradeData(_lastData->DataId())) {
    const Gear::UpgradeValues values = _equipmentsUpgradeManager->GetUpgradeValues(*_lastData);
    Engine::Log::Info("The upgrade popup shows {} at level {}: scrolls {}/{}, bucks price {}", _lastData->DataId(),
                      Gear::ItemLevelOf(*_lastData), GetScrollsAmount(), values.ScrollValue(), values.SoftValue());
  }
  UpdateButtonsVisibility().Forget();
}

std::string UpgradeItemPopup::ScrollId() const {
  // Follows the item to its kind's data and from there to the scroll attribute, whose value is the
  // id of the scroll that pays for upgrades. A missing link gives an empty id, which the callers
  // check before asking the inventory.
  const auto data = _lastData && _itemManager ? _itemManager->GetItemData(_lastData->DataId()) : nullptr;
  const auto scroll = data ? data->GetAttribute<Fundamentals::StaticsTag, Items::ScrollItemAttribute>() : nullptr;
  return scroll ? scroll->Value() : std::string();
}

std::shared_ptr<Items::Item> UpgradeItemPopup::GetScrollItem() const {
  const std::string id = ScrollId();
  return id.empty() || !_inventoriesManager ? nullptr : _inventoriesManager->GetItemByDataId(id);
}

int UpgradeItemPopup::GetScrollsAmount() const {
  const std::string id = ScrollId();
  // A missing scroll entry counts as none owned.
  return id.empty() || !_inventoriesManager ? 0 : _inventoriesManager->GetItemAmountByDataId(id);
}

void UpgradeItemPopup::UpdateStatsViews() {
  // Without upgrade data there is nothing to show, and the views stay as they are.
  if (!_lastData || !_equipmentsUpgradeManager || !_equipmentsUpgradeManager->GetUpgradeData(_lastData->DataId())) return;
  const Gear::UpgradeValues values = _equipmentsUpgradeManager->GetUpgradeValues(*_lastData);
  SetText(_statValueText, _statTexts.WornStatText(*_lastData));
  // The increment is passed as a step, so a bag's 0.1 reads "10%"; treated as a multiplier it
  // would lose 1 first and read "-90%".
  SetText(_incrementValueText, _statTexts.StatText(*_lastData, values.StatIncrementValue(), true));
  const int scrolls = GetScrollsAmount();
  SetText(_scrollsValueText, std::to_string(values.ScrollValue()));
  SetText(_scrollsAmountText, std::to_string(scrolls));
  const std::string scrollId = ScrollId();
  // The icon changes only if the scroll's data, its sprite attribute, the weakly held asset and
  // the image are all there; otherwise the present sprite stays.
  if (const auto scrollData = _itemManager && !scrollId.empty() ? _itemManager->GetItemData(scrollId) : nullptr)
    if (const auto sprite = scrollData->GetAttribute<Fundamentals::StaticsTag, Fundamentals::SpriteAttribute>())
      if (const auto asset = sprite->Value().lock())
        if (Engine::Image* icon = _scrollIcon.Get()) icon->SetSprite(asset->Name());
  SetText(_softValueText, std::to_string(values.SoftValue()));
  if (UI::BaseDataContainer* current = _currentContainer.Get()) current->Initialize(_lastData);
  const auto enough = ParseColor(Game::Constants::EnoughColor);
  const auto notEnough = ParseColor(Game::Constants::NotEnoughColor);
  // Both colours must parse before either label is tinted, and the texts are already written by
  // then.
  if (!enough || !notEnough) return;
  // Owning exactly the price is enough: 5 scrolls for a price of 5 get the enough colour, 4 get
  // the other one. The bucks label below follows the same rule.
  if (Engine::Text* text = _scrollsAmountText.Get()) text->SetColor(scrolls < values.ScrollValue() ? *notEnough : *enough);
  const int bucks = _inventoriesManager ? _inventoriesManager->GetItemAmountByDataId(std::string(Game::Constants::BucksId)) : 0;
  if (Engine::Text* text = _softAmountText.Get()) text->SetColor(bucks < values.SoftValue() ? *notEnough : *enough);
}

Engine::Task<> UpgradeItemPopup::UpdateButtonsVisibility() {
  bool canUpgrade = false;
  if (_lastData && _equipmentsUpgradeManager && _equipmentsUpgradeManager->GetUpgradeData(_lastData->DataId()))
    canUpgrade = co_await _equipmentsUpgradeManager->CanUpgrade(_lastData);
  // The guard is read after the await, so a purchase begun while CanUpgrade was pending still
  // keeps the buttons off.
  const bool open = canUpgrade && !_purchasing.IsRunning();
  if (Engine::Button* button = _levelUpButton.Get()) button->SetIsInteractable(open);
  if (Engine::Button* button = _maxLevelButton.Get()) button->SetIsInteractable(open);
}

void UpgradeItemPopup::LevelUpClickHandler() {
  // The item is tested before TryBegin, so a tap without an item does not take a guard that no
  // Purchase would release.
  if (!_lastData || !_purchasing.TryBegin()) return;  // one purchase at a time: a second tap would pay twice
  Purchase(false).Forget();
}

void UpgradeItemPopup::MaxLevelClickHandler() {
  if (!_lastData || !_purchasing.TryBegin()) return;
  Purchase(true).Forget();
}

// Runs with the purchase guard taken by the tap.
Engine::Task<> UpgradeItemPopup::Purchase(bool toMax) {
  // The local copy keeps the item alive and unchanged as the purchase target, even if Initialize
  // points _lastData at another item during the await.
  const auto item = _lastData;
  if (toMax) co_await _equipmentsUpgradeManager->TryPurchaseMaxUpgrade(item);
  else co_await _equipmentsUpgradeManager->TryPurchaseUpgrade(item);
  // Released before the button update, which would otherwise see a running purchase and leave both
  // buttons disabled.
  _purchasing.End();
  UpdateButtonsVisibility().Forget();
}

void UpgradeItemPopup::CloseClickHandler() {
  if (_uiManager) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(this));
}

void UpgradeItemPopup::OnEnable() {
  AbstractScreen::OnEnable();
  _purchasing.End();
  _buttons.Subscribe({{_closeButton, [this] { CloseClickHandler(); }},
                      {_levelUpButton, [this] { LevelUpClickHandler(); }},
                      {_maxLevelButton, [this] { MaxLevelClickHandler(); }}});
  // The token check prevents a second subscription, which would refresh the views and start the
  // effect twice for one upgrade.
  if (_equipmentsUpgradeManager && _upgradedToken.value == 0)
    _upgradedToken = _equipmentsUpgradeManager->OnUpgraded.Subscribe([this] {
      if (_lastData) Engine::Log::Info("The upgrade popup shows {} at level {}", _lastData->DataId(),
                                       Gear::ItemLevelOf(*_lastData));
      // The upgrade changes the level and may change what is owned, so the texts, the colours and
      // the button state are all worked out again.
      UpdateStatsViews();
      UpdateButtonsVisibility().Forget();
      if (UI::VFXBounceEffect* effect = _vfxUpgradeEffect.Get()) effect->StartEffect();
    });
  UpdateButtonsVisibility().Forget();
}

void UpgradeItemPopup::OnDisable() {
  _buttons.Unsubscribe();
  if (_equipmentsUpgradeManager) _equipmentsUpgradeManager->OnUpgraded.Unsubscribe(_upgradedToken);
  // Back to 0, the value OnEnable tests before it subscribes again.
  _upgradedToken = {};
  AbstractScreen::OnDisable();
}

void UpgradeItemPopup::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  archive.Field("_closeButton", _closeButton);
  archive.Field("_levelUpButton", _levelUpButton);
  archive.Field("_maxLevelButton", _maxLevelButton);
  archive.Field("_currentContainer", _currentContainer);
  archive.Field("_statValueText", _statValueText);
  archive.Field("_incrementValueText", _incrementValueText);
  archive.Field("_scrollsValueText", _scrollsValueText);
  archive.Field("_scrollsAmountText", _scrollsAmountText);
  archive.Field("_softValueText", _softValueText);
  archive.Field("_softAmountText", _softAmountText);
  archive.Field("_scrollIcon", _scrollIcon);
  archive.Field("_vfxUpgradeEffect", _vfxUpgradeEffect);
}

}  // namespace Implementations::InventoryUI
