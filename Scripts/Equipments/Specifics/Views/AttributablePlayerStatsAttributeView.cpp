/*
 * Writes one stat of an item into a text element as a whole number. `Show` looks the stat up and
 * formats it, and `Serialize` adds the text reference to the base view's fields.
 */
#include "Equipments/Specifics/Views/AttributablePlayerStatsAttributeView.h"

#include <cmath>
#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::Equipments {

void AttributablePlayerStatsAttributeView::Show(const Fundamentals::IAttributable& attributable) {
  const auto stat = attributable.GetAttribute<CharacteristicsTag, PlayerStatsAttribute>();
  Engine::Text* text = _statText.Get();
  // Without a text there is nowhere to write. An item without the stat still sets an empty string,
  // clearing the previous item's number.
  if (text == nullptr) return;
  // std::nearbyint rounds halves to the even neighbour in the default rounding mode.
  text->SetText(stat ? std::to_string(static_cast<long long>(std::nearbyint(stat->Value()))) : std::string());
}

void AttributablePlayerStatsAttributeView::Serialize(Engine::JsonArchive& archive) {
  AttributableView::Serialize(archive);
  archive.Field("_statText", _statText);
}

}  // namespace Implementations::Equipments
