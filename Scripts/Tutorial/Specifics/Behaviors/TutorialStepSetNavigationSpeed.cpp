/*
 * Gives one navigation agent an authored speed when a step begins.
 */
#include "Tutorial/Specifics/Behaviors/TutorialStepSetNavigationSpeed.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Tutorial {

void TutorialStepSetNavigationSpeed::Set(Engine::NavMeshAgent& agent, float speed) {
  _navigationAgent = Engine::ComponentHandle<Engine::NavMeshAgent>(&agent);
  _speed = speed;
}

void TutorialStepSetNavigationSpeed::Activate() {
  // The agent's former speed is not kept, so a later step that wants it back has to author it.
  if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetSpeed(_speed);
}

void TutorialStepSetNavigationSpeed::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_navigationAgent", _navigationAgent);
  archive.Field("_speed", _speed);
  // Runs on reading only; 0 is accepted, and it is also the default unless the field or Set gives
  // another speed.
  if (archive.IsReading() && _speed < 0.0f) archive.Fail("expected \"_speed\" of 0 or more");
}

}  // namespace Implementations::Tutorial
