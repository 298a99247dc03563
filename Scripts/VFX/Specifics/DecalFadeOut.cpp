/*
 * Drives a decal's alpha from the playback time of a particle system, through a private material
 * copy that Update creates when needed and then rewrites.
 */
#include "VFX/Specifics/DecalFadeOut.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Serialization/JsonArchive.h"
#include "VFX/Basics/DecalFade.h"

namespace Implementations::VFX {

namespace {
constexpr const char* kColorProperty = "_Color";
}

void DecalFadeOut::Update() {
  const Engine::ParticleSystem* particle = _particle.Get();
  Engine::Renderer* decal = _decal.Get();
  if (particle == nullptr || decal == nullptr) return;
  const Engine::ParticleEmitter& emitter = particle->Emitter();
  _fadeFactor = DecalFade::Factor(emitter.TimeSeconds(), emitter.Settings().durationSeconds, _startFadeTime);

  std::shared_ptr<Engine::Material> current = decal->SharedMaterial();
  if (!current) return;
  // This holds on the first frame and again whenever another material is assigned to the renderer,
  // so a replacement is copied and its alpha read anew.
  if (current != _ownMaterial) {
    _baseAlpha = current->GetColor(kColorProperty).a;
    _ownMaterial = std::make_shared<Engine::Material>(*current);
    decal->SetSharedMaterial(_ownMaterial);
  }
  glm::vec4 colour = _ownMaterial->GetColor(kColorProperty);
  // The alpha is computed from the stored base, not from the previous result, so fading does not
  // compound: a base of 0.8 at factor 0.5 gives 0.4 however many frames repeat it.
  colour.a = _baseAlpha * _fadeFactor;
  _ownMaterial->SetColor(kColorProperty, colour);
}

void DecalFadeOut::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_decal", _decal);
  archive.Field("_particle", _particle);
  archive.Field("_startFadeTime", _startFadeTime);
}

}  // namespace Implementations::VFX
