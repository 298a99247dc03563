#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Status/Specifics/Handlers/MarkerEffectHandler.h"
#include "Vocabulary/Attributes/StatusMarkers.h"

namespace Implementations::Status {

/// Shows the cheer particles under `_container` each time `CheerBuffAttribute` is
/// added under `EffectsTag`; the marker's removal hands them back at once.
class CheerBuffAttributeHandler
    : public MarkerEffectHandler<Gameplay::EffectsTag, CheerBuffAttribute, DeathRule::Ignored> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.CheerBuffAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<CheerBuffAttributeHandler, ParticleEffectHandler>;

  void SetContainer(Engine::Transform* container) {
    _container = Engine::ComponentHandle<Engine::Transform>(container);
  }
  void StartVFX() override;

  /// Reads or writes "_isActive", "_particleId" and "_container".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Transform> _container;
};

}  // namespace Implementations::Status
