/*
 * Ties the shared aggro flow to the burger effect: one override recognises it by its dynamic type,
 * the other takes that same type off the enemy under the effects tag.
 */
#include "Combat/Specifics/Handlers/BurgerAggroTargetEffectHandler.h"

#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

bool BurgerAggroTargetEffectHandler::IsOwnEffect(const Fundamentals::IAttribute& attribute) const {
  return dynamic_cast<const BurgerAggroTargetEffectAttribute*>(&attribute) != nullptr;
}

void BurgerAggroTargetEffectHandler::RemoveEffect(Fundamentals::IAttributable& enemy) {
  enemy.RemoveAttribute<Gameplay::EffectsTag, BurgerAggroTargetEffectAttribute>();
}

}  // namespace Implementations::Combat
