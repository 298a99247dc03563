/*
 * Finds the inventory row that shows one configured item and lays a prepared copy of that row over
 * it. The search runs once per call, after the screen reports itself initialized, and stops at the
 * first match.
 */
#include "MenuTutorial/Specifics/EquipItemTutorialController.h"

#include <memory>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "InventoryUI/Specifics/InventoryItemContainer.h"
#include "InventoryUI/Specifics/InventoryScreen.h"

namespace Implementations::MenuTutorial {

Engine::Task<> EquipItemTutorialController::ShowItem() {
  const Engine::CancellationToken token = DestroyCancellationToken();
  const auto screen = _inventoryScreen;
  // A destroyed screen ends the wait too, which is why the handle is tested again right after it.
  co_await Engine::WaitUntil([screen] { return !screen || screen.Get()->IsInitialized(); }, token);
  if (!screen) co_return;
  for (const auto& row : screen.Get()->ItemsContainers()) {
    if (!row) continue;
    // A row with no data, or with data that carries no attributes, yields null here and is passed
    // over.
    const auto item = std::dynamic_pointer_cast<Fundamentals::IAttributable>(row.Get()->LastData());
    if (!item) continue;
    const auto id = item->GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
    if (!id || id->Value() != _tutorialItemId) continue;
    if (auto* copy = _tutorialItem.Get()) {
      // The copy is bound and positioned while the code has yet to activate it, so it appears
      // already filled and in place.
      copy->Initialize(item);
      copy->GetGameObject().GetTransform().SetPosition(row.Get()->GetGameObject().GetTransform().Position());
      copy->GetGameObject().SetActive(true);
    }
    co_return;
  }
}

void EquipItemTutorialController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_tutorialItemId", _tutorialItemId);
  archive.Field("_tutorialItem", _tutorialItem);
  archive.Field("_inventoryScreen", _inventoryScreen);
}

}  // namespace Implementations::MenuTutorial
