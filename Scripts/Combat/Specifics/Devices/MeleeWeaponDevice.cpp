/*
 * Turns calls on a close-combat weapon into markers on the weapon and its owner. `Use` leaves a
 * refresh request on the weapon alone, and `Refresh` swaps that request for a reload marker on
 * both.
 */
#include "Combat/Specifics/Devices/MeleeWeaponDevice.h"

#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Gameplay::EffectsTag;

void MeleeWeaponDevice::Use() {
  if (ContainAttribute<EffectsTag, AttackEffectAttribute>() || ContainAttribute<EffectsTag, ReloadEffectAttribute>())
    return;
  if (Fundamentals::IAttributable* owner = Owner()) owner->AddAttribute<EffectsTag, AttackEffectAttribute>();
  AddAttribute<EffectsTag, AttackEffectAttribute>();
  AddAttribute<EffectsTag, ReloadRequiredAttribute>();
}

// The attack marker is not tested here, so a reload can begin while an attack is still marked.
void MeleeWeaponDevice::Refresh() {
  RemoveAttribute<EffectsTag, ReloadRequiredAttribute>();
  AddAttribute<EffectsTag, ReloadEffectAttribute>();
  if (Fundamentals::IAttributable* owner = Owner()) owner->AddAttribute<EffectsTag, ReloadEffectAttribute>();
}

void MeleeWeaponDevice::Deactivate() {
  RemoveAttribute<EffectsTag, ReloadRequiredAttribute>();
  RemoveAttribute<EffectsTag, AttackEffectAttribute>();
  if (Fundamentals::IAttributable* owner = Owner()) owner->RemoveAttribute<EffectsTag, AttackEffectAttribute>();
  // Comes last because the base call may clear the owner, whose marker must be removed first.
  UsableDevice::Deactivate();
}

}  // namespace Implementations::Combat
