#include "AIStateMachine/Specifics/Conditions/OrCondition.h"

#include <utility>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::AI {

OrCondition::OrCondition(std::vector<std::shared_ptr<IStateCondition>> conditions)
    : _conditions(std::move(conditions)) {}

bool OrCondition::Check() {
  for (const std::shared_ptr<IStateCondition>& condition : _conditions)
    if (condition->Check()) return true;
  return false;
}

void OrCondition::Construct(Engine::Resolver& resolver) {
  // Children are held by their interface; their run-time class decides what they need.
  for (const std::shared_ptr<IStateCondition>& condition : _conditions)
    if (auto* injectable = dynamic_cast<Engine::IInjectable*>(condition.get())) resolver.Inject(*injectable);
}

void OrCondition::Serialize(Engine::JsonArchive& archive) { archive.Field("_conditions", _conditions); }

}  // namespace Implementations::AI
