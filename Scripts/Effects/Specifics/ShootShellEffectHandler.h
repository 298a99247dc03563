#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Factories {
class ParticlesFactory;
}

namespace Implementations::Effects {

/// Drops spent shells from a weapon on each shot (`ShootEffectAttribute` added under
/// `EffectsTag` of the weapon): one per projectile of the volley, `DelayBetweenAttack`
/// seconds apart, when the weapon has both `ProjectilesPerShotAttribute` and
/// `DelayBetweenAttackAttribute` under `CharacteristicsTag`; otherwise a single one. Shells
/// are asked for on the volley's beat, so the spawn time does not push them behind it. Each
/// shell is spawned at `_transform`, left in the world where it was spawned, restarted
/// and handed back when it stops playing.
///
/// Content: "_attributable" (the weapon), "_particleId", "_transform".
class ShootShellEffectHandler : public Engine::Registered<ShootShellEffectHandler, Fundamentals::AttributeHandler>,
                                public Engine::Injectable<ShootShellEffectHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Effects.ShootShellEffectHandler, Game";

  void Construct(Factories::FactoriesManager& factories);
  void SetParticlesFactory(std::shared_ptr<Factories::ParticlesFactory> factory) { _factory = std::move(factory); }
  void SetParticleId(std::string particleId) { _particleId = std::move(particleId); }
  void SetSpawnTransform(Engine::Transform* transform) { _transform = Engine::ComponentHandle<Engine::Transform>(transform); }
  /// Shells that have arrived and been dropped since the component was made.
  int ShellsDropped() const { return _shellsDropped; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  std::shared_ptr<Factories::ParticlesFactory> _factory;
  std::string _particleId;
  Engine::ComponentHandle<Engine::Transform> _transform;
  int _shellsDropped = 0;
};

}  // namespace Implementations::Effects
