/*
 * Spawns particles one by one in a detached coroutine, then stops and returns them together. The
 * coroutine and the effect share a `State`, whose generation rises with each stop. A spawn that
 * finishes after a stop, or after the effect is destroyed, thereby finds itself stale and gives
 * its particle back itself.
 */
#include "Status/Specifics/Handlers/Detail/ParticleEffect.h"

#include <stdexcept>

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/GameObject.h"

namespace Implementations::Status::Detail {

namespace {

using Instance = ParticleEffect::Instance;

void StopEmitting(const Instance& instance) {
  if (VFX::ParticleInstance* effect = instance.Get())
    if (Engine::ParticleSystem* particles = effect->Particles()) particles->StopEmitting(true);
}

}  // namespace

void ParticleEffect::TakeFactory(const Factories::IFactoriesTable& factories) {
  auto particles = factories.FindFactory<VFX::IParticlesFactory>();
  if (!particles) throw std::logic_error("No factory available with type ParticlesFactory");
  _factory = std::move(particles);
}

void ParticleEffect::Start(const std::string& particleId, std::vector<ParticlePlacement> placements) {
  // Set before the factory check, so the effect counts as showing even when nothing can be
  // spawned.
  _state->showing = true;
  if (!_factory) return;
  struct Flow {
    // The state is held weakly: a handler destroyed meanwhile leaves its arrivals to be released.
    static Engine::Task<> Run(std::weak_ptr<State> weakState, unsigned generation,
                              std::shared_ptr<VFX::IParticlesFactory> factory, std::string particleId,
                              std::vector<ParticlePlacement> placements) {
      for (const ParticlePlacement& placement : placements) {
        // Looked up only when its turn comes, as the parent may vanish while an earlier particle
        // is awaited; a missing one is skipped and the rest still spawn.
        Engine::Transform* parent = placement.parent.Get();
        if (parent == nullptr) continue;
        const glm::quat rotation = placement.worldRotation.value_or(parent->Rotation());
        const Instance instance = co_await factory->SpawnParticle(particleId, parent->Position(), rotation, parent);
        const std::shared_ptr<State> state = weakState.lock();
        // Started at generation 0 and stopped once, the state is at 1: the arriving particle is
        // released and the remaining placements are dropped.
        if (!state || state->generation != generation) {
          StopEmitting(instance);
          VFX::IParticlesFactory::ReleaseParticle(instance);
          co_return;
        }
        if (!instance) continue;
        if (VFX::ParticleInstance* effect = instance.Get())
          if (Engine::ParticleSystem* particles = effect->Particles())
            particles->SetEmissionShape(placement.surface, true);
        state->instances.push_back(instance);
      }
    }
  };
  // The coroutine takes its arguments by value, so they stay valid in its frame after `Start` has
  // returned.
  Flow::Run(_state, _state->generation, _factory, particleId, std::move(placements)).Forget();
}

void ParticleEffect::Stop(float releaseDelaySeconds) {
  // Raised even when no particle has arrived yet, since this is what turns back the spawns still
  // under way.
  ++_state->generation;
  _state->showing = false;
  const std::vector<Instance> instances = std::move(_state->instances);
  _state->instances.clear();
  for (const Instance& instance : instances) {
    StopEmitting(instance);
    // Only the delayed release needs a factory object; the immediate one is static and also works
    // without it.
    if (releaseDelaySeconds > 0.0f && _factory)
      _factory->ReleaseParticle(instance, releaseDelaySeconds);
    else
      VFX::IParticlesFactory::ReleaseParticle(instance);
  }
}

}  // namespace Implementations::Status::Detail
