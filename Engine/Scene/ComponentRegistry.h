#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// How content makes a component of a registered type.
struct ComponentFactory {
  std::unique_ptr<Component> (*make)() = nullptr;  ///< null for abstract types
  ComponentCallbacks callbacks;                    ///< the phase callbacks the type overrides
};

/// The factories of the component types that content may name, by C++ type.
/// Components are owned by their object through `std::unique_ptr`, which the
/// type registry's shared factories cannot give, so they are kept here.
class ComponentRegistry {
 public:
  /// The factory of a type, or null when it was never registered as a component.
  static const ComponentFactory* Find(std::type_index type);
  /// Records the factory of a type (done by `RegisterComponent`).
  static void Add(std::type_index type, ComponentFactory factory);
};

/// Registers a component type with the type registry (name, base first, then
/// interfaces) and with the component factories, so that content can create it.
template <class T, class... B>
const TypeInfo& RegisterComponent(TypeRegistry& registry, std::string name, Bases<B...> bases = {}) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
  const TypeInfo& info = registry.Register<T>(std::move(name), bases);
  ComponentFactory factory;
  factory.callbacks = CallbacksOf<T>();
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    factory.make = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  ComponentRegistry::Add(typeid(T), factory);
  return info;
}

/// Registers a self-described component type (`kTypeName` and `RegisteredBases`).
template <SelfDescribedType T>
const TypeInfo& RegisterComponent(TypeRegistry& registry) {
  using List = typename T::RegisteredBases::List;
  static_assert(Detail::DescribesItself<T>(List{}),
                "the type inherits its parent's kTypeName or RegisteredBases: declare its own");
  return RegisterComponent<T>(registry, std::string(T::kTypeName), List{});
}

/// Registers the listed self-described types in order, each component type
/// also with the component factories: `RegisterTypes<IdAttribute, Unit>(registry);`.
template <SelfDescribedType... T>
void RegisterTypes(TypeRegistry& registry) {
  auto one = [&registry]<class U>() {
    if constexpr (std::is_base_of_v<Component, U>)
      RegisterComponent<U>(registry);
    else
      registry.Register<U>();
  };
  (one.template operator()<T>(), ...);
  (void)one;
}

}  // namespace Engine
