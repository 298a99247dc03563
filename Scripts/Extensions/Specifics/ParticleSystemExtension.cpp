/*
 * Null-tolerant wrappers around the particle calls, passing true so that child systems follow.
 */
#include "Extensions/Specifics/ParticleSystemExtension.h"

namespace Implementations::Extensions {

void ParticleSystemExtension::TryPlay(Engine::ParticleSystem* particle) {
  if (particle != nullptr) particle->Play(true);
}

void ParticleSystemExtension::TryReload(Engine::ParticleSystem* particle) {
  if (particle == nullptr) return;
  particle->Restart(true);
  particle->Play(true);
}

void ParticleSystemExtension::TryStop(Engine::ParticleSystem* particle) {
  // When IsPlaying is false no call is made, so children are not told to stop either.
  if (particle != nullptr && particle->IsPlaying()) particle->StopEmitting(true);
}

void ParticleSystemExtension::TryStopAndClear(Engine::ParticleSystem* particle) {
  // Likewise skipped when not playing, so particles left at that point stay.
  if (particle != nullptr && particle->IsPlaying()) particle->StopAndClear(true);
}

}  // namespace Implementations::Extensions
