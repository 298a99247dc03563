/*
 * Builds the record of a hit from the attributes of a damage source and hands it to a receiver.
 * The source is a configured component or, without one, an attributable on the same object; its
 * damage, attacker, target, source name and statuses are put into a new `AttackData` as separate
 * objects. Delivery passes that record first to the receiver and then to the listeners of the
 * damage event. Later changes to the source's attributes therefore don't alter a hit already
 * dealt.
 */
#include "Combat/Specifics/Providers/AbstractDamageProvider.h"

#include "Combat/Basics/DamageFormula.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/CombatReferences.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::Combat {

using Equipments::CharacteristicsTag;
using Fundamentals::DynamicsTag;
using Gameplay::EffectsTag;
using Gameplay::StatusesTag;
using Gameplay::VariablesTag;

// A configured reference wins outright: if it is valid but not attributable the result is null,
// with no second look at this object.
Fundamentals::IAttributable* AbstractDamageProvider::Source() const {
  if (_attributable.IsValid()) return dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
  return GetGameObject().GetComponent<Fundamentals::IAttributable>();
}

bool AbstractDamageProvider::TryProvideDamage(IDamageReceiver& receiver, float damageMultiplier) {
  // The qualified name calls this class's version directly, so a subclass override of the other
  // overload is not entered from here.
  return AbstractDamageProvider::TryProvideDamage(receiver, GetBasicDamageData(*this, &receiver, damageMultiplier));
}

bool AbstractDamageProvider::TryProvideDamage(IDamageReceiver& receiver, const std::shared_ptr<AttackData>& attackData) {
  // The receiver goes first, so listeners are told once it has handled the hit. Both get the same
  // object, and listeners see whatever the receiver wrote into it.
  receiver.ReceiveDamage(std::static_pointer_cast<Fundamentals::IData>(attackData));
  _onDamageProvided.Raise(attackData);
  return true;
}

std::shared_ptr<AttackData> AbstractDamageProvider::GetBasicDamageData(const IDamageProvider& source, IDamageReceiver*,
                                                                       float damageMultiplier) {
  auto attackData = std::make_shared<AttackData>();
  Fundamentals::IAttributable* container = source.Source();
  // Even without a source the record carries a damage and an attacker attribute, so code that
  // reads them finds both. It has no target, source name or statuses.
  if (container == nullptr) {
    auto damage = std::make_shared<Equipments::DamageAttribute>();
    attackData->AddAttribute<DynamicsTag, Equipments::DamageAttribute>(nullptr, damage);
    attackData->AddAttribute<DynamicsTag, AttackerAttribute>();
    return attackData;
  }

  const auto sourceDamage = container->GetAttribute<CharacteristicsTag, Equipments::DamageAttribute>();
  // A source without a damage attribute deals 0. With 10 damage and a multiplier of 1.5 this gives
  // 15, or 30 if the double-damage chance applies.
  float damage = (sourceDamage ? sourceDamage->Value() : 0.0f) * damageMultiplier;
  if (TryApplyAttribute<Equipments::DoubleDamageChanceAttribute>(*container)) damage *= 2.0f;
  const auto percent = container->GetAttribute<CharacteristicsTag, Equipments::ExplosionDamagePercentAttribute>();
  // The percentage alone changes nothing; the source must carry the explosion effect as well. It
  // works on the damage after multiplier and doubling.
  if (percent && container->ContainAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>())
    damage = ExplosionDamage(damage, percent->Value());
  // An instant kill is only a mark on the record; the damage number stays as computed.
  if (TryApplyAttribute<Equipments::InstantKillChanceAttribute>(*container))
    attackData->AddAttribute<EffectsTag, Equipments::InstantKillAttribute>();

  auto hitDamage = std::make_shared<Equipments::DamageAttribute>();
  // The maximum is raised to the hit's damage before the value is set, so that the value fits
  // within it.
  hitDamage->SetMaxValue(damage);
  hitDamage->SetValue(damage);
  attackData->AddAttribute<DynamicsTag, Equipments::DamageAttribute>(nullptr, hitDamage);

  // The attacker's value is copied, not the source's object: a pooled projectile is fired again
  // with a new attacker, and older hit records must keep naming the one that dealt them.
  auto attacker = std::make_shared<AttackerAttribute>();
  if (const auto sourceAttacker = container->GetAttribute<VariablesTag, AttackerAttribute>())
    attacker->SetValue(sourceAttacker->Value());
  attackData->AddAttribute<DynamicsTag, AttackerAttribute>(nullptr, attacker);

  const auto target = container->GetAttribute<VariablesTag, CombatTargetAttribute>();
  // A target that is unset or gone adds no attribute at all, so readers of the record have to
  // allow for its absence.
  if (target && target->HasTarget())
    attackData->AddAttribute<DynamicsTag, CombatTargetAttribute>(nullptr,
                                                                 std::make_shared<CombatTargetAttribute>(target->Value()));

  const auto* provider = dynamic_cast<const AbstractDamageProvider*>(&source);
  // A source of another class has no such flag and counts as included. A source that is excluded
  // differs only in that its record lacks the name.
  const bool includeToDps = provider ? provider->_includeToDPS : true;
  if (includeToDps) {
    if (const auto label = container->GetAttribute<DynamicsTag, DpsManager::DamageSourceAttribute>()) {
      auto copy = std::make_shared<DpsManager::DamageSourceAttribute>();
      copy->SetValue(label->Value());
      attackData->AddAttribute<DynamicsTag, DpsManager::DamageSourceAttribute>(nullptr, copy);
    }
  }
  GetStatusAttributes(source, *attackData);
  return attackData;
}

// The imposed list is the gate: without one, none of the container's other status attributes are
// copied either.
void AbstractDamageProvider::GetStatusAttributes(const IDamageProvider& source, AttackData& attackData) {
  Fundamentals::IAttributable* container = source.Source();
  if (container == nullptr) return;
  const auto imposed = container->GetAttribute<StatusesTag, Status::ImposedStatusesAttribute>();
  if (!imposed) return;
  // The hit holds its own copy of the ids, so statuses applied from it never grow the source's list.
  attackData.AddAttribute<StatusesTag, Fundamentals::IAttribute>(nullptr, imposed->CopyInstance());
  // Compared by pointer, to pass over the very list copied above and not add it a second time.
  for (const auto& attribute : container->GetAttributes<StatusesTag, Fundamentals::IAttribute>())
    if (attribute != imposed) attackData.AddAttribute<StatusesTag, Fundamentals::IAttribute>(nullptr, attribute->CopyInstance());
}

void AbstractDamageProvider::Serialize(Engine::JsonArchive& archive) {
  // Left empty, this reference makes `Source` look on the provider's own object.
  archive.Field("_attributable", _attributable);
  archive.Field("_includeToDPS", _includeToDPS);
}

}  // namespace Implementations::Combat
