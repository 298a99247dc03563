#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "Turrets/Specifics/Shooting/TurretShootAttributeHandler.h"

namespace Implementations::Turrets {

/// Megaphone: one projectile a volley from the muzzle at the target's centre, its local
/// scale `OriginalScaleAttribute` times `ScaleMultiplierAttribute`, with a shot effect
/// scaled in width and height by the multiplier that never points downwards (an aim
/// below the muzzle is raised to its height), and a pulse of the gun.
///
/// Content: "_gunTransform", "_shotEffectDuration", "_shootScale", "_particleId", "_VFXscale".
class MegaphoneShootAttributeHandler
    : public Engine::Injectable<MegaphoneShootAttributeHandler,
                                Engine::Registered<MegaphoneShootAttributeHandler, TurretShootAttributeHandler>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.MegaphoneShootAttributeHandler, Game";

  /// Takes the particles factory when the run's table has one.
  void Construct(Factories::FactoriesManager& factories);
  void SetParticlesFactory(std::shared_ptr<Factories::ParticlesFactory> factory) {
    _particlesFactory = std::move(factory);
  }
  /// The rotation of the shot effect from `start` towards `target`, never looking down.
  static glm::quat EffectRotation(glm::vec3 start, glm::vec3 target);

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Engine::Task<> Shoot() override;

 private:
  Engine::Task<> ShowEffect(glm::vec3 start, glm::vec3 target);

  Engine::ComponentHandle<Engine::Transform> _gunTransform;
  float _shotEffectDuration = 0.1f;
  glm::vec3 _shootScale{1.2f, 1.2f, 1.2f};
  std::string _particleId;
  glm::vec3 _VFXscale{1.0f, 1.0f, 1.0f};
  std::shared_ptr<Factories::ParticlesFactory> _particlesFactory;
};

}  // namespace Implementations::Turrets
