/*
 * Shows a bottle in flight, then replaces it at landing with a burning area that deals damage at
 * intervals. Two cancellation scopes divide the work: _enabled covers the delayed mesh display,
 * while the base class's landing token covers Burn. Burn reads its numbers once, spawns the effect
 * and calls Tick until time runs out or the token is cancelled. Tick gathers the receivers in
 * reach and passes each one to the damage provider.
 */
#include "Skills/Specifics/Projectiles/MolotovController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Combat/Specifics/Projectile.h"
#include "Combat/Specifics/Projectiles/OverlapSphereDetector.h"
#include "Combat/Specifics/Providers/AbstractDamageProvider.h"
#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Extensions/Specifics/ParticleSystemExtension.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "VFX/Specifics/ParticleInstance.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Skills {

using Equipments::CharacteristicsTag;

namespace {

constexpr int kMeshDelayFrames = 2;  // the builder has set the flight direction by then

// A missing attribute reads as 0. For the duration this means that burning ends at the first
// check, before a single tick.
template <class T>
float ProjectileValue(const Combat::Projectile& projectile) {
  const auto attribute = projectile.GetAttribute<CharacteristicsTag, T>();
  return attribute ? attribute->Value() : 0.0f;
}

}  // namespace

void MolotovController::Construct(Factories::FactoriesManager& factoriesManager) {
  try {
    _particlesFactory = factoriesManager.GetFactory<Factories::ParticlesFactory>();
  } catch (const std::logic_error&) {
    _particlesFactory.reset();  // no effects table: the bottle burns without an effect
  }
}

void MolotovController::OnEnable() {
  LandingController::OnEnable();
  // Separate from the landing scope, because the mesh wait starts before there is a landing to
  // cancel.
  _enabled.Begin();
  _ticks = 0;
  ShowMesh(_enabled.Token()).Forget();
}

void MolotovController::OnDisable() {
  // Ended before the base cleanup, so a bottle disabled within the first frames does not have its
  // mesh switched on afterwards.
  _enabled.End();
  LandingController::OnDisable();
}

Engine::Task<> MolotovController::ShowMesh(Engine::CancellationToken token) {
  for (int frame = 0; frame < kMeshDelayFrames; ++frame) co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  Engine::Transform* mesh = _meshTransform.Get();
  if (mesh == nullptr) co_return;
  mesh->GetGameObject().SetActive(true);
  const Combat::Projectile* projectile = OwnProjectile();
  const auto direction =
      projectile ? projectile->GetAttribute<Gameplay::VariablesTag, Combat::MoveDirectionAttribute>() : nullptr;
  if (!direction) co_return;
  // Point the bottle along its flight with no roll; no direction, or one straight up or
  // down, leaves the mesh as it is.
  const glm::vec3 flight = direction->Value();
  // Normalizing a zero vector would divide by its length.
  if (glm::length(flight) <= 1e-5f) co_return;
  const glm::vec3 forward = glm::normalize(flight);
  // With flight parallel to the up vector the cross product is zero, so no sideways axis exists to
  // build a rotation from.
  if (glm::length(glm::cross(forward, glm::vec3(0.0f, 1.0f, 0.0f))) <= 1e-6f) co_return;
  mesh->SetRotation(glm::quatLookAtLH(forward, glm::vec3(0.0f, 1.0f, 0.0f)));
}

void MolotovController::Activate() {
  if (Engine::Transform* mesh = _meshTransform.Get()) mesh->GetGameObject().SetActive(false);
  Burn(LandingToken()).Forget();
}

Engine::Task<> MolotovController::Burn(Engine::CancellationToken token) {
  Combat::Projectile* projectile = OwnProjectile();
  const float radius = ProjectileValue<Equipments::RadiusAttribute>(*projectile);
  const float tickRate = ProjectileValue<Equipments::TickRateAttribute>(*projectile);
  const float duration = ProjectileValue<Equipments::DurationAttribute>(*projectile);
  // The coroutine is suspended across frames, and the projectile may be gone when it resumes. The
  // handle is asked again at the end instead of trusting the raw pointer.
  const Engine::ComponentHandle<Combat::Projectile> self(projectile);
  _radius = radius;
  Factories::ParticlesFactory::Instance particle;
  if (_particlesFactory && !_particleId.empty()) {
    // The content gives the angles in degrees, while the quaternion constructor takes radians.
    const glm::quat rotation(glm::radians(_particleRotation));
    particle =
        co_await _particlesFactory->SpawnParticle(_particleId, projectile->GetGameObject().GetTransform().Position(),
                                                  rotation, glm::vec3(radius * _realRadiusModifier), nullptr);
  }
  // The clock starts after the effect has been awaited, so a slow spawn does not shorten the
  // burning.
  const double endTime = Engine::Time::TimeSinceStart() + duration;
  for (;;) {
    // Checked before each tick. With a duration of 3 and a tick rate of 1, ticks come at about 0,
    // 1 and 2 seconds, and the check at 3 ends the burning, giving three ticks.
    if (Engine::Time::TimeSinceStart() >= endTime || token.IsCancellationRequested()) {
      // Null when no effect was spawned or it no longer exists; the projectile still gets its
      // death marker below.
      if (VFX::ParticleInstance* effect = particle.Get()) {
        Extensions::ParticleSystemExtension::TryStop(effect->Particles());
        if (_particlesFactory) _particlesFactory->ApplyAutoRelease(particle, kParticleReleaseDelaySeconds);
      }
      // Reached both when time runs out and when the landing is cancelled, provided the projectile
      // still exists.
      if (Combat::Projectile* alive = self.Get()) alive->AddAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
      co_return;
    }
    Tick(radius);
    try {
      co_await Engine::Delay(tickRate, token);
    } catch (const Engine::OperationCanceled&) {
      // The pool took the bottle back: the loop's first step ends the burning.
    }
  }
}

void MolotovController::Tick(float radius) {
  ++_ticks;
  _damageReceivers.clear();
  auto* detector = dynamic_cast<Combat::OverlapSphereDetector*>(_overlapSphereDetector.Get());
  auto* provider = dynamic_cast<Combat::AbstractDamageProvider*>(_damageProvider.Get());
  // The colliders found are the detector's physics's.
  Engine::PhysicsSystem* physics = detector != nullptr ? detector->Physics() : nullptr;
  // Without a detector, provider or physics the tick deals no damage, yet it has been counted and
  // the burning continues.
  if (detector == nullptr || provider == nullptr || physics == nullptr) return;
  const float bottleY = GetGameObject().GetTransform().Position().y;
  for (const Engine::ColliderHandle handle : detector->DetectCollision(radius)) {
    // The first empty handle is taken as the end of the results, so anything after it is ignored.
    if (!handle) break;
    const Engine::Collider* collider = physics->ColliderOf(handle).Get();
    if (collider == nullptr) continue;
    auto* receiver = collider->GetGameObject().GetComponent<Combat::SimpleDamageReceiver>();
    if (receiver == nullptr) continue;
    // Narrows the sphere to a vertical band, measured between object positions and with the limit
    // excluded. With a height of 1 and the bottle at y 0, a receiver at 0.9 burns and one at 1.0
    // does not. Written as a negation, the test also rejects a NaN distance.
    if (!(std::fabs(receiver->GetGameObject().GetTransform().Position().y - bottleY) < _height)) continue;
    // One burn per receiver and tick, however many of its colliders are in reach.
    if (std::find(_damageReceivers.begin(), _damageReceivers.end(), receiver) == _damageReceivers.end())
      _damageReceivers.push_back(receiver);
  }
  // Damage can trigger other code, so the loop runs over a copy that stays valid even if the
  // member list changes meanwhile.
  const std::vector<Combat::IDamageReceiver*> receivers = _damageReceivers;
  for (Combat::IDamageReceiver* receiver : receivers) provider->TryProvideDamage(*receiver, 1.0f);
}

// Holds the content settings; the tick count, current radius and receiver list are set anew while
// running.
void MolotovController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_meshTransform", _meshTransform);
  archive.Field("_height", _height);
  archive.Field("_overlapSphereDetector", _overlapSphereDetector);
  archive.Field("_damageProvider", _damageProvider);
  archive.Field("_realRadiusModifier", _realRadiusModifier);
  archive.Field("_particleId", _particleId);
  archive.Field("_particleRotation", _particleRotation);
}

}  // namespace Implementations::Skills
