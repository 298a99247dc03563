#include "AIStateMachine/Specifics/Conditions/NotCondition.h"

#include <utility>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::AI {

NotCondition::NotCondition(std::shared_ptr<IStateCondition> stateCondition)
    : _stateCondition(std::move(stateCondition)) {}

void NotCondition::Construct(Engine::Resolver& resolver) {
  if (auto* injectable = dynamic_cast<Engine::IInjectable*>(_stateCondition.get())) resolver.Inject(*injectable);
}

void NotCondition::Serialize(Engine::JsonArchive& archive) { archive.Field("_stateCondition", _stateCondition); }

}  // namespace Implementations::AI
