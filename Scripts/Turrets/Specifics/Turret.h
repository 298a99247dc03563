#pragma once

#include <string_view>

#include "Units/Specifics/Components/Unit.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Turrets {

/// A turret or skill unit gained during a run: a unit with nothing of its own; its
/// combat controller, rotator and shoot handler sit beside it on its object.
class Turret : public Engine::Registered<Turret, Units::Unit> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.Turret, Game";
};

}  // namespace Implementations::Turrets
