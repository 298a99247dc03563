/*
 * Times a pooled projectile's own release: enabling starts a cancellable wait if auto-release is
 * on, and disabling ends that wait and clears what belonged to one flight.
 */
#include "Combat/Specifics/Projectile.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Basics/AttributeMap.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void Projectile::OnEnable() {
  _cancellation.Begin();
  // The flag is read only here, so SetAutoRelease called after enabling starts no timer until the
  // next enable.
  if (_autoRelease) ReleaseLater(_cancellation.Token()).Forget();
}

void Projectile::OnDisable() {
  // Ended first, so a pending release does not carry over into the projectile's next use.
  _cancellation.End();
  // Statuses and effect markers belong to one flight; the pool keeps the rest.
  _attributes.Erase(Fundamentals::TagOf<Gameplay::StatusesTag>());
  _attributes.Erase(Fundamentals::TagOf<Gameplay::EffectsTag>());
}

Engine::Task<> Projectile::ReleaseLater(Engine::CancellationToken token) {
  co_await Engine::Delay(_releaseTime, token);
  Release();
}

void Projectile::Serialize(Engine::JsonArchive& archive) {
  Fundamentals::AttributableSceneObject::Serialize(archive);
  archive.Field("_autoRelease", _autoRelease);
  archive.Field("_releaseTime", _releaseTime);
}

}  // namespace Implementations::Combat
