/*
 * Connects the emitter to the life of a scene object: enabling may start it, late update feeds it
 * time, and serialization swaps in new settings. The control calls gather their targets through
 * Systems and repeat the same emitter call on each one.
 */
#include "Engine/Particles/ParticleSystem.h"

#include <utility>

#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"

namespace Engine {

ParticleSystem::ParticleSystem(ParticleEmitterSettings settings) : _emitter(std::move(settings)) {}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
  if (!withChildren) return {this};
  // Inactive children are reached too, so that a stop holds when they are activated later.
  return GetGameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) system->_emitter.Play();
}

void ParticleSystem::StopEmitting(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) system->_emitter.StopEmitting();
}

void ParticleSystem::StopAndClear(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) system->_emitter.StopAndClear();
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) system->_emitter.Clear();
}

void ParticleSystem::Restart(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) system->_emitter.Restart();
}

void ParticleSystem::SetEmissionShape(const ParticleEmissionShape& shape, bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) system->_shape = shape;
}

// Systems is not const, so this makes its own search, again with inactive children included.
bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren) return _emitter.IsAlive();
  for (const ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
    if (system->_emitter.IsAlive()) return true;
  return false;
}

void ParticleSystem::OnEnable() {
  // An emitter that is still playing from before carries on with its cycle, since Play then does
  // nothing.
  if (_emitter.Settings().playOnAwake) _emitter.Play();
}

void ParticleSystem::LateUpdate() {
  _emitter.Advance(_emitter.UsesUnscaledTime() ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Serialize(JsonArchive& archive) {
  // Works on a copy because the emitter exposes its settings as const. A read that throws leaves
  // the running emitter untouched, as the replacement comes last.
  ParticleEmitterSettings settings = _emitter.Settings();
  settings.Serialize(archive);
  if (archive.IsReading()) _emitter = ParticleEmitter(std::move(settings));
}

}  // namespace Engine
