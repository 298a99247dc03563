#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Status/Specifics/Handlers/MarkerEffectHandler.h"
#include "Vocabulary/Attributes/StatusMarkers.h"

namespace Implementations::Status {

/// Shows the stun particles under `_vfxContainer`, at its position with the world
/// rotation reset to identity, each time `StunAttribute` is added under `EffectsTag`;
/// not on a dead unit. The marker's removal or the unit's death hands them back at once.
class StunAttributeHandler : public MarkerEffectHandler<Gameplay::EffectsTag, StunAttribute, DeathRule::EndsEffect> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.StunAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<StunAttributeHandler, ParticleEffectHandler>;

  void SetContainer(Engine::Transform* container) {
    _vfxContainer = Engine::ComponentHandle<Engine::Transform>(container);
  }
  void StartVFX() override;

  /// Reads or writes "_isActive", "_particleId" and "_vfxContainer".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Transform> _vfxContainer;
};

}  // namespace Implementations::Status
