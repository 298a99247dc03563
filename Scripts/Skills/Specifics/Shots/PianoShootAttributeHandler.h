#pragma once

#include <string_view>

#include "Turrets/Specifics/Shooting/TurretShootAttributeHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {
class SkillTargetController;
}

namespace Implementations::Skills {

/// The piano skill: `AmountAttribute` pianos per volley, each dropped from straight above
/// its ground point (the target's centre x and its z shifted by the z of
/// `OffsetVectorAttribute`, at least `_minZ`) at the height of that vector's y, carrying
/// the unit's explosion delay and radius. After each piano the unit takes a random ground target.
///
/// Content: the base's fields ("_spawnPoint", "_projectileContract") and
/// "_skillTargetController", "_minZ" (metres).
class PianoShootAttributeHandler
    : public Engine::Registered<PianoShootAttributeHandler, Turrets::TurretShootAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.PianoShootAttributeHandler, Game";

  PianoShootAttributeHandler() = default;

  void SetSkillTargetController(Combat::SkillTargetController* controller);
  void SetMinZ(float minZ) { _minZ = minZ; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Engine::Task<> Shoot() override;

 private:
  Engine::ComponentHandle<Engine::Component> _skillTargetController;
  float _minZ = 0.0f;
};

}  // namespace Implementations::Skills
