/*
 * Adds a type name and a base list to `Data::DataProvider<DashTargetPositionController>`, from
 * which it inherits everything else; the list names `Engine::Component` as the base, not the
 * provider template.
 */
#pragma once

#include <string_view>

#include "Data/Specifics/DataProvider.h"
#include "Engine/Core/BasesOf.h"
#include "Units/Specifics/Paths/DashTargetPositionController.h"

namespace Implementations::Units {

/// Publishes the level's dash target controller (id "DashTargetController").
class DashTargetPositionControllerProvider : public Data::DataProvider<DashTargetPositionController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.DashTargetPositionControllerProvider, Game";
  using RegisteredBases = Engine::BasesOf<DashTargetPositionControllerProvider, Engine::Component>;
};

}  // namespace Implementations::Units
