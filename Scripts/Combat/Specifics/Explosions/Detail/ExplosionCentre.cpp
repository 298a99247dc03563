/*
 * Settles where a blast takes place and files it on the container as an attribute, leaving the
 * blast itself to whichever handler reacts to that attribute.
 */
#include "Combat/Specifics/Explosions/Detail/ExplosionCentre.h"

#include <memory>

#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat::Detail {

void RequestExplosion(Fundamentals::IAttributable& container, const Engine::Transform* explosionTransform,
                      const Engine::GameObject& self) {
  glm::vec3 centre = explosionTransform ? explosionTransform->Position() : self.GetTransform().Position();
  const auto target = container.GetAttribute<Gameplay::VariablesTag, CombatTargetAttribute>();
  if (target && target->HasTarget()) {
    // A target that is no ICombatTarget, or that has no transform, leaves the fallback position
    // chosen above in place.
    const auto* combatTarget = dynamic_cast<const ICombatTarget*>(target->Value().Get());
    if (combatTarget != nullptr && combatTarget->Transform() != nullptr) centre = combatTarget->Transform()->Position();
  }
  auto explosion = std::make_shared<Equipments::ExplosionEffectAttribute>();
  // The centre is written before the attribute is added, because ExplosionEffectHandler reads it
  // from within the adding callback.
  explosion->SetValue(centre);
  container.AddAttribute<Gameplay::EffectsTag, Equipments::ExplosionEffectAttribute>(nullptr, explosion);
}

}  // namespace Implementations::Combat::Detail
