#include "AIStateMachine/Specifics/Conditions/ConditionList.h"

#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::AI {

void ConditionList::Construct(Engine::Resolver& resolver) {
  // Children are held by their interface; their run-time class decides what they need.
  for (const std::shared_ptr<IStateCondition>& condition : _conditions)
    if (auto* injectable = dynamic_cast<Engine::IInjectable*>(condition.get())) resolver.Inject(*injectable);
}

void ConditionList::Serialize(Engine::JsonArchive& archive) { archive.Field("_conditions", _conditions); }

}  // namespace Implementations::AI
