/*
 * Gives a navigation agent a new random avoidance priority whenever the component is enabled.
 */
#include "Units/Specifics/Controllers/RandomNavigationPriorityController.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::AI {

// Takes effect at the next enable; the priority is not drawn here.
void RandomNavigationPriorityController::SetAgent(Engine::NavMeshAgent* agent) {
  _agent = Engine::ComponentHandle<Engine::NavMeshAgent>(agent);
}

void RandomNavigationPriorityController::OnEnable() {
  Engine::NavMeshAgent* agent = _agent.Get();
  if (agent == nullptr) {
    Engine::Log::Warning("{}: no random avoidance priority, \"_agent\" names no navigation agent",
                         GetGameObject().Name());
    return;
  }
  // With _minValue 10 and _maxValue 13 the draw gives 10, 11 or 12, replacing the value from the
  // previous enable.
  agent->SetAvoidancePriority(Engine::Random::Range(_minValue, _maxValue));
}

void RandomNavigationPriorityController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_agent", _agent);
  archive.Field("_minValue", _minValue);
  archive.Field("_maxValue", _maxValue);
}

}  // namespace Implementations::AI
