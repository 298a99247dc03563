/*
 * Turns damage events into short-lived blood particles. Enabling the component subscribes to the
 * damage receiver; an event that passes the filters in HandleDamage starts a detached coroutine
 * that spawns, restarts and releases the particle. The two share _isDelayActive: the handler sets
 * it before the coroutine starts and the coroutine clears it after the delay, so hits in between
 * are dropped, not queued. Without a factory, from Construct or SetParticlesFactory, hits are
 * ignored.
 */
#include "Effects/Specifics/EnemyDamagedVFXHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/Waits.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Effects {

namespace {

using Self = Engine::ComponentHandle<EnemyDamagedVFXHandler>;
using Fundamentals::DynamicsTag;
using Gameplay::EffectsTag;

}  // namespace

void EnemyDamagedVFXHandler::Construct(Factories::FactoriesManager& factories) {
  _factory = factories.GetFactory<Factories::ParticlesFactory>();
}

void EnemyDamagedVFXHandler::OnEnable() {
  auto* receiver = dynamic_cast<Combat::IDamageReceiver*>(_damageReceiver.Get());
  if (receiver == nullptr) {
    // A reference to another component (a template whose components moved) would silently
    // show nothing: say so.
    if (_damageReceiver.Get() != nullptr)
      Engine::Log::Warning("EnemyDamagedVFXHandler on '{}': \"_damageReceiver\" is no damage receiver", GetGameObject().Name());
    return;
  }
  // Remembers the receiver actually subscribed to, so OnDisable unsubscribes from that one even if
  // SetDamageReceiver has changed the reference meanwhile.
  _subscribedTo = _damageReceiver;
  _token = receiver->OnDamageReceived().Subscribe(
      [this](const std::shared_ptr<Combat::AttackData>& attack) { HandleDamage(attack); });
}

void EnemyDamagedVFXHandler::OnDisable() {
  // When OnEnable found no receiver the cast yields null, and only the two fields are reset.
  if (auto* receiver = dynamic_cast<Combat::IDamageReceiver*>(_subscribedTo.Get()))
    receiver->OnDamageReceived().Unsubscribe(_token);
  _subscribedTo = {};
  _token = {};
}

void EnemyDamagedVFXHandler::HandleDamage(const std::shared_ptr<Combat::AttackData>& attack) {
  if (!attack || _isDelayActive || !_factory) return;
  if (attack->ContainAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>() ||
      !attack->GetAttributes<EffectsTag, Status::StatusEffectAttribute>().empty())
    return;
  const auto damage = attack->GetAttribute<DynamicsTag, Equipments::DamageAttribute>();
  // The negated comparison also rejects NaN, which a test for damage <= 0 would let through.
  if (!damage || !(damage->Value() > 0.0f)) return;
  Engine::Transform* container = _bloodContainer.Get();
  if (container == nullptr) return;

  // Set only after the filters, so a rejected hit does not use up the interval.
  _isDelayActive = true;
  ++_bloodCount;
  _lastParticleId =
      attack->ContainAttribute<EffectsTag, Equipments::ShotgunEffectAttribute>() ? _shotgunParticleId : _particleId;
  struct Flow {
    // The coroutine can outlive the component, so it takes a handle to it and its own copies of
    // the factory pointer and the id.
    static Engine::Task<> Run(Self self, std::shared_ptr<Factories::ParticlesFactory> factory, std::string particleId,
                              Engine::Transform& container, glm::vec3 scale, float delaySeconds) {
      const auto instance = co_await factory->SpawnParticle(std::move(particleId), container);
      if (VFX::ParticleInstance* effect = instance.Get()) {
        effect->GetTransform().SetLocalScale(scale);
        if (Engine::ParticleSystem* particles = effect->Particles()) particles->Restart(true);
        factory->ReleaseParticle(instance, kBloodLifetimeSeconds);
      }
      // The delay starts once the spawn has finished: with 0.2 s and a spawn of 0.05 s, the next
      // blood can come about 0.25 s after the hit. It also runs when no effect was spawned, so the
      // flag is cleared either way.
      co_await Engine::Delay(delaySeconds, Engine::CancellationToken::None());
      if (EnemyDamagedVFXHandler* handler = self.Get()) handler->_isDelayActive = false;
    }
  };
  Flow::Run(Self(this), _factory, _lastParticleId, *container, _scale, _vfxSpawnDelay).Forget();
}

void EnemyDamagedVFXHandler::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_damageReceiver", _damageReceiver);
  archive.Field("_bloodContainer", _bloodContainer);
  archive.Field("_scale", _scale);
  archive.Field("_vfxSpawnDelay", _vfxSpawnDelay);
  archive.Field("_particleId", _particleId);
  archive.Field("_shotgunParticleId", _shotgunParticleId);
}

}  // namespace Implementations::Effects
