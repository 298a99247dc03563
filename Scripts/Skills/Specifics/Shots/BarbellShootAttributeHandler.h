#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "Turrets/Specifics/Shooting/TurretShootAttributeHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {
class SkillTargetController;
}

namespace Implementations::Skills {

/// The barbell skill: `AmountAttribute` barbells per volley, each rolling along its own
/// lane across the field from z `_zSpawn` to z `_zTarget` at height `_ySpawn`. A lane
/// follows the target's centre x, clamped into `_xLimits`; one closer than 3 m to the
/// previous lane jumps 4.5 m past it. Each barbell is scaled (`OriginalScaleAttribute` x
/// `ScaleMultiplierAttribute`), carries the unit's instant-kill chance and pushes back.
/// After each barbell the unit takes a random ground target.
///
/// Content: the base's fields ("_spawnPoint", "_projectileContract") and
/// "_skillTargetController", "_zSpawn", "_ySpawn" (1.5), "_zTarget", "_xLimits"
/// (lowest, highest x; metres).
class BarbellShootAttributeHandler
    : public Engine::Registered<BarbellShootAttributeHandler, Turrets::TurretShootAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.BarbellShootAttributeHandler, Game";

  BarbellShootAttributeHandler() = default;

  void SetSkillTargetController(Combat::SkillTargetController* controller);
  void SetLanes(float zSpawn, float ySpawn, float zTarget, glm::vec2 xLimits) {
    _zSpawn = zSpawn;
    _ySpawn = ySpawn;
    _zTarget = zTarget;
    _xLimits = xLimits;
  }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Engine::Task<> Shoot() override;

 private:
  Engine::ComponentHandle<Engine::Component> _skillTargetController;
  float _zSpawn = 0.0f;
  float _ySpawn = 1.5f;
  float _zTarget = 0.0f;
  glm::vec2 _xLimits{0.0f};
};

}  // namespace Implementations::Skills
