#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Status/Specifics/Handlers/Detail/ParticleEffect.h"
#include "Status/Specifics/Handlers/TickableAttributeHandler.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Interfaces/IFactoriesTable.h"

namespace Implementations::Status {

/// Poison: toxin damage over time while the unit holds a `ToxinAttribute`, and the
/// poison particles under the body renderer with the "USE_GLOW" keyword on its
/// material. The effect starts after the ticking does, unless it already plays or
/// the unit is dead; the marker's removal, the unit's death or disabling stops it,
/// hands the particles back at once and switches the glow off. The glow is switched
/// on the unit's own copy of its material, never on the shared one.
class ToxinAttributeHandler
    : public TickableAttributeHandler<ToxinAttribute, ToxinTickRateAttribute, ToxinDamageAttribute>,
      public Engine::Injectable<ToxinAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ToxinAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<ToxinAttributeHandler, Fundamentals::AttributeHandler>;

  static constexpr const char* kGlowKeyword = "USE_GLOW";

  void Construct(Factories::IFactoriesTable& factories);
  void SetParticlesFactory(std::shared_ptr<VFX::IParticlesFactory> factory) { _effect.SetFactory(std::move(factory)); }
  void SetParticleId(std::string particleId) { _particleId = std::move(particleId); }
  void SetMeshRenderer(Engine::Renderer* renderer) {
    _meshRenderer = Engine::ComponentHandle<Engine::Renderer>(renderer);
  }

  bool IsShowing() const { return _vfxPlaying; }
  const std::vector<Detail::ParticleEffect::Instance>& Particles() const { return _effect.Instances(); }
  void StartVFX();
  void StopVFX();

  void OnDisable() override;
  /// Reads or writes "_isActive", "_damageReceiver", "_damageSource", "_particleId" and "_meshRenderer".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;
  void OnAttributeAdded() override;
  void OnAttributeRemoved() override { StopVFX(); }

 private:
  void SetGlow(bool on);

  std::string _particleId;
  Engine::ComponentHandle<Engine::Renderer> _meshRenderer;  // the body (skinned or with a mesh filter)
  Detail::ParticleEffect _effect;
  std::shared_ptr<Engine::Material> _ownMaterial;  // the unit's copy of its body material
  bool _vfxPlaying = false;
};

}  // namespace Implementations::Status
