#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "Turrets/Specifics/Shooting/TurretShootAttributeHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {
class SkillTargetController;
}

namespace Implementations::Skills {

/// The mine skill: `AmountAttribute` mines per volley, one after another with no wait,
/// thrown from the muzzle to the target's foot shifted by the z of `OffsetVectorAttribute`
/// (at least `_minZ`), 0.1 m up. Later mines scatter by up to `_randomOffset` sideways and
/// towards lower z only. Each carries the unit's explosion delay and radius; after each
/// mine the unit takes a random ground target.
///
/// Content: the base's fields ("_spawnPoint", "_projectileContract") and
/// "_skillTargetController", "_minZ", "_randomOffset" (metres).
class MineShootAttributeHandler
    : public Engine::Registered<MineShootAttributeHandler, Turrets::TurretShootAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.MineShootAttributeHandler, Game";

  MineShootAttributeHandler() = default;

  void SetSkillTargetController(Combat::SkillTargetController* controller);
  void SetAim(float minZ, float randomOffset) {
    _minZ = minZ;
    _randomOffset = randomOffset;
  }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Engine::Task<> Shoot() override;

 private:
  Engine::ComponentHandle<Engine::Component> _skillTargetController;
  float _minZ = 0.0f;
  float _randomOffset = 0.0f;
};

}  // namespace Implementations::Skills
