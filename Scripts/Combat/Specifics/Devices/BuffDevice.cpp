/*
 * Marks a buff on the device and then on its owner, testing only the device's own marker to decide
 * whether it is busy.
 */
#include "Combat/Specifics/Devices/BuffDevice.h"

#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Gameplay::EffectsTag;

void BuffDevice::Use() {
  if (ContainAttribute<EffectsTag, UseBuffEffect>()) return;
  AddAttribute<EffectsTag, UseBuffEffect>();
  if (Fundamentals::IAttributable* owner = Owner()) owner->AddAttribute<EffectsTag, UseBuffEffect>();
}

}  // namespace Implementations::Combat
