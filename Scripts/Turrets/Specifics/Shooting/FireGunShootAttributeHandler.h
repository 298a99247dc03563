#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Turrets/Specifics/Shooting/TurretShootAttributeHandler.h"

namespace Implementations::Turrets {

/// Fire gun: a volley is a stream lasting `AttackDurationAttribute` seconds, one flame
/// every 0.06 s from the muzzle at the target's centre (the last centre seen once the
/// target is gone) moved along world x by the unit's `VariablesTag` `OffsetAttribute`.
/// Every frame the offset swings as `_swingAngle` sin(2 pi (t - t0) / `_swingDuration`)
/// from the moment the component woke; the fire gun's rotator follows it. The
/// attack-rate wait counts from the end of the stream.
///
/// Content: "_flameVFX", "_gunTransform", "_shotEffectDuration", "_shootScale",
/// "_swingAngle", "_swingDuration" (seconds).
class FireGunShootAttributeHandler
    : public Engine::Registered<FireGunShootAttributeHandler, TurretShootAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.FireGunShootAttributeHandler, Game";

  /// Seconds between two flames of a stream.
  static constexpr double kFlameInterval = 0.06;

  void SetSwing(float amplitude, float periodSeconds) {
    _swingAngle = amplitude;
    _swingDuration = periodSeconds;
  }

  void Awake() override;
  void Update() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Engine::Task<> Shoot() override;

 private:
  Engine::ComponentHandle<Engine::ParticleSystem> _flameVFX;
  Engine::ComponentHandle<Engine::Transform> _gunTransform;
  float _shotEffectDuration = 0.1f;
  glm::vec3 _shootScale{1.1f, 1.1f, 1.1f};
  float _swingAngle = 0.0f;
  float _swingDuration = 1.0f;
  glm::vec3 _oldTargetPosition{0.0f};
  glm::vec3 _defaultScale{1.0f};
  double _swingStartTime = 0.0;
};

}  // namespace Implementations::Turrets
