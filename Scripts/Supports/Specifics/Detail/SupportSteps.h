#pragma once

#include <memory>

namespace Implementations::Fundamentals {
class IAttributable;
class IAttribute;
class ITag;
}  // namespace Implementations::Fundamentals

namespace Implementations::Units {
class UnitsManager;
}  // namespace Implementations::Units

namespace Implementations::Supports::Detail {

/// True for a `DeathAttribute` (or derived) under `EffectsTag`.
bool IsDeathMarker(const std::shared_ptr<Fundamentals::ITag>& tag,
                   const std::shared_ptr<Fundamentals::IAttribute>& attribute);
/// Applies again the definition that the units manager holds for the unit's
/// `UnitAttribute`; nothing unless `unit` is a `Unit` with a definition in the manager.
void ReapplyDefinition(Fundamentals::IAttributable* unit, const Units::UnitsManager* unitsManager);

}  // namespace Implementations::Supports::Detail
