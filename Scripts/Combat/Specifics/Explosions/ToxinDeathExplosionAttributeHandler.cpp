/*
 * Spreads poison from a container that dies while it holds ToxinExplodeOnDeathAttribute. The
 * adding callback runs Explode, which finds receivers around the centre, marks their targets to
 * burst in turn, applies the configured statuses and deals the damage worked out by GetAttackData;
 * only then is the particle effect started. Radius, duration, tick rate and damage are read from
 * the container's EffectsTag, so they must still be there when the death attribute arrives. The
 * hits go straight to the receivers, without a damage provider in between.
 */
#include "Combat/Specifics/Explosions/ToxinDeathExplosionAttributeHandler.h"

#include "Combat/Specifics/Explosions/Detail/BlastArea.h"
#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Interfaces/IUnit.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Fundamentals::DynamicsTag;
using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

void ToxinDeathExplosionAttributeHandler::Construct(Factories::IFactoriesTable& factories) {
  if (auto particles = factories.FindFactory<VFX::IParticlesFactory>()) _particlesFactory = std::move(particles);
}

void ToxinDeathExplosionAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                                const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  Fundamentals::IAttributable* container = GetAttributable();
  if (container == nullptr || !tag || tag->Id() != Fundamentals::TagOf<EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<DeathAttribute>(*attribute)) return;
  if (!container->ContainAttribute<EffectsTag, ToxinExplodeOnDeathAttribute>()) return;
  Explode();
  // Started without waiting, so a slow or failed spawn does not hold up the death handling.
  SpawnParticles().Forget();
}

Engine::Task<> ToxinDeathExplosionAttributeHandler::SpawnParticles() {
  // The local copy keeps the factory alive across the co_await. After that point only locals are
  // used, because the handler may have been destroyed while the spawn was pending; keep it so when
  // adding code there.
  const std::shared_ptr<VFX::IParticlesFactory> factory = _particlesFactory;
  if (!factory || _particleId.empty()) co_return;
  const Engine::Transform* at = _vfxTransform.IsValid() ? _vfxTransform.Get() : &GetGameObject().GetTransform();
  // Detached: the effect stays where the unit burst while the body sinks or goes back to its pool.
  const VFX::IParticlesFactory::Instance instance =
      co_await factory->SpawnParticle(_particleId, at->Position(), at->Rotation(), _parctilesScale, nullptr);
  if (instance.IsValid()) factory->ApplyAutoRelease(instance);
}

void ToxinDeathExplosionAttributeHandler::Explode() {
  Fundamentals::IAttributable* container = GetAttributable();
  if (container == nullptr) return;
  // FindReceivers appends, so the list has to start empty. It then also stays empty when the
  // radius is missing, and the loop below has nothing to do.
  _damageReceivers.clear();
  const Engine::Transform* centreTransform = _explosionTransform.Get();
  const glm::vec3 centre = centreTransform ? centreTransform->Position() : GetGameObject().GetTransform().Position();
  const auto radius = container->GetAttribute<EffectsTag, Status::ToxinExplosionRadiusAttribute>();
  if (!radius) {
    Engine::Log::Warning("{}: a toxin burst needs a ToxinExplosionRadiusAttribute under EffectsTag; nothing was hit",
                         GetGameObject().Name());
  } else {
    // The true leaves out receivers whose target is already dead, so bodies lying nearby are not
    // hit again.
    Detail::FindReceivers(centre, radius->Value(), _damageLayers, _height, true, _results, _damageReceivers);
  }

  const auto receivers = _damageReceivers;  // a neighbour's own burst may run inside this loop
  for (const auto& handle : receivers) {
    SimpleDamageReceiver* receiver = handle.Get();
    Fundamentals::IAttributable* target = receiver ? receiver->Target() : nullptr;
    // Tested again although the search skipped the dead: a hit earlier in this loop can set off a
    // neighbour's burst that kills this target before its turn comes.
    if (target == nullptr || target->ContainAttribute<EffectsTag, DeathAttribute>()) continue;
    // Must come before the damage: if the hit kills the target, its own handler looks for this
    // marker during the death and the burst chains on. The DeathAttribute test above keeps the
    // chain from coming back to targets that are already dead.
    target->AddAttribute<EffectsTag, ToxinExplodeOnDeathAttribute>();
    // Statuses go to units only; a target of another kind still takes the hit below.
    if (auto* unit = dynamic_cast<Units::IUnit*>(target)) {
      // An empty id is skipped, so content may use some of the three statuses and leave the others
      // unset.
      for (const std::string* id : {&_toxinStatusId, &_toxinSlowId, &_explosionStatusId})
        if (!id->empty()) unit->ApplyStatus(*id, container);
    }
    // Built anew for each receiver, because the direction stored in it differs from one to the
    // next.
    std::shared_ptr<AttackData> hit = GetAttackData();
    // The figures come from the container and not from the receiver, so a failure would most
    // likely repeat for the rest; stopping also avoids logging the same error for each of them.
    if (!hit) break;
    auto direction = std::make_shared<MoveDirectionAttribute>();
    // Left at full length: a target 3 m from the centre gets a vector of length 3, so a reader can
    // tell near from far.
    direction->SetValue(Detail::TargetPosition(*receiver) - centre);
    hit->AddAttribute<VariablesTag, MoveDirectionAttribute>(nullptr, direction);
    auto marker = std::make_shared<Equipments::ExplosionEffectAttribute>();
    marker->SetValue(centre);
    hit->AddAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>(nullptr, marker);
    auto label = std::make_shared<DpsManager::DamageSourceAttribute>();
    label->SetValue(std::string(kDamageSource));
    hit->AddAttribute<DynamicsTag, DpsManager::DamageSourceAttribute>(nullptr, label);
    receiver->ReceiveDamage(std::static_pointer_cast<Fundamentals::IData>(hit));
  }
  container->RemoveAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>();
}

// Turns the poison into a single hit: duration divided by tick rate gives the number of ticks, and
// each is worth the toxin damage. A duration of 6, a rate of 0.5 and a damage of 4 make 12 ticks
// and a hit of 48. A missing duration or damage counts as 0 and still yields a hit, one of 0; only
// the tick rate is mandatory. The caller adds direction, centre and source label.
std::shared_ptr<AttackData> ToxinDeathExplosionAttributeHandler::GetAttackData() const {
  Fundamentals::IAttributable* container = GetAttributable();
  if (container == nullptr) return nullptr;
  const auto duration = container->GetAttribute<EffectsTag, Status::ToxinDurationAttribute>();
  const auto tickRate = container->GetAttribute<EffectsTag, Status::ToxinTickRateAttribute>();
  const auto toxinDamage = container->GetAttribute<EffectsTag, Status::ToxinDamageAttribute>();
  // A missing attribute becomes 0 and so ends in the same error as a bad value. The negated
  // comparison below also catches NaN, which a test for rate <= 0 would let through.
  const float rate = tickRate ? tickRate->Value() : 0.0f;
  // The poison's remaining damage divides by the tick rate: 0 would be infinite.
  if (!(rate > 0.0f)) {
    Engine::Log::Error("{}: a toxin burst needs a ToxinTickRateAttribute above 0, found {}", GetGameObject().Name(), rate);
    return nullptr;
  }
  const float damage = (duration ? duration->Value() : 0.0f) / rate * (toxinDamage ? toxinDamage->Value() : 0.0f);
  auto hit = std::make_shared<AttackData>();
  auto attribute = std::make_shared<Equipments::DamageAttribute>();
  // Maximum and value are both set to the full damage, so the hit starts out undiminished.
  attribute->SetMaxValue(damage);
  attribute->SetValue(damage);
  hit->AddAttribute<DynamicsTag, Equipments::DamageAttribute>(nullptr, attribute);
  return hit;
}

void ToxinDeathExplosionAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_height", _height);
  archive.Field("_damageLayers", _damageLayers);
  archive.Field("_explosionTransform", _explosionTransform);
  archive.Field("_toxinStatusId", _toxinStatusId);
  archive.Field("_explosionStatusId", _explosionStatusId);
  archive.Field("_toxinSlowId", _toxinSlowId);
  archive.Field("_vfxTransform", _vfxTransform);
  archive.Field("_particleId", _particleId);
  // The quoted names are the keys used in the content, so correcting the spelling of this one
  // would cut it off from data already saved.
  archive.Field("_parctilesScale", _parctilesScale);
}

}  // namespace Implementations::Combat
