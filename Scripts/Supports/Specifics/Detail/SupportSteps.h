#pragma once

#include <memory>

namespace Implementations::Fundamentals {
class IAttribute;
class ITag;
}  // namespace Implementations::Fundamentals

namespace Implementations::Units {
class Unit;
class UnitsManager;
}  // namespace Implementations::Units

namespace Implementations::Supports::Detail {

/// True for a `DeathAttribute` (or derived) under `EffectsTag`.
bool IsDeathMarker(const std::shared_ptr<Fundamentals::ITag>& tag,
                   const std::shared_ptr<Fundamentals::IAttribute>& attribute);
/// Applies again the definition that the units manager holds for the unit's
/// `UnitAttribute`; nothing without a unit, a manager or a definition.
void ReapplyDefinition(Units::Unit* unit, const Units::UnitsManager* unitsManager);

}  // namespace Implementations::Supports::Detail
