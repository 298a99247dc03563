/*
 * Fills the type registry with the conditions, tying each C++ type to its registered name and
 * bases. Plain conditions go in through RegisterTypes, while the value conditions are templates
 * and go through RegisterValueConditions once per element type, with GenericName building their
 * names. A new comparator belongs in that template, so that the whole number and float versions
 * both get it; a new specific condition belongs in the last list of RegisterConditionsTypes.
 */
#include "Conditions/Installers/ConditionsTypes.h"

#include <string>
#include <string_view>

#include "Conditions/Basics/AndCondition.h"
#include "Conditions/Basics/BiggerCondition.h"
#include "Conditions/Basics/BiggerOrEqualCondition.h"
#include "Conditions/Basics/Condition.h"
#include "Conditions/Basics/EqualCondition.h"
#include "Conditions/Basics/NotCondition.h"
#include "Conditions/Basics/NotEqualCondition.h"
#include "Conditions/Basics/OrCondition.h"
#include "Conditions/Basics/SmallerCondition.h"
#include "Conditions/Basics/SmallerOrEqualCondition.h"
#include "Conditions/Basics/ValueCondition.h"
#include "Conditions/Basics/VoidCondition.h"
#include "Conditions/Specifics/ContainItemCondition.h"
#include "Conditions/Specifics/ContainTokenCondition.h"
#include "Conditions/Specifics/GetItemsCountCondition.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Conditions/Specifics/CurrentLevelCondition.h"
#include "Conditions/Specifics/WinsCountCondition.h"
#include "Events/Basics/EventsManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Conditions/Specifics/ObtainTokenCondition.h"
#include "Conditions/Specifics/QuestCompletedCondition.h"
#include "Conditions/Specifics/WavePassedCondition.h"
#include "Tokens/Basics/TokensManager.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Conditions {
namespace {

// "Implementations.Conditions.Name`1[[System.Int32, System.Private.CoreLib]], Game".
std::string GenericName(std::string_view name, std::string_view element) {
  // For example, "EqualCondition" with "System.Int32" gives
  // "Implementations.Conditions.EqualCondition`1[[System.Int32, System.Private.CoreLib]], Game".
  // The `1 is the .NET mark for one type parameter, so this form suits only templates over a
  // single type.
  return "Implementations.Conditions." + std::string(name) + "`1[[" + std::string(element) +
         ", System.Private.CoreLib]], Game";
}

// The element name must describe the same type as T, as nothing here checks the pair: int goes
// with System.Int32 and float with System.Single.
template <class T>
void RegisterValueConditions(Engine::TypeRegistry& registry, std::string_view element) {
  using Base = Engine::Bases<ValueCondition<T>>;
  // The value condition is registered under Condition, and the comparators below name it as their
  // base, which links each of them to Condition through it.
  registry.Register<ValueCondition<T>>(GenericName("ValueCondition", element), Engine::Bases<Condition>{});
  registry.Register<EqualCondition<T>>(GenericName("EqualCondition", element), Base{});
  registry.Register<NotEqualCondition<T>>(GenericName("NotEqualCondition", element), Base{});
  registry.Register<SmallerCondition<T>>(GenericName("SmallerCondition", element), Base{});
  registry.Register<SmallerOrEqualCondition<T>>(GenericName("SmallerOrEqualCondition", element), Base{});
  registry.Register<BiggerCondition<T>>(GenericName("BiggerCondition", element), Base{});
  registry.Register<BiggerOrEqualCondition<T>>(GenericName("BiggerOrEqualCondition", element), Base{});
}

}  // namespace

void RegisterConditionsTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterInjectionTypes(registry);
  Engine::RegisterTypes<Engine::ISerializable, Condition, AndCondition, OrCondition, NotCondition, VoidCondition>(
      registry);
  RegisterValueConditions<int>(registry, "System.Int32");
  RegisterValueConditions<float>(registry, "System.Single");
  // Several of these, such as ContainTokenCondition and GetItemsCountCondition, name
  // BiggerOrEqualCondition<int> as their base, which the int call above has registered.
  Engine::RegisterTypes<WavePassedCondition, ContainTokenCondition, ObtainTokenCondition, QuestCompletedCondition,
                        CurrentLevelCondition, WinsCountCondition, ContainItemCondition, GetItemsCountCondition>(registry);
}

}  // namespace Implementations::Conditions
