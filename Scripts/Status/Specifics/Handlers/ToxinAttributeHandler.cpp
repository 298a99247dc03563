/*
 * Adds particles and a material glow to the inherited damage over time. The base's hook starts the
 * effect when a marker arrives on a living unit; death or disabling stops it. `_vfxPlaying` keeps
 * starts and stops paired.
 */
#include "Status/Specifics/Handlers/ToxinAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Status/Specifics/Handlers/Detail/BodySurface.h"
#include "Status/Specifics/Handlers/Detail/MarkerTests.h"

namespace Implementations::Status {

void ToxinAttributeHandler::Construct(Factories::IFactoriesTable& factories) { _effect.TakeFactory(factories); }

void ToxinAttributeHandler::StartVFX() {
  _vfxPlaying = true;
  Engine::Renderer* body = _meshRenderer.Get();
  if (body == nullptr) return;
  _effect.Start(_particleId, {{Engine::ComponentHandle<Engine::Transform>(&body->GetTransform()), std::nullopt,
                               Detail::BodySurface(body)}});
  SetGlow(true);
}

void ToxinAttributeHandler::StopVFX() {
  // Death and a later disabling can both call this. Without the check, disabling a unit that never
  // showed the effect would still give it a material copy through `SetGlow`.
  if (!_vfxPlaying) return;
  _vfxPlaying = false;
  _effect.Stop();
  SetGlow(false);
}

void ToxinAttributeHandler::SetGlow(bool on) {
  Engine::Renderer* body = _meshRenderer.Get();
  if (body == nullptr) return;
  std::shared_ptr<Engine::Material> material = body->SharedMaterial();
  if (!material) return;
  // Compared by pointer at each change: the unit's own copy is reused, but if the renderer has
  // been given another material since, that one is copied afresh.
  if (material != _ownMaterial) {
    // The first change gives the unit a material of its own, so other units keep theirs.
    _ownMaterial = std::make_shared<Engine::Material>(*material);
    body->SetSharedMaterial(_ownMaterial);
  }
  if (on)
    _ownMaterial->EnableKeyword(kGlowKeyword);
  else
    _ownMaterial->DisableKeyword(kGlowKeyword);
}

void ToxinAttributeHandler::OnAttributeAdded() {
  // A repeated marker restarts the base's ticks but leaves a running effect alone.
  if (!_vfxPlaying && !Detail::IsDead(GetAttributable())) StartVFX();
}

void ToxinAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                  const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  // For a toxin marker, the base starts the ticks and then reaches `StartVFX` through
  // `OnAttributeAdded`.
  TickableAttributeHandler::HandleAttributeAdding(tag, attribute);
  // The damage goes on until the marker goes; only the effect ends with the death.
  if (Detail::IsMarker<Gameplay::EffectsTag, Combat::DeathAttribute>(tag, attribute)) StopVFX();
}

void ToxinAttributeHandler::OnDisable() {
  TickableAttributeHandler::OnDisable();
  StopVFX();
}

void ToxinAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  TickableAttributeHandler::Serialize(archive);
  archive.Field("_particleId", _particleId);
  archive.Field("_meshRenderer", _meshRenderer);
}

}  // namespace Implementations::Status
