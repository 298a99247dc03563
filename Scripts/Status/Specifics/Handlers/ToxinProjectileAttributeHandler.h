#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Status/Specifics/Handlers/MarkerEffectHandler.h"
#include "Vocabulary/Attributes/StatusMarkers.h"

namespace Implementations::Status {

/// On a projectile: shows the toxic trail under `_container`, at its position, each
/// time `ToxinAttribute` is added under `StatusesTag`; the marker's removal or the
/// handler's disabling hands it back at once.
class ToxinProjectileAttributeHandler
    : public MarkerEffectHandler<Gameplay::StatusesTag, ToxinAttribute, DeathRule::Ignored> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ToxinProjectileAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<ToxinProjectileAttributeHandler, ParticleEffectHandler>;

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
