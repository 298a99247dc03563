/*
 * Holds two lists of steps, one per button look, and starts a whole list at once when its look is
 * entered. Injection, data and serialization reach both lists, default first.
 */
#include "UI/Specifics/Behaviours/ButtonStateBehaviour.h"

namespace Implementations::UI {

void ButtonStateBehaviour::Construct(Engine::Resolver& resolver) {
  InjectBehaviours(resolver, _defaultStateBehaviours);
  InjectBehaviours(resolver, _pressedStateBehaviours);
}

void ButtonStateBehaviour::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  for (const auto& step : _defaultStateBehaviours) step->Initialize(data);
  for (const auto& step : _pressedStateBehaviours) step->Initialize(data);
}

void ButtonStateBehaviour::StartAll(const BehaviourList& steps) {
  // Two passes, so every step is initialised before the first one starts. The runs are forgotten,
  // not awaited, so the caller's task completes without waiting for them.
  for (const auto& step : steps) step->Initialize();
  for (const auto& step : steps) step->Execute().Forget();
}

Engine::Task<> ButtonStateBehaviour::Execute() {
  StartAll(_defaultStateBehaviours);
  co_return;
}

Engine::Task<> ButtonStateBehaviour::ExecutePressed() {
  StartAll(_pressedStateBehaviours);
  co_return;
}

void ButtonStateBehaviour::Serialize(Engine::JsonArchive& archive) {
  SerializeBehaviours(archive, "_defaultStateBehaviours", _defaultStateBehaviours);
  SerializeBehaviours(archive, "_pressedStateBehaviours", _pressedStateBehaviours);
}

}  // namespace Implementations::UI
