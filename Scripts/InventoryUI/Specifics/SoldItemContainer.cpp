/*
 * Fills one sold-item row by passing the item to a nested container and writing the count beside
 * it.
 */
#include "InventoryUI/Specifics/SoldItemContainer.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"

namespace Implementations::InventoryUI {

void SoldItemContainer::Initialize(std::shared_ptr<Fundamentals::IData> data, int amount) {
  _lastData = data;
  // The data was copied to _lastData first, because it is moved from here. Either view may be
  // missing without affecting the other.
  if (UI::BaseDataContainer* container = _inventoryItemContainer.Get()) container->Initialize(std::move(data));
  if (Engine::Text* text = _amounText.Get()) text->SetText("x" + std::to_string(amount));
}

void SoldItemContainer::Serialize(Engine::JsonArchive& archive) {
  BaseDataContainer::Serialize(archive);
  archive.Field("_inventoryItemContainer", _inventoryItemContainer);
  archive.Field("_amounText", _amounText);
}

}  // namespace Implementations::InventoryUI
