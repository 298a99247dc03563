#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Vocabulary/Interfaces/AttackData.h"

namespace Implementations::Factories {
class ParticlesFactory;
}

namespace Implementations::Effects {

/// Shows blood where an enemy is hit, at most one effect per `_vfxSpawnDelay` (plus the
/// spawn's own frame): a hit with damage above 0 spawns `_particleId` (or
/// `_shotgunParticleId` for a shotgun hit) as a child of `_bloodContainer`, restarts it
/// at `_scale` and hands it back 2 s later. Explosion and status hits show no blood.
///
/// Content: "_damageReceiver", "_bloodContainer", "_scale", "_vfxSpawnDelay" (s, 0.2),
/// "_particleId", "_shotgunParticleId".
class EnemyDamagedVFXHandler : public Engine::Registered<EnemyDamagedVFXHandler, Engine::Component>,
                               public Engine::Injectable<EnemyDamagedVFXHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Effects.EnemyDamagedVFXHandler, Game";

  /// How long a blood effect stays, in seconds of game time.
  static constexpr float kBloodLifetimeSeconds = 2.0f;

  void Construct(Factories::FactoriesManager& factories);
  void SetParticlesFactory(std::shared_ptr<Factories::ParticlesFactory> factory) { _factory = std::move(factory); }
  void SetDamageReceiver(Engine::Component* receiver) {
    _damageReceiver = Engine::ComponentHandle<Engine::Component>(receiver);
  }
  void SetBloodContainer(Engine::Transform* container) { _bloodContainer = Engine::ComponentHandle<Engine::Transform>(container); }
  void SetParticleIds(std::string particleId, std::string shotgunParticleId) {
    _particleId = std::move(particleId);
    _shotgunParticleId = std::move(shotgunParticleId);
  }
  /// Blood effects asked for since the component was made.
  int BloodCount() const { return _bloodCount; }
  /// The particle id of the last blood asked for.
  const std::string& LastParticleId() const { return _lastParticleId; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void HandleDamage(const std::shared_ptr<Combat::AttackData>& attack);

  std::shared_ptr<Factories::ParticlesFactory> _factory;
  Engine::ComponentHandle<Engine::Component> _damageReceiver;
  Engine::ComponentHandle<Engine::Transform> _bloodContainer;
  glm::vec3 _scale{1.0f};
  float _vfxSpawnDelay = 0.2f;
  std::string _particleId;
  std::string _shotgunParticleId;
  bool _isDelayActive = false;
  int _bloodCount = 0;
  std::string _lastParticleId;
  Engine::ComponentHandle<Engine::Component> _subscribedTo;
  Engine::SubscriptionToken _token;
};

}  // namespace Implementations::Effects
