/*
 * Lists the condition classes that content can name in JSON and hands them to the registry in one
 * call, together with their shared interface. PredicateCondition and StateComplatedCondition are
 * not in the list: their constructors take a function or a state from code.
 */
#include "AIStateMachine/Installers/AIStateMachineTypes.h"

#include "AIStateMachine/Basics/IStateCondition.h"
#include "AIStateMachine/Specifics/Conditions/AndCondition.h"
#include "AIStateMachine/Specifics/Conditions/FalseCondition.h"
#include "AIStateMachine/Specifics/Conditions/KeyPressedCondition.h"
#include "AIStateMachine/Specifics/Conditions/NotCondition.h"
#include "AIStateMachine/Specifics/Conditions/OrCondition.h"
#include "AIStateMachine/Specifics/Conditions/TrueCondition.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::AI {

void RegisterAIStateMachineTypes(Engine::TypeRegistry& registry) {
  using Engine::ISerializable;
  Engine::RegisterTypes<IStateCondition, AndCondition, OrCondition, NotCondition, TrueCondition, FalseCondition,
                        KeyPressedCondition>(
      registry);
}

}  // namespace Implementations::AI
