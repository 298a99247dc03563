#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Status/Specifics/Handlers/MarkerEffectHandler.h"
#include "Vocabulary/Attributes/StatusMarkers.h"

namespace Implementations::Status {

/// Shows a pair of slow particles, the left one first, then the right one, while the
/// unit holds `SlowEffectAttribute` under `EffectsTag`; not on a dead unit. The
/// marker's removal or the unit's death hands both back at once.
class SlowEffectAttributeHandler
    : public MarkerEffectHandler<Gameplay::EffectsTag, SlowEffectAttribute, DeathRule::EndsEffect> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.SlowEffectAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<SlowEffectAttributeHandler, ParticleEffectHandler>;

  void SetContainers(Engine::Transform* left, Engine::Transform* right) {
    _vfxLeftContainer = Engine::ComponentHandle<Engine::Transform>(left);
    _vfxRightContainer = Engine::ComponentHandle<Engine::Transform>(right);
  }
  void StartVFX() override;

  /// Reads or writes "_isActive", "_particleId", "_vfxLeftContainer" and "_vfxRightContainer".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Transform> _vfxLeftContainer;
  Engine::ComponentHandle<Engine::Transform> _vfxRightContainer;
};

}  // namespace Implementations::Status
