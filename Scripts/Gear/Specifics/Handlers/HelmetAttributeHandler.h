#pragma once

#include <string_view>

#include "Gear/Specifics/Handlers/GarmentAttributeHandler.h"

namespace Implementations::Gear {

/// Adds the worn hat's health as the increment "HatAttribute".
class HelmetAttributeHandler : public GarmentAttributeHandler {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.HelmetAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<HelmetAttributeHandler, GarmentAttributeHandler>;

 protected:
  const Fundamentals::AttributeClass& SlotClass() const override { return HatAttribute::StaticClass(); }
  std::string_view UpgradeName() const override { return "HatAttribute"; }
};

}  // namespace Implementations::Gear
