#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Components/SceneObject.h"

namespace Implementations::VFX {

/// A pooled particle effect: the scene object the particles factory hands out,
/// with the particle system it plays ("_particles", a component of the effect).
class ParticleInstance : public Engine::Registered<ParticleInstance, Fundamentals::SceneObject> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.VFX.ParticleInstance, Game";

  /// The effect's particle system, or null when none is set or it was destroyed.
  Engine::ParticleSystem* Particles() const { return _particles.Get(); }
  void SetParticles(Engine::ParticleSystem* particles) {
    _particles = Engine::ComponentHandle<Engine::ParticleSystem>(particles);
  }

  /// Reads or writes "_particles".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::ParticleSystem> _particles;
};

}  // namespace Implementations::VFX
