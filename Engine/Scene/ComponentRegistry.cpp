/*
 * Maps C++ types to component factories in one table shared by the whole process.
 */
#include "Engine/Scene/ComponentRegistry.h"

#include <unordered_map>

namespace Engine {
namespace {
std::unordered_map<std::type_index, ComponentFactory>& Factories() {
  static std::unordered_map<std::type_index, ComponentFactory> factories;
  return factories;
}
}  // namespace

const ComponentFactory* ComponentRegistry::Find(std::type_index type) {
  auto found = Factories().find(type);
  return found == Factories().end() ? nullptr : &found->second;
}

// Adding a type again overwrites its entry in place, so pointers from Find stay valid.
void ComponentRegistry::Add(std::type_index type, ComponentFactory factory) { Factories()[type] = factory; }

}  // namespace Engine
