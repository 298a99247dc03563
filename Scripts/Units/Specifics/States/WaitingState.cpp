/*
 * Times a pause and exposes it as a marker attribute on the unit, which Enter adds and LogicUpdate
 * or Exit removes.
 */
#include "Units/Specifics/States/WaitingState.h"

#include "Engine/Time/Time.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::AI {

using Combat::WaitingAttribute;
using Gameplay::EffectsTag;

WaitingState::WaitingState(Fundamentals::IAttributable& unit, float duration) : _unit(&unit), _duration(duration) {}

void WaitingState::Enter(IStateMachine& machine) {
  BaseState::Enter(machine);
  _elapsedTime = 0.0f;
  _unit->AddAttribute<EffectsTag, WaitingAttribute>();
}

void WaitingState::LogicUpdate() {
  // The check precedes the addition, so the marker goes one update after the time is reached: with
  // a duration of 1 and steps of 0.4, the third update reaches 1.2 and the fourth removes it. A
  // duration of 0 removes it in the first update.
  if (_elapsedTime < _duration) {
    _elapsedTime += Engine::Time::DeltaTime();
    return;
  }
  _unit->RemoveAttribute<EffectsTag, WaitingAttribute>();
}

void WaitingState::Exit() { _unit->RemoveAttribute<EffectsTag, WaitingAttribute>(); }

}  // namespace Implementations::AI
