#pragma once

#include <initializer_list>
#include <memory>

#include "AIStateMachine/Basics/IState.h"
#include "AIStateMachine/Basics/IStateCondition.h"
#include "AIStateMachine/Specifics/Conditions/AndCondition.h"
#include "AIStateMachine/Specifics/Conditions/NotCondition.h"
#include "AIStateMachine/Specifics/Conditions/OrCondition.h"
#include "AIStateMachine/Specifics/Conditions/PredicateCondition.h"
#include "AIStateMachine/Specifics/Conditions/StateComplatedCondition.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Tags/GameplayTags.h"

// Small builders that keep the enemy graphs as close to their transition tables as C++ allows.
namespace Implementations::AI::Detail {

using Condition = std::shared_ptr<IStateCondition>;

inline Condition All(std::initializer_list<Condition> parts) { return std::make_shared<AndCondition>(parts); }
inline Condition Any(std::initializer_list<Condition> parts) { return std::make_shared<OrCondition>(parts); }
inline Condition Not(Condition part) { return std::make_shared<NotCondition>(std::move(part)); }
inline Condition Completed(std::shared_ptr<IState> state) {
  return std::make_shared<StateComplatedCondition>(std::move(state));
}

/// Holds while `container` carries an attribute of class T under `EffectsTag`. The container
/// outlives the graph that holds the condition.
template <class T>
Condition Carries(const Fundamentals::IAttributable& container) {
  return std::make_shared<PredicateCondition>(
      [&container] { return container.ContainAttribute<Gameplay::EffectsTag, T>(); });
}

}  // namespace Implementations::AI::Detail
