/*
 * Wraps one child condition, passes injection on to it and handles its JSON form. Check calls the
 * child without a null test, so the constructor or a read must have set one first.
 */
#include "AIStateMachine/Specifics/Conditions/NotCondition.h"

#include <string>
#include <utility>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::AI {

NotCondition::NotCondition(std::shared_ptr<IStateCondition> stateCondition)
    : _stateCondition(std::move(stateCondition)) {}

void NotCondition::Construct(Engine::Resolver& resolver) {
  // The child is held by its interface, so the cast finds out whether it takes injection; a null
  // child fails the cast and is passed over.
  if (auto* injectable = dynamic_cast<Engine::IInjectable*>(_stateCondition.get())) resolver.Inject(*injectable);
}

void NotCondition::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_stateCondition", _stateCondition);
  // Check() negates the child: a condition without one is refused where it is authored.
  if (archive.IsReading() && !_stateCondition)
    archive.Fail("expected a condition in \"_stateCondition\", found " +
                 std::string(archive.Has("_stateCondition") ? "null" : "no member"));
}

}  // namespace Implementations::AI
