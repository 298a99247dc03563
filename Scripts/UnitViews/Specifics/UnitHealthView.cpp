/*
 * Shows a unit's health as text and as a fill. Initialize filters the data by type, remembers it,
 * then updates whichever of the two linked parts exists.
 */
#include "UnitViews/Specifics/UnitHealthView.h"

#include <cstdio>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::UnitViews {

std::string UnitHealthView::HealthText(float health) {
  char text[32];
  // Large values switch to exponent form: 1234567 becomes "1.23457e+06". The buffer has ample room
  // for any float in this format.
  std::snprintf(text, sizeof text, "%g", static_cast<double>(health));
  return text;
}

void UnitHealthView::SetLinks(Engine::Text* label, Engine::Image* fill) {
  _taskCounterLabel = Engine::ComponentHandle<Engine::Text>(label);
  _progressImage = Engine::ComponentHandle<Engine::Image>(fill);
}

Engine::Image* UnitHealthView::ProgressImage() const { return _progressImage.Get(); }

void UnitHealthView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  const auto* unit = dynamic_cast<const Units::Unit*>(data.get());
  if (unit == nullptr) return;
  // Stored before the health lookup, so a unit without a health attribute is still remembered
  // while the bar stays unchanged.
  _lastData = data;
  const auto health = unit->GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>();
  if (!health) return;
  if (Engine::Text* label = _taskCounterLabel.Get()) label->SetText(HealthText(health->Value()));
  // Health 30 of 120 fills 0.25; a maximum of zero or less gives an empty bar and avoids the
  // division.
  if (Engine::Image* fill = _progressImage.Get())
    fill->SetFillAmount(health->MaxValue() > 0.0f ? health->Value() / health->MaxValue() : 0.0f);
}

void UnitHealthView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_taskCounterLabel", _taskCounterLabel);
  archive.Field("_progressImage", _progressImage);
}

}  // namespace Implementations::UnitViews
