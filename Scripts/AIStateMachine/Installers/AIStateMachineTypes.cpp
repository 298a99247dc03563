#include "AIStateMachine/Installers/AIStateMachineTypes.h"

#include "AIStateMachine/Basics/IStateCondition.h"
#include "AIStateMachine/Specifics/Conditions/AndCondition.h"
#include "AIStateMachine/Specifics/Conditions/FalseCondition.h"
#include "AIStateMachine/Specifics/Conditions/KeyPressedCondition.h"
#include "AIStateMachine/Specifics/Conditions/NotCondition.h"
#include "AIStateMachine/Specifics/Conditions/OrCondition.h"
#include "AIStateMachine/Specifics/Conditions/TrueCondition.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::AI {

void RegisterAIStateMachineTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  using Engine::ISerializable;
  registry.Register<IStateCondition>("Implementations.AI.IStateCondition, Game");
  registry.Register<AndCondition>("Implementations.AI.AndCondition, Game", Bases<ISerializable, IStateCondition>{});
  registry.Register<OrCondition>("Implementations.AI.OrCondition, Game", Bases<ISerializable, IStateCondition>{});
  registry.Register<NotCondition>("Implementations.AI.NotCondition, Game", Bases<ISerializable, IStateCondition>{});
  registry.Register<TrueCondition>("Implementations.AI.TrueCondition, Game", Bases<ISerializable, IStateCondition>{});
  registry.Register<FalseCondition>("Implementations.AI.FalseCondition, Game", Bases<ISerializable, IStateCondition>{});
  registry.Register<KeyPressedCondition>("Implementations.AI.KeyPressedCondition, Game",
                                         Bases<ISerializable, IStateCondition>{});
}

}  // namespace Implementations::AI
