/*
 * Saves and restores the progress of a condition tree as JSON. Capture writes each node into a
 * scratch object through the archive and keeps only its flags and current value, while Apply
 * filters a saved state the same way and reads it into a tree that already exists. Both share
 * SerializeState for a single node and Children for the descent, so a state and its tree are
 * matched purely by position and the recursion ends at nodes without children.
 */
#include "Conditions/Basics/ConditionState.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "Conditions/Basics/CompositeCondition.h"
#include "Conditions/Basics/Condition.h"
#include "Conditions/Basics/NotCondition.h"
#include "Conditions/Basics/ValueCondition.h"
#include "Engine/Serialization/JsonError.h"

namespace Implementations::Conditions {
namespace {

// A Not yields one entry even when its child is null, and a composite keeps its null entries, so
// indexes stay aligned with the saved list. Any other condition yields an empty list.
std::vector<Condition*> Children(const Condition& condition) {
  std::vector<Condition*> children;
  if (const auto* composite = dynamic_cast<const CompositeCondition*>(&condition)) {
    for (const auto& child : composite->Conditions()) children.push_back(child.get());
  } else if (const auto* negation = dynamic_cast<const NotCondition*>(&condition)) {
    children.push_back(negation->ChildCondition().get());
  }
  return children;
}

// Runs the state part of the condition's serialisation: the base flags and, for a value
// condition, its target and current value (a target absent from a state keeps the authored one).
void SerializeState(Engine::JsonArchive& archive, Condition& condition) {
  // The qualified calls here bypass virtual dispatch on purpose. An override would add authored
  // members, and NotCondition's would demand a "_condition" that a state does not hold.
  if (auto* intValue = dynamic_cast<ValueCondition<int>*>(&condition)) {
    intValue->ValueCondition<int>::Serialize(archive);
  } else if (auto* floatValue = dynamic_cast<ValueCondition<float>*>(&condition)) {
    floatValue->ValueCondition<float>::Serialize(archive);
  } else {
    condition.Condition::Serialize(archive);
  }
}

}  // namespace

Engine::Json ConditionState::Capture(const Condition& condition) {
  Engine::Json written = Engine::Json::object();
  Engine::JsonArchive writer = Engine::JsonArchive::Writer(written);
  SerializeState(writer, const_cast<Condition&>(condition));  // a writer only reads the object
  Engine::Json state = {{"$type", std::string(kTypeName)},
                        {"_wasSatisfied", written.value("_wasSatisfied", false)},
                        {"_isActive", written.value("_isActive", false)}};
  // Present only for value conditions, since the base flags do not include it.
  if (written.contains("_currentValue")) state["_currentValue"] = written["_currentValue"];
  const std::vector<Condition*> children = Children(condition);
  if (!children.empty()) {
    Engine::Json values = Engine::Json::array();
    // A null child is stored as JSON null rather than skipped, otherwise every later sibling would
    // shift by one on Apply.
    for (const Condition* child : children) values.push_back(child ? Capture(*child) : Engine::Json());
    state["_conditions"] = {{"$type", "System.Collections.Generic.List`1[[Implementations.Conditions.ConditionState, "
                                      "Game]], System.Private.CoreLib"},
                            {"$values", std::move(values)}};
  }
  return state;
}

void ConditionState::Apply(const Engine::Json& state, Condition& condition, const std::string& file) {
  if (!state.is_object()) throw Engine::JsonError(file, "$", "expected a condition state object");
  Engine::Json flags = Engine::Json::object();
  // Copying just these members keeps a stray "_satisfyingValue" in the state from replacing the
  // authored target. With an authored target of 10 and a saved value of 3, the condition ends at
  // 3/10.
  for (const char* member : {"_wasSatisfied", "_isActive", "_currentValue"})
    if (state.contains(member)) flags[member] = state[member];
  Engine::JsonArchive reader = Engine::JsonArchive::Reader(flags, file);
  reader.ReadObject([&] { SerializeState(reader, condition); });
  if (!state.contains("_conditions")) return;
  const Engine::Json& list = state["_conditions"];
  // Accepts both the wrapped form that Capture writes and a bare array.
  const Engine::Json* values = list.is_object() && list.contains("$values") ? &list["$values"] : &list;
  if (!values->is_array()) throw Engine::JsonError(file, "$._conditions", "expected a list of condition states");
  const std::vector<Condition*> children = Children(condition);
  // Stops at the shorter of the two lists, so children without a saved state keep what they had.
  for (std::size_t i = 0; i < children.size() && i < values->size(); ++i)
    if (children[i] && !(*values)[i].is_null()) Apply((*values)[i], *children[i], file);
}

}  // namespace Implementations::Conditions
