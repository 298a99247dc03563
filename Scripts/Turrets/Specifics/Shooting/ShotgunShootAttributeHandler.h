#pragma once

#include <string_view>
#include <vector>

#include "Turrets/Specifics/Shooting/TurretShootAttributeHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Turrets {

/// Shotgun: `AmountAttribute` shots a volley, each of `ProjectilesPerShotAttribute`
/// pellets started in one frame from the muzzle pose taken at the volley's start. A
/// pellet aims at the target's centre (the centre at the volley's start once the target
/// is gone) moved by x and z drawn in [-s, s] times k, where s is `SpreadAttribute` and
/// k the muzzle's distance to the aim over `AttackDistanceAttribute`, clamped to 0..1
/// (0 when that distance is 0). Every pellet is marked with `ShotgunEffectAttribute`.
///
/// Content: "_gunTransform", "_shotEffectDuration", "_shotEffectOffset" (as the rocket's).
class ShotgunShootAttributeHandler
    : public Engine::Registered<ShotgunShootAttributeHandler, TurretShootAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.ShotgunShootAttributeHandler, Game";

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Engine::Task<> Shoot() override;

 private:
  Engine::ComponentHandle<Engine::Transform> _gunTransform;
  float _shotEffectDuration = 0.2f;
  float _shotEffectOffset = -0.2f;
  std::vector<Engine::Task<ProjectileHandle>> _tasks;  // the pellets of the current shot
};

}  // namespace Implementations::Turrets
