#include "AIStateMachine/Specifics/Conditions/ConditionList.h"

#include <string>

#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::AI {

void ConditionList::Construct(Engine::Resolver& resolver) {
  // Children are held by their interface; their run-time class decides what they need.
  for (const std::shared_ptr<IStateCondition>& condition : _conditions)
    if (auto* injectable = dynamic_cast<Engine::IInjectable*>(condition.get())) resolver.Inject(*injectable);
}

void ConditionList::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_conditions", _conditions);
  if (!archive.IsReading()) return;
  // Check() asks every entry: a null one is refused where it is authored.
  for (std::size_t i = 0; i < _conditions.size(); ++i)
    if (!_conditions[i])
      archive.Fail("expected a condition at \"_conditions\" entry " + std::to_string(i) + ", found null");
}

}  // namespace Implementations::AI
