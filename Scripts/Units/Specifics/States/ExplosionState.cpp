/*
 * Publishes the unit's position as an explosion request once, at entry; with the transform gone it
 * adds nothing.
 */
#include "Units/Specifics/States/ExplosionState.h"

#include <memory>

#include "Engine/Scene/Transform.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::AI {

using Equipments::ExplosionEffectAttribute;
using Gameplay::EffectsTag;

ExplosionState::ExplosionState(Fundamentals::IAttributable& unit, Engine::Transform& transform)
    : _unit(&unit), _transform(&transform) {}

void ExplosionState::Enter(IStateMachine& machine) {
  BaseState::Enter(machine);
  const Engine::Transform* transform = _transform.Get();
  if (transform == nullptr) return;
  // Reuses a held attribute, so entering again moves the request instead of adding a second one.
  if (auto held = _unit->GetAttribute<EffectsTag, ExplosionEffectAttribute>()) {
    held->SetValue(transform->Position());
    return;
  }
  auto explosion = std::make_shared<ExplosionEffectAttribute>();
  // The position is filled in before the attribute is added, so anything reacting to the addition
  // reads the right place.
  explosion->SetValue(transform->Position());
  _unit->AddAttribute<EffectsTag, ExplosionEffectAttribute>(nullptr, explosion);
}

}  // namespace Implementations::AI
