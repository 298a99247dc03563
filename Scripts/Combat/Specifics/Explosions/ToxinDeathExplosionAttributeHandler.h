#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Combat/Basics/AttackData.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {

class SimpleDamageReceiver;

/// The toxin burst of a poisoned unit at its death: when `DeathAttribute` is added while the
/// container holds `ToxinExplodeOnDeathAttribute` (both under `EffectsTag`), every live damage
/// receiver with a collider in the sphere of the container's `EffectsTag`
/// `ToxinExplosionRadiusAttribute` around "_explosionTransform" on "_damageLayers", less than
/// "_height" above or below the centre, is poisoned in turn (`ToxinExplodeOnDeathAttribute`, then
/// the statuses "_toxinStatusId", "_toxinSlowId" and "_explosionStatusId" when it is a unit) and
/// takes a hit of the poison's remaining damage (duration / tick rate x toxin damage, read from
/// the dying unit), labelled "Lethality Spec Skill", straight from this handler.
///
/// Content: the handler's fields, "_height" (metres, default 0.8), "_damageLayers",
/// "_explosionTransform" (reference), "_toxinStatusId", "_explosionStatusId", "_toxinSlowId".
class ToxinDeathExplosionAttributeHandler : public Fundamentals::AttributeHandler {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ToxinDeathExplosionAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<ToxinDeathExplosionAttributeHandler, Fundamentals::AttributeHandler>;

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

  /// The burst itself; called on the death of a poisoned container.
  void Explode();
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
  std::array<Engine::ColliderHandle, kResultsCapacity> _results{};
  std::vector<Engine::ComponentHandle<SimpleDamageReceiver>> _damageReceivers;
};

}  // namespace Implementations::Combat
