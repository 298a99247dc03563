/*
 * Plays a list of steps one after another in a detached coroutine and passes set-up and
 * interruption on to the steps. A shared flag links the component to its run.
 */
#include "UI/Specifics/BehavioursController.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::UI {

void BehavioursController::Construct(Engine::Resolver& resolver) { InjectBehaviours(resolver, _behaviours); }

void BehavioursController::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  for (const auto& step : _behaviours) step->Initialize(data);
}

void BehavioursController::Execute() {
  if (*_running) return;
  // `Run` is static and takes both arguments by value, so its frame keeps its own list and flag
  // and needs no member of the component.
  Run(_behaviours, _running).Forget();
}

void BehavioursController::Interrupt() {
  for (const auto& step : _behaviours) step->Interrupt();
}

Engine::Task<> BehavioursController::Run(BehaviourList steps, std::shared_ptr<bool> running) {
  *running = true;
  // Clears the flag when the coroutine frame unwinds, so a step that throws does not block later
  // runs.
  struct Clear {
    std::shared_ptr<bool> flag;
    ~Clear() { *flag = false; }
  } clear{running};
  for (const auto& step : steps) co_await step->Execute();
}

void BehavioursController::Serialize(Engine::JsonArchive& archive) {
  SerializeBehaviours(archive, "_behaviours", _behaviours);
}

}  // namespace Implementations::UI
