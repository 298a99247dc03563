#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "Skills/Specifics/Shots/SkillShootAttributeHandler.h"

namespace Implementations::Combat {
class SkillTargetController;
}

namespace Implementations::Skills {

/// The molotov skill: one bottle per volley, thrown from the muzzle to the target's centre
/// shifted by the z of `OffsetVectorAttribute` (at least `_minZ`), 0.05 m up; it carries
/// the unit's burn radius, duration and tick rate.
///
/// Content: the base's fields and "_minZ" (metres).
class MolotovShootAttributeHandler : public SkillShootAttributeHandler {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.MolotovShootAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<MolotovShootAttributeHandler, SkillShootAttributeHandler>;

  MolotovShootAttributeHandler() = default;

  void SetMinZ(float minZ) { _minZ = minZ; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Engine::Task<> Shoot(Engine::CancellationToken token) override;

 private:
  float _minZ = 0.0f;
};

}  // namespace Implementations::Skills
