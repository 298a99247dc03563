/*
 * Binds the shared garment handler to the armour slot by supplying the two values it asks for: the
 * slot class to look for on the unit, and the id under which the health increment is applied and
 * removed.
 */
#pragma once

#include <string_view>

#include "Gear/Specifics/Handlers/GarmentAttributeHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Gear {

/// Adds the worn armour's health as the increment "ArmorAttribute".
class ArmorAttributeHandler : public Engine::Registered<ArmorAttributeHandler, GarmentAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.ArmorAttributeHandler, Game";

 protected:
  const Fundamentals::AttributeClass& SlotClass() const override { return ArmorAttribute::StaticClass(); }
  std::string_view UpgradeName() const override { return "ArmorAttribute"; }
};

}  // namespace Implementations::Gear
