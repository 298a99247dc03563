/*
 * Filters attack data before the inherited ApplyDamage: first the attacker is compared with the
 * player's own combat target, then the aimed-at target with this object's own. Damage is applied
 * only when both pairs match; otherwise the data is dropped without a result.
 */
#include "Combat/Specifics/Receivers/JustPlayerDamageReceiver.h"

#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Attributes/CombatReferences.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/OwnCombatTargetAttribute.h"
#include "Vocabulary/Interfaces/IUnit.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Fundamentals::DynamicsTag;
using Gameplay::ParametersTag;

void JustPlayerDamageReceiver::Construct(Data::DataManager& dataManager) {
  SetPlayer(dataManager.GetData<Units::IUnit>("Player", Data::DataUpdateHandler<Units::IUnit>(
                                                            *this, &JustPlayerDamageReceiver::SetPlayer)));
}

void JustPlayerDamageReceiver::SetPlayer(Units::IUnit* player) {
  // The handle is resolved afresh on each hit, so a player set to null simply makes hits be
  // ignored.
  _player = Engine::ComponentHandle<Units::IUnit>(player);
}

void JustPlayerDamageReceiver::ReceiveDamage(const std::shared_ptr<Fundamentals::IData>& data) {
  auto attackData = std::dynamic_pointer_cast<AttackData>(data);
  // Data of another kind than AttackData is ignored.
  if (!attackData) return;
  Units::IUnit* unit = _player.Get();
  Fundamentals::IAttributable* player = unit ? &unit->AsAttributable() : nullptr;
  if (player == nullptr) return;
  const auto playerTarget = player->GetAttribute<ParametersTag, OwnCombatTargetAttribute>();
  const auto attacker = attackData->GetAttribute<DynamicsTag, AttackerAttribute>();
  // Validity is checked before the comparison, so an unset attacker can't pass by equalling an
  // unset player target.
  if (!playerTarget || !attacker || !attacker->Value().IsValid() || attacker->Value() != playerTarget->Value()) return;

  Fundamentals::IAttributable* target = Target();
  const auto ownTarget = target ? target->GetAttribute<ParametersTag, OwnCombatTargetAttribute>() : nullptr;
  const auto aimedAt = attackData->GetAttribute<DynamicsTag, CombatTargetAttribute>();
  // A hit aimed at nothing or at another target stops here, even when the player dealt it.
  if (!ownTarget || !aimedAt || !aimedAt->HasTarget() || aimedAt->Value() != ownTarget->Value()) return;
  ApplyDamage(attackData);
}

}  // namespace Implementations::Combat
