/*
 * Expresses shots and reloads as markers on the weapon and its owner. `MarkShot` and `MarkReload`
 * only add markers and test nothing, so the busy check belongs to the caller, as in `Use`.
 */
#include "Combat/Specifics/Devices/RangedWeaponDevice.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Gameplay::EffectsTag;

void RangedWeaponDevice::Use() {
  // Only the weapon's own markers count; a shot marked on the owner alone does not block it.
  if (ContainAttribute<EffectsTag, ShootEffectAttribute>() || ContainAttribute<EffectsTag, ReloadEffectAttribute>())
    return;
  MarkShot();
}

void RangedWeaponDevice::Refresh() {
  RemoveAttribute<EffectsTag, ReloadRequiredAttribute>();
  MarkReload();
}

void RangedWeaponDevice::Deactivate() {
  RemoveAttribute<EffectsTag, ReloadRequiredAttribute>();
  if (Fundamentals::IAttributable* owner = Owner()) {
    owner->RemoveAttribute<EffectsTag, ShootEffectAttribute>();
    owner->RemoveAttribute<EffectsTag, ReloadEffectAttribute>();
  }
  // The base call may drop the owner, so the owner's markers have to be gone before it.
  UsableDevice::Deactivate();
}

void RangedWeaponDevice::MarkShot() {
  AddAttribute<EffectsTag, ShootEffectAttribute>();
  if (Fundamentals::IAttributable* owner = Owner()) owner->AddAttribute<EffectsTag, ShootEffectAttribute>();
  // With the option set, one `Use` leaves both markers, and the next is ignored until both are
  // gone.
  if (_reloadAfterShot) MarkReload();
}

void RangedWeaponDevice::MarkReload() {
  AddAttribute<EffectsTag, ReloadEffectAttribute>();
  if (Fundamentals::IAttributable* owner = Owner()) owner->AddAttribute<EffectsTag, ReloadEffectAttribute>();
}

void RangedWeaponDevice::Serialize(Engine::JsonArchive& archive) {
  UsableDevice::Serialize(archive);
  archive.Field("_reloadAfterShot", _reloadAfterShot);
}

}  // namespace Implementations::Combat
