/*
 * Plugs the football taunt into the shared aggro flow and adds an immunity marker whose lifetime
 * runs from a completed taunt to the next disable.
 */
#include "Combat/Specifics/Handlers/FootballAggroTargetEffectHandler.h"

#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Attributes/CombatMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void FootballAggroTargetEffectHandler::OnDisable() {
  AggroTargetEffectHandler::OnDisable();
  if (Fundamentals::IAttributable* enemy = GetAttributable())
    enemy->RemoveAttribute<Gameplay::EffectsTag, ImmuneFootballAggroAttribute>();
}

bool FootballAggroTargetEffectHandler::IsOwnEffect(const Fundamentals::IAttribute& attribute) const {
  return dynamic_cast<const FootballAggroTargetEffectAttribute*>(&attribute) != nullptr;
}

void FootballAggroTargetEffectHandler::RemoveEffect(Fundamentals::IAttributable& enemy) {
  enemy.RemoveAttribute<Gameplay::EffectsTag, FootballAggroTargetEffectAttribute>();
}

// The base flow calls this before RemoveEffect, so the immunity is already in place when the taunt
// comes off. A cancelled taunt does not get here and grants none.
void FootballAggroTargetEffectHandler::OnRestored(Fundamentals::IAttributable& enemy) {
  enemy.AddAttribute<Gameplay::EffectsTag, ImmuneFootballAggroAttribute>();
}

}  // namespace Implementations::Combat
