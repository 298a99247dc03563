#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Vocabulary/Interfaces/AttackData.h"
#include <glm/vec3.hpp>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "VFX/Basics/IParticlesFactory.h"
#include "Vocabulary/Interfaces/IFactoriesTable.h"

namespace Implementations::Combat {

class SimpleDamageReceiver;

/// The toxin burst of a poisoned unit at its death: when `DeathAttribute` is added while the
/// container holds `ToxinExplodeOnDeathAttribute` (both under `EffectsTag`), every live damage
/// receiver with a collider in the sphere of the container's `EffectsTag`
/// `ToxinExplosionRadiusAttribute` around "_explosionTransform" on "_damageLayers", less than
/// "_height" above or below the centre, is poisoned in turn (`ToxinExplodeOnDeathAttribute`, then
/// the statuses "_toxinStatusId", "_toxinSlowId" and "_explosionStatusId" when it is a unit) and
/// takes a hit of the poison's remaining damage (duration / tick rate x toxin damage, read from
/// the dying unit), labelled "Lethality Spec Skill", straight from this handler. The burst's
/// effect "_particleId" is spawned at "_vfxTransform", detached, scaled to "_parctilesScale" and
/// released when it stops playing.
///
/// Content: the handler's fields, "_height" (metres, default 0.8), "_damageLayers",
/// "_explosionTransform", "_vfxTransform" (references), "_toxinStatusId", "_explosionStatusId",
/// "_toxinSlowId", "_particleId", "_parctilesScale".
class ToxinDeathExplosionAttributeHandler
    : public Engine::Registered<ToxinDeathExplosionAttributeHandler, Fundamentals::AttributeHandler>,
      public Engine::Injectable<ToxinDeathExplosionAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ToxinDeathExplosionAttributeHandler, Game";

  static constexpr int kResultsCapacity = 30;
  static constexpr std::string_view kDamageSource = "Lethality Spec Skill";

  void Configure(std::uint32_t damageLayers, Engine::Transform* explosionTransform, float heightMetres = 0.8f) {
    _damageLayers = damageLayers;
    _explosionTransform = Engine::ComponentHandle<Engine::Transform>(explosionTransform);
    _height = heightMetres;
  }
  void SetStatusIds(std::string toxin, std::string slow, std::string explosion) {
    _toxinStatusId = std::move(toxin);
    _toxinSlowId = std::move(slow);
    _explosionStatusId = std::move(explosion);
  }

  /// Takes the first particles factory of the registry's table.
  void Construct(Factories::IFactoriesTable& factories);
  void SetParticlesFactory(std::shared_ptr<VFX::IParticlesFactory> factory) {
    _particlesFactory = std::move(factory);
  }
  void SetParticle(std::string particleId, Engine::Transform* vfxTransform, glm::vec3 scale) {
    _particleId = std::move(particleId);
    _vfxTransform = Engine::ComponentHandle<Engine::Transform>(vfxTransform);
    _parctilesScale = scale;
  }

  /// The burst itself; called on the death of a poisoned container.
  void Explode();
  /// Spawns the burst's effect and hands it to the factory's auto release; nothing without an id.
  Engine::Task<> SpawnParticles();
  /// A new hit carrying the poison's remaining damage; none (with an error) for a tick rate of 0 or less.
  std::shared_ptr<AttackData> GetAttackData() const;

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  float _height = 0.8f;
  std::uint32_t _damageLayers = 0;
  Engine::ComponentHandle<Engine::Transform> _explosionTransform;
  std::string _toxinStatusId;
  std::string _explosionStatusId;
  std::string _toxinSlowId;
  Engine::ComponentHandle<Engine::Transform> _vfxTransform;
  std::string _particleId;
  glm::vec3 _parctilesScale{1.0f};
  std::shared_ptr<VFX::IParticlesFactory> _particlesFactory;
  std::array<Engine::ColliderHandle, kResultsCapacity> _results{};
  std::vector<Engine::ComponentHandle<SimpleDamageReceiver>> _damageReceivers;
};

}  // namespace Implementations::Combat
