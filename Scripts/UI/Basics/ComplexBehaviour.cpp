/*
 * Passes injection, initialising, running and interrupting on to the child steps in list order.
 * All children receive the same data object, and each run starts a child only after the previous
 * one has completed.
 */
#include "UI/Basics/ComplexBehaviour.h"

#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

void ComplexBehaviour::Construct(Engine::Resolver& resolver) { InjectBehaviours(resolver, _behaviours); }

void ComplexBehaviour::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  _isExecuted = false;
  for (const auto& step : _behaviours) step->Initialize(data);
}

Engine::Task<> ComplexBehaviour::Execute() {
  if (_isExecuted) co_return;
  // Execute writes _isExecuted after its last wait, so the step must outlive an owner that drops
  // it meanwhile.
  const auto hold = KeepAlive();
  // A copy: the children stay alive for the run even when the list is edited meanwhile.
  const std::vector<std::shared_ptr<IBehaviour>> steps = _behaviours;
  for (const auto& step : steps) co_await step->Execute();
  _isExecuted = true;
}

void ComplexBehaviour::Interrupt() {
  if (_isExecuted) return;
  for (const auto& step : _behaviours) step->Interrupt();
}

void ComplexBehaviour::Serialize(Engine::JsonArchive& archive) { SerializeBehaviours(archive, "_behaviours", _behaviours); }

}  // namespace Implementations::UI
