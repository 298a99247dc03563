#pragma once

#include <string_view>

#include "Turrets/Specifics/Shooting/TurretShootAttributeHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Skills {

/// The burger skill: one decoy per volley, lobbed from the muzzle to the target's foot
/// (0.05 m up); it carries the unit's aggro radius, aggro duration and explosion radius.
class BurgerShootAttributeHandler
    : public Engine::Registered<BurgerShootAttributeHandler, Turrets::TurretShootAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.BurgerShootAttributeHandler, Game";

  BurgerShootAttributeHandler() = default;

 protected:
  Engine::Task<> Shoot() override;
};

}  // namespace Implementations::Skills
