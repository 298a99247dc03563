/*
 * Builds the event that describes a volley, by value, from whatever the handler, unit and target
 * can supply. Fields with no source keep their defaults.
 */
#include "Turrets/Specifics/Shooting/VolleyRecord.h"

#include "Engine/Scene/GameObject.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Turrets {

Events::ShotFiredEvent VolleyRecord(const Engine::Component& handler, const Fundamentals::IAttributable* unit,
                                    const Engine::Component* target) {
  Events::ShotFiredEvent shot;
  shot.Shooter = handler.GetGameObject().Name();
  if (unit != nullptr) {
    // The unit is known only through its interface, so the cast looks for its component side; if
    // that fails, the handler's name stays.
    if (const auto* component = dynamic_cast<const Engine::Component*>(unit))
      shot.Shooter = component->GetGameObject().Name();
    if (const auto id = unit->GetAttribute<Gameplay::ParametersTag, Units::UnitAttribute>()) shot.Weapon = id->Value();
  }
  if (target != nullptr) shot.Target = target->GetGameObject().Name();
  return shot;
}

}  // namespace Implementations::Turrets
