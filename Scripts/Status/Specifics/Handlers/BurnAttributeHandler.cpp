/*
 * Keeps one flame effect for however many burn markers the unit holds. `_isPlaying` lets only the
 * first marker start it, and a removal stops it only when no `BurnAttribute` is left under
 * `EffectsTag`.
 */
#include "Status/Specifics/Handlers/BurnAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Status/Specifics/Handlers/Detail/BodySurface.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Status {

void BurnAttributeHandler::StartVFX() {
  _isPlaying = true;
  Engine::Renderer* body = _meshRenderer.Get();
  if (body == nullptr) return;
  ShowAt(
      {{Engine::ComponentHandle<Engine::Transform>(&body->GetTransform()), std::nullopt, Detail::BodySurface(body)}});
}

void BurnAttributeHandler::StopVFX() {
  _isPlaying = false;
  Hide(kReleaseDelaySeconds);
}

void BurnAttributeHandler::OnDisable() {
  // The base hides with no delay, so here the particles go back at once; the flag is cleared so
  // that the next marker can start the effect again.
  ParticleEffectHandler::OnDisable();
  _isPlaying = false;
}

void BurnAttributeHandler::OnMarkerAdded() {
  if (!_isPlaying) StartVFX();
}

void BurnAttributeHandler::OnMarkerRemoved() {
  // With two burns held, the first removal still finds one and returns; the second finds none and
  // stops the flames.
  const Fundamentals::IAttributable* unit = GetAttributable();
  if (unit && unit->ContainAttribute<Gameplay::EffectsTag, BurnAttribute>()) return;  // another burn still holds
  StopVFX();
}

void BurnAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  ParticleEffectHandler::Serialize(archive);
  archive.Field("_meshRenderer", _meshRenderer);
}

}  // namespace Implementations::Status
