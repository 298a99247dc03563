#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Status/Specifics/Handlers/Detail/ParticleEffect.h"
#include "Vocabulary/Interfaces/IFactoriesTable.h"

namespace Implementations::Status {

/// The base of the handlers that show a particle effect ("_particleId") while a
/// status marker is on their unit. The particles factory comes from the factories
/// registry at injection. Disabling the handler stops the effect, so nothing of it
/// outlives a pooled unit's life.
class ParticleEffectHandler : public Engine::Registered<ParticleEffectHandler, Fundamentals::AttributeHandler>,
                              public Engine::Injectable<ParticleEffectHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ParticleEffectHandler, Game";

  void Construct(Factories::IFactoriesTable& factories);
  /// Sets the particles factory directly (what `Construct` takes from the registry).
  void SetParticlesFactory(std::shared_ptr<VFX::IParticlesFactory> factory) {
    _effect.SetFactory(std::move(factory));
  }
  void SetParticleId(std::string particleId) { _particleId = std::move(particleId); }

  /// True while the effect is shown (or still being spawned).
  bool IsShowing() const { return _effect.IsShowing(); }
  /// The particles that have arrived.
  const std::vector<Detail::ParticleEffect::Instance>& Particles() const { return _effect.Instances(); }

  void OnDisable() override;
  /// Reads or writes "_isActive" and "_particleId".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// Spawns the effect's particles at the placements, in order.
  void ShowAt(std::vector<Detail::ParticlePlacement> placements) { _effect.Start(_particleId, std::move(placements)); }
  /// Stops and hands back the effect's particles, after `releaseDelaySeconds` when above 0.
  void Hide(float releaseDelaySeconds = 0.0f) { _effect.Stop(releaseDelaySeconds); }
  /// True when the unit holds `DeathAttribute` under `EffectsTag`.
  bool IsDead() const;

 private:
  std::string _particleId;
  Detail::ParticleEffect _effect;
};

}  // namespace Implementations::Status
