#pragma once

#include <string_view>

#include "Data/Specifics/DataProvider.h"
#include "Engine/Core/BasesOf.h"
#include "Turrets/Specifics/PlayerUnitsController.h"

namespace Implementations::Turrets {

/// Publishes the level's units controller under its authored id, where the buff tools of
/// the supports find the player's side.
class PlayerUnitsControllerProvider : public Data::DataProvider<PlayerUnitsController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.PlayerUnitsControllerProvider, Game";
  using RegisteredBases = Engine::BasesOf<PlayerUnitsControllerProvider, Engine::Component>;
};

}  // namespace Implementations::Turrets
