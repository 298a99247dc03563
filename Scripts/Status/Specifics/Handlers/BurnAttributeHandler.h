#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Status/Specifics/Handlers/MarkerEffectHandler.h"
#include "Vocabulary/Attributes/StatusMarkers.h"

namespace Implementations::Status {

/// Shows the burn particles under the unit's body renderer while it holds any burn
/// marker under `EffectsTag`; when the last one goes, they stop emitting and are
/// handed back 1 second later, so live flames fade out.
class BurnAttributeHandler : public MarkerEffectHandler<Gameplay::EffectsTag, BurnAttribute, DeathRule::Ignored> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.BurnAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<BurnAttributeHandler, ParticleEffectHandler>;

  static constexpr float kReleaseDelaySeconds = 1.0f;

  void SetMeshRenderer(Engine::Renderer* renderer) {
    _meshRenderer = Engine::ComponentHandle<Engine::Renderer>(renderer);
  }
  void StartVFX() override;
  void StopVFX() override;

  void OnDisable() override;
  /// Reads or writes "_isActive", "_particleId" and "_meshRenderer".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void OnMarkerAdded() override;
  void OnMarkerRemoved() override;

 private:
  Engine::ComponentHandle<Engine::Renderer> _meshRenderer;  // the body (skinned or with a mesh filter)
  bool _isPlaying = false;
};

}  // namespace Implementations::Status
