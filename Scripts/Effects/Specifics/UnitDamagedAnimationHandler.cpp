/*
 * Listens to a damage receiver while enabled and answers the hits it reports with an animator
 * trigger, unless the unit has run out of health. `OnEnable` stores the receiver and its token as
 * a pair, `HandleDamage` reads the unit through that stored receiver, and `OnDisable` needs both
 * to unsubscribe.
 */
#include "Effects/Specifics/UnitDamagedAnimationHandler.h"

#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::Effects {

void UnitDamagedAnimationHandler::SetAnimator(Engine::Animator* animator) {
  _animator = Engine::ComponentHandle<Engine::Animator>(animator);
}

void UnitDamagedAnimationHandler::OnEnable() {
  auto* receiver = dynamic_cast<Combat::IDamageReceiver*>(_damageReceiver.Get());
  if (receiver == nullptr) {
    if (_damageReceiver.Get() != nullptr)
      Engine::Log::Warning("UnitDamagedAnimationHandler on '{}': \"_damageReceiver\" is no damage receiver",
                           GetGameObject().Name());
    return;
  }
  // Kept apart from `_damageReceiver`, which may be set to another component while this one is
  // enabled: the token belongs to the receiver that issued it.
  _subscribedTo = _damageReceiver;
  _token = receiver->OnDamageReceived().Subscribe(
      [this](const std::shared_ptr<Combat::AttackData>& attack) { HandleDamage(attack); });
}

void UnitDamagedAnimationHandler::OnDisable() {
  if (auto* receiver = dynamic_cast<Combat::IDamageReceiver*>(_subscribedTo.Get()))
    receiver->OnDamageReceived().Unsubscribe(_token);
  _subscribedTo = {};
  _token = {};
}

void UnitDamagedAnimationHandler::HandleDamage(const std::shared_ptr<Combat::AttackData>&) {
  Engine::Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  // Only a known health of zero or less holds the trigger back: 0.5 still flinches, 0 does not. A
  // receiver without a target, or a unit without a health attribute, plays the animation too.
  if (const auto* receiver = dynamic_cast<Combat::IDamageReceiver*>(_subscribedTo.Get()))
    if (const Fundamentals::IAttributable* unit = receiver->Target())
      if (const auto health = unit->GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>();
          health && health->Value() <= 0.0f)
        return;
  animator->SetTrigger(_triggerId);
}

void UnitDamagedAnimationHandler::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_animator", _animator);
  archive.Field("_damageReceiver", _damageReceiver);
  archive.Field("_triggerId", _triggerId);
}

}  // namespace Implementations::Effects
