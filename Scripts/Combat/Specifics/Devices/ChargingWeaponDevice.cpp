/*
 * Runs a charge as a coroutine that ends in a ranged weapon's shot. `Use` sets the charge markers
 * and waits; removal of the weapon's own charging marker lets the wait finish, while cancellation
 * ends it without a shot. `_isCompleteLastShot` is false for that whole span and keeps a second
 * charge from starting.
 */
#include "Combat/Specifics/Devices/ChargingWeaponDevice.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

ChargingWeaponDevice::~ChargingWeaponDevice() { _cancellationSource.Cancel(); }

void ChargingWeaponDevice::Use() { Charge().Forget(); }

Engine::Task<> ChargingWeaponDevice::Charge() {
  if (!_isCompleteLastShot) co_return;
  // Lowered before the marker checks, so each way out of the coroutine from here on has to raise
  // it again, or the weapon would ignore `Use` from then on.
  _isCompleteLastShot = false;
  if (ContainAttribute<EffectsTag, ShootEffectAttribute>() || ContainAttribute<EffectsTag, ReloadEffectAttribute>() ||
      ContainAttribute<EffectsTag, ChargingEffectAttribute>()) {
    _isCompleteLastShot = true;
    co_return;
  }
  Fundamentals::IAttributable* owner = Owner();
  AddAttribute<EffectsTag, ChargingEffectAttribute>();
  if (owner) owner->AddAttribute<EffectsTag, ChargingEffectAttribute>();
  if (owner) owner->AddAttribute<EffectsTag, AttackEffectAttribute>();
  AddAttribute<EffectsTag, AttackEffectAttribute>();
  // A source cancelled by an earlier `Deactivate` would end the new wait at once, so each charge
  // gets its own.
  _cancellationSource = Engine::CancellationSource();

  if (owner) {
    // The charged shot aims at where the target stands now, not where it will be.
    const auto target = owner->GetAttribute<VariablesTag, CombatTargetAttribute>();
    const auto targetPosition = owner->GetAttribute<VariablesTag, TargetPositionAttribute>();
    if (target && target->HasTarget() && targetPosition)
      targetPosition->SetValue(target->Value().Get()->GetTransform().Position());
  }

  bool released = false;
  try {
    co_await Engine::WaitUntil([this] { return !ContainAttribute<EffectsTag, ChargingEffectAttribute>(); },
                               _cancellationSource.Token());
    released = true;
  } catch (const Engine::OperationCanceled&) {
  } catch (...) {
    _isCompleteLastShot = true;
    throw;
  }
  // A cancelled wait arrives here with `released` still false and only raises the flag. After a
  // release the shot is marked first, so `IsCharging` stays true while the shot markers are added.
  if (released) MarkShot();
  _isCompleteLastShot = true;
}

void ChargingWeaponDevice::Deactivate() {
  if (Fundamentals::IAttributable* owner = Owner()) {
    owner->RemoveAttribute<EffectsTag, ShootEffectAttribute>();
    owner->RemoveAttribute<EffectsTag, ReloadEffectAttribute>();
  }
  RemoveAttribute<EffectsTag, ShootEffectAttribute>();
  RemoveAttribute<EffectsTag, ReloadEffectAttribute>();
  RemoveAttribute<EffectsTag, ChargingEffectAttribute>();
  // Removing the charging marker above also meets the condition the charge waits for. Without this
  // cancel, the next check would take it for a release and mark a shot.
  _cancellationSource.Cancel();
  RangedWeaponDevice::Deactivate();
}

}  // namespace Implementations::Combat
