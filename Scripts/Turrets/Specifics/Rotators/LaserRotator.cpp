/*
 * Pauses the base rotator's turning through its can-rotate flag when the target attribute reports
 * a different target. The subscription is made in `OnCached`, once the base has looked the
 * attribute up, and dropped in `OnDisable`; the pause is a detached task that sets the flag back
 * after a delay.
 */
#include "Turrets/Specifics/Rotators/LaserRotator.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::Turrets {

void LaserRotator::OnCached() {
  if (const auto& attribute = TargetAttribute())
    _changedToken = attribute->OnValueChanged.Subscribe(
        [this](const Engine::ComponentHandle<Engine::Component>& target) { OnValueChangeHandler(target); });
}

void LaserRotator::OnDisable() {
  // Has to come before the base call, which resets the attribute pointer read here.
  if (const auto& attribute = TargetAttribute()) attribute->OnValueChanged.Unsubscribe(_changedToken);
  _changedToken = {};
  TurretRotator::OnDisable();
}

void LaserRotator::OnValueChangeHandler(const Engine::ComponentHandle<Engine::Component>& target) {
  // The first target (from none) turns at once; every later change holds the head first.
  if (CanRotate() && _oldTarget.IsValid() && target != _oldTarget) {
    const Units::Unit* turret = TurretUnit();
    const auto duration =
        turret ? turret->GetAttribute<Equipments::CharacteristicsTag, Combat::AnimationDurationAttribute>() : nullptr;
    // A duration of 0.5 with a multiplier of 2 holds the head for 1 second; without a unit or
    // attribute the delay is 0.
    DelayRotation((duration ? duration->Value() : 0.0f) * _durationMultiplier);
  }
  // Stored even when no hold starts, so the next change is compared with the latest target and not
  // with the one last held for.
  _oldTarget = target;
}

void LaserRotator::DelayRotation(float delaySeconds) { Hold(delaySeconds).Forget(); }

Engine::Task<> LaserRotator::Hold(float delaySeconds) {
  SetCanRotate(false);
  // The destroy token lets the wait outlast a disable, so the flag still returns to true.
  co_await Engine::Delay(delaySeconds, DestroyCancellationToken());
  SetCanRotate(true);
}

void LaserRotator::Serialize(Engine::JsonArchive& archive) {
  TurretRotator::Serialize(archive);
  archive.Field("_durationMultiplier", _durationMultiplier);
}

}  // namespace Implementations::Turrets
