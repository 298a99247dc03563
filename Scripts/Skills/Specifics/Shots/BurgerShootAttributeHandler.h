#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "Skills/Specifics/Shots/SkillShootAttributeHandler.h"

namespace Implementations::Combat {
class SkillTargetController;
}

namespace Implementations::Skills {

/// The burger skill: one decoy per volley, lobbed from the muzzle to the target's foot
/// (0.05 m up); it carries the unit's aggro radius, aggro duration and explosion radius.
class BurgerShootAttributeHandler : public SkillShootAttributeHandler {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.BurgerShootAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<BurgerShootAttributeHandler, SkillShootAttributeHandler>;

  BurgerShootAttributeHandler() = default;

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Engine::Task<> Shoot(Engine::CancellationToken token) override;

 private:
};

}  // namespace Implementations::Skills
