#pragma once

// Reads the combat markers of a container as one text, so that a test states every
// marker a step leaves in one comparison.

#include <string>

#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace WeaponTests {

/// The markers under `EffectsTag` among shoot, reload, reload-required, attack, charging
/// and buff, in that order, space-separated ("" for none).
inline std::string Markers(const Implementations::Fundamentals::IAttributable& container) {
  using namespace Implementations::Combat;
  using Implementations::Gameplay::EffectsTag;
  std::string text;
  auto note = [&text](bool present, const char* name) {
    if (!present) return;
    if (!text.empty()) text += ' ';
    text += name;
  };
  note(container.ContainAttribute<EffectsTag, ShootEffectAttribute>(), "shoot");
  note(container.ContainAttribute<EffectsTag, ReloadEffectAttribute>(), "reload");
  note(container.ContainAttribute<EffectsTag, ReloadRequiredAttribute>(), "required");
  note(container.ContainAttribute<EffectsTag, AttackEffectAttribute>(), "attack");
  note(container.ContainAttribute<EffectsTag, ChargingEffectAttribute>(), "charging");
  note(container.ContainAttribute<EffectsTag, UseBuffEffect>(), "buff");
  return text;
}

}  // namespace WeaponTests
