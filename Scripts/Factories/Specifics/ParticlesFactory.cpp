/*
 * Spawns effects from contracts found by id and arranges their return to the pool. Both full spawn
 * overloads go through FindContract and Spawn, which queues the contract before asking the assets
 * manager for an instance, so Construct has to run before a known id is spawned. Delayed releases
 * are coroutines started with Forget: nobody awaits them, and they hold a handle because the
 * effect may be destroyed while they wait.
 */
#include "Factories/Specifics/ParticlesFactory.h"

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"

namespace Implementations::Factories {

namespace {

/// True while the effect exists; destroying its root (or any parent) ends its handle at once.
bool Exists(const ParticlesFactory::Instance& instance) { return instance.IsValid(); }

// Dereferences the handle, so callers test Exists first. An effect without a particle system
// counts as not playing.
bool IsPlaying(const ParticlesFactory::Instance& instance) {
  const Engine::ParticleSystem* particles = instance->Particles();
  return particles != nullptr && particles->IsPlaying();
}

Engine::Task<> ReleaseWhenStopped(ParticlesFactory::Instance instance) {
  // The order of the two tests matters: once the effect is gone, the short circuit keeps IsPlaying
  // from dereferencing an ended handle.
  co_await Engine::WaitUntil([instance] { return !Exists(instance) || !IsPlaying(instance); },
                             Engine::CancellationToken::None());
  ParticlesFactory::ReleaseParticle(instance);
}

Engine::Task<> ReleaseAfter(ParticlesFactory::Instance instance, float durationSeconds) {
  // The end is fixed as a point in time: started at 10.0 with a duration of 2.5, the wait ends at
  // the first check at or after 12.5, or earlier if the effect is gone.
  const double end = Engine::Time::TimeSinceStart() + durationSeconds;
  co_await Engine::WaitUntil([instance, end] { return !Exists(instance) || Engine::Time::TimeSinceStart() >= end; },
                             Engine::CancellationToken::None());
  ParticlesFactory::ReleaseParticle(instance);
}

// Unlike ReleaseAfter, this waits the full duration even when the effect disappears earlier.
Engine::Task<> ReleaseLater(ParticlesFactory::Instance instance, float durationSeconds) {
  co_await Engine::Delay(durationSeconds, Engine::CancellationToken::None());
  ParticlesFactory::ReleaseParticle(instance);
}

}  // namespace

// An unknown id and an entry set to null both give null, so callers need one test for the two
// cases.
std::shared_ptr<ParticlesFactory::Contract> ParticlesFactory::FindContract(const std::string& particleId) const {
  const auto found = _particleContracts.find(particleId);
  return found == _particleContracts.end() ? nullptr : found->second;
}

// The contract is passed on without a null test, so callers check it beforehand.
Engine::Task<ParticlesFactory::Instance> ParticlesFactory::Spawn(std::shared_ptr<Contract> contract,
                                                                 Engine::Transform* container) {
  if (_assetsManager == nullptr)
    throw std::logic_error("ParticlesFactory: spawned before it was injected with the assets manager");
  _assetsManager->EnqueueContract(contract);
  co_return co_await _assetsManager->GetAsset<VFX::ParticleInstance>(contract, container);
}

Engine::Task<ParticlesFactory::Instance> ParticlesFactory::SpawnParticle(std::string particleId,
                                                                         Engine::Transform& parent) {
  const Engine::ComponentHandle<Engine::Transform> parentHandle(&parent);
  // The parent's pose and scale are read here, before the spawn is awaited, so the effect appears
  // where the parent was then, even if it moves while the asset loads.
  co_return co_await SpawnParticle(std::move(particleId), parent.Position(), parent.Rotation(), parent.LossyScale(),
                                   parentHandle.Get());
}

Engine::Task<ParticlesFactory::Instance> ParticlesFactory::SpawnParticle(std::string particleId, glm::vec3 position,
                                                                         glm::quat rotation, glm::vec3 scale,
                                                                         Engine::Transform* parent) {
  std::shared_ptr<Contract> contract = FindContract(particleId);
  if (!contract) co_return Instance();
  const Engine::ComponentHandle<Engine::Transform> parentHandle(parent);
  const Instance instance = co_await Spawn(std::move(contract), nullptr);
  if (!instance) co_return Instance();
  Engine::Transform& transform = instance->GetGameObject().GetTransform();
  transform.SetPosition(position);
  transform.SetRotation(rotation);
  // The scale is set before attaching, so that it acts as the world size. With an unscaled
  // container, a scale of 2 becomes local scale 1 under a parent of scale 2; set after attaching,
  // it would show as 4.
  transform.SetLocalScale(scale);
  // A parent destroyed during the spawn leaves the effect where it was put.
  if (Engine::Transform* liveParent = parentHandle.Get()) transform.SetParent(liveParent, true);
  co_await Engine::NextFrame(Engine::FramePhase::Initialization, Engine::CancellationToken::None());
  co_return instance;
}

Engine::Task<ParticlesFactory::Instance> ParticlesFactory::SpawnParticle(std::string particleId, glm::vec3 position,
                                                                         glm::quat rotation,
                                                                         Engine::Transform* parent) {
  std::shared_ptr<Contract> contract = FindContract(particleId);
  if (!contract) co_return Instance();
  // The parent goes straight into the spawn and is not read after the wait, so no handle to it is
  // kept here.
  const Instance instance = co_await Spawn(std::move(contract), parent);
  if (!instance) co_return Instance();
  instance->GetGameObject().GetTransform().SetPositionAndRotation(position, rotation);
  co_await Engine::NextFrame(Engine::FramePhase::Initialization, Engine::CancellationToken::None());
  co_return instance;
}

void ParticlesFactory::ApplyAutoRelease(Instance instance) {
  if (!Exists(instance)) return;
  // A looping system does not stop by itself, so waiting for its end might never finish; it is
  // turned away before the wait starts. An effect without a particle system passes and is released
  // at the first check.
  if (const Engine::ParticleSystem* particles = instance->Particles(); particles && particles->IsLooping()) {
    Engine::Log::Error("Can't auto release looping particles");
    return;
  }
  ReleaseWhenStopped(std::move(instance)).Forget();
}

void ParticlesFactory::ApplyAutoRelease(Instance instance, float durationSeconds) {
  // No looping test is needed, since the clock ends this wait and not the particle system.
  ReleaseAfter(std::move(instance), durationSeconds).Forget();
}

void ParticlesFactory::ReleaseParticle(Instance instance, float durationSeconds) {
  ReleaseLater(std::move(instance), durationSeconds).Forget();
}

void ParticlesFactory::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_particleContracts", _particleContracts);
  if (!archive.IsReading()) return;
  for (const auto& [id, contract] : _particleContracts)
    if (!contract) archive.Fail("expected \"_particleContracts\" entry \"" + id + "\" to hold a contract, found null");
}

}  // namespace Implementations::Factories
