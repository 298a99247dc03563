#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Material;
}

namespace Implementations::VFX {

/// Fades a decal (a flat renderer on the ground) along with its particle system: each
/// frame the decal's fade factor (`DecalFade`) is the alpha of the decal's own copy of
/// its material, times the material's own alpha. The shared material is never written.
///
/// Content: "_decal" (renderer), "_particle" (particle system), "_startFadeTime"
/// (normalised time 0 to 1 at which the fade starts).
class DecalFadeOut : public Engine::Registered<DecalFadeOut, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.VFX.DecalFadeOut, Game";

  void SetDecal(Engine::Renderer* decal) { _decal = Engine::ComponentHandle<Engine::Renderer>(decal); }
  void SetParticle(Engine::ParticleSystem* particle) {
    _particle = Engine::ComponentHandle<Engine::ParticleSystem>(particle);
  }
  void SetStartFadeTime(float normalizedTime) { _startFadeTime = normalizedTime; }
  /// The fade factor set last, 1 before the first frame.
  float FadeFactor() const { return _fadeFactor; }

  void Update() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Renderer> _decal;
  Engine::ComponentHandle<Engine::ParticleSystem> _particle;
  float _startFadeTime = 0.75f;
  float _fadeFactor = 1.0f;
  std::shared_ptr<Engine::Material> _ownMaterial;  // the decal's copy, made on the first frame
  float _baseAlpha = 1.0f;                         // the shared material's alpha
};

}  // namespace Implementations::VFX
