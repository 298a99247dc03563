/*
 * Holds the steps shared by the support controllers: recognising a death marker in attribute
 * events and applying a unit's definition again. Both work only on their arguments and keep no
 * state.
 */
#include "Supports/Specifics/Detail/SupportSteps.h"

#include "Fundamentals/Basics/IAttributable.h"
#include "Units/Basics/UnitData.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Supports::Detail {

bool IsDeathMarker(const std::shared_ptr<Fundamentals::ITag>& tag,
                   const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  // The tag is compared as well as the type, so a DeathAttribute stored under another tag does not
  // count as dying.
  return tag && attribute && tag->Id() == Fundamentals::TagOf<Gameplay::EffectsTag>() &&
         Fundamentals::IsInstance<Combat::DeathAttribute>(*attribute);
}

void ReapplyDefinition(Fundamentals::IAttributable* container, const Units::UnitsManager* unitsManager) {
  auto* unit = dynamic_cast<Units::Unit*>(container);
  if (unit == nullptr || unitsManager == nullptr) return;
  const auto id = unit->GetAttribute<Gameplay::ParametersTag, Units::UnitAttribute>();
  // The id in the unit's own attributes selects the definition; without one there is nothing to
  // look up.
  if (!id) return;
  if (const std::shared_ptr<Units::UnitData> data = unitsManager->GetUnitData(id->Value()))
    unit->ApplyDataAttributes(*data);
}

}  // namespace Implementations::Supports::Detail
