/*
 * Turns an incoming attack into a health change on its target. ReceiveDamage narrows the data to
 * AttackData and passes it to ApplyDamage, which records the attack, gathers the inputs of the
 * damage formula and writes the result into both the attack and the health. The statistics and the
 * listeners come last, so they work with the final number. The health and last-attack attributes
 * are kept once found and shared by later hits.
 */
#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"

#include "Combat/Basics/DamageFormula.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/CombatReferences.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/UnitMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Equipments::CharacteristicsTag;
using Fundamentals::DynamicsTag;
using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

// A container set by content or by SetTarget wins over the one on this object. If it does not
// implement IAttributable the cast gives null, and this object is not tried instead.
Fundamentals::IAttributable* SimpleDamageReceiver::Target() const {
  if (_attributable.IsValid()) return dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
  return GetGameObject().GetComponent<Fundamentals::IAttributable>();
}

void SimpleDamageReceiver::OnEnable() { CacheAttributes(); }

void SimpleDamageReceiver::CacheAttributes() {
  // A pooled unit keeps what it found the first time.
  Fundamentals::IAttributable* target = Target();
  if (target == nullptr) return;
  // Only an empty pointer is looked up, so repeated calls cost little and pick up whichever
  // attribute was still absent before.
  if (!_healthAttribute) _healthAttribute = target->GetAttribute<CharacteristicsTag, Equipments::HealthAttribute>();
  if (!_lastAttackAttribute) _lastAttackAttribute = target->GetAttribute<VariablesTag, LastAttackAttribute>();
}

void SimpleDamageReceiver::ReceiveDamage(const std::shared_ptr<Fundamentals::IData>& data) {
  auto attackData = std::dynamic_pointer_cast<AttackData>(data);
  // The cast gives null both for null data and for data of another kind; either is ignored.
  if (!attackData) return;
  ApplyDamage(attackData);
}

void SimpleDamageReceiver::ApplyDamage(const std::shared_ptr<AttackData>& attackData) {
  Fundamentals::IAttributable* target = Target();
  if (target == nullptr) return;
  if (target->ContainAttribute<EffectsTag, DeathAttribute>()) return;
  // Spawned units get their data attributes after they were enabled.
  CacheAttributes();

  _lastAttackData = attackData;
  if (!_lastAttackAttribute) {
    target->AddAttribute<VariablesTag, LastAttackAttribute>();
    _lastAttackAttribute = target->GetAttribute<VariablesTag, LastAttackAttribute>();
  }
  // Its events fire now: a controller reacting to attackers may retarget before the damage lands.
  if (_lastAttackAttribute) _lastAttackAttribute->SetValue(attackData);

  const auto hitDamage = attackData->GetAttribute<DynamicsTag, Equipments::DamageAttribute>();
  DamageInputs inputs;
  // For an immortal target the other inputs keep their defaults and health is not written, yet the
  // hit still reaches the statistics and the event.
  inputs.immortal = target->ContainAttribute<EffectsTag, Units::ImmortalEffectAttribute>();
  if (!inputs.immortal) {
    const auto multiplier = target->GetAttribute<CharacteristicsTag, Equipments::IncomingDamageMultiplierAttribute>();
    // A missing multiplier counts as 1, which leaves the damage unscaled, while a missing damage
    // or health attribute counts as 0.
    inputs.incomingMultiplier = multiplier ? multiplier->Value() : 1.0f;
    inputs.hitDamage = hitDamage ? hitDamage->Value() : 0.0f;
    inputs.health = _healthAttribute ? _healthAttribute->Value() : 0.0f;
    inputs.instantKill = attackData->ContainAttribute<EffectsTag, Equipments::InstantKillAttribute>();
    inputs.immuneInstantKill = target->ContainAttribute<EffectsTag, Equipments::ImmuneInstantKillAttribute>();
  }
  const float damage = ReceivedDamage(inputs);
  // The shared attack is overwritten: whoever reads its damage from here on, including the
  // listeners of the event below, sees the received amount and not the one sent.
  if (hitDamage) hitDamage->SetValue(damage);
  // The health handler adds the death marker inside this call when health reaches 0.
  if (!inputs.immortal && _healthAttribute) _healthAttribute->SetValue(_healthAttribute->Value() - damage);

  if (_includeToDPS) {
    // A hit without a source is expected from explosions and passes quietly; other hits without
    // one are logged.
    if (const auto source = attackData->GetAttribute<DynamicsTag, DpsManager::DamageSourceAttribute>()) {
      if (_dpsManager != nullptr) _dpsManager->AddDamage(source->Value(), damage);
    } else if (!attackData->ContainAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>()) {
      Engine::Log::Warning("Can`t add to DPS");
    }
  }
  _onDamageReceived.Raise(attackData);
}

void SimpleDamageReceiver::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_attributable", _attributable);
  archive.Field("_includeToDPS", _includeToDPS);
}

}  // namespace Implementations::Combat
