#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Injection/Detail/ConstructTraits.h"
#include "Engine/Injection/Detail/Registration.h"
#include "Engine/Injection/IInjectable.h"
#include "Engine/Injection/InjectionError.h"

namespace Engine {

class ContainerBuilder;

/// A built container scope: it owns the instances it made, resolves services
/// and injects objects. A child scope falls back to its parent for what it does
/// not register; its parent must outlive it. Ending a scope (`Dispose()` or
/// destruction) runs the dispose steps of the instances it made, in reverse
/// order of their creation.
///
/// Injection calls the object's one non-template `Construct(...)` (a class with
/// overloaded or template `Construct` is not injected) with every
/// parameter resolved by its type: `T&` or `std::shared_ptr<T>` for one service,
/// `std::vector<std::shared_ptr<T>>` for all of them, `Resolver&` for the scope
/// itself, `Named<"name", T>` for the registration's parameter of that name. A
/// parameter of the registration whose type matches is taken before the
/// container is asked. Classes without `Construct` are injected with nothing.
class Resolver {
 public:
  ~Resolver();
  Resolver(const Resolver&) = delete;
  Resolver& operator=(const Resolver&) = delete;

  /// The service `T` of the nearest scope that registers it (its last registration
  /// there); throws `InjectionError` when no scope does.
  template <class T>
  std::shared_ptr<T> Resolve();
  /// As `Resolve`, but null when `T` is not registered.
  template <class T>
  std::shared_ptr<T> TryResolve();
  /// Every registration of `T`, the root scope's first, each scope's in registration order.
  template <class T>
  std::vector<std::shared_ptr<T>> ResolveAll();

  /// Injects an object the container did not make: calls its `Construct`, or,
  /// for an `IInjectable`, its `InjectWith` (so the run-time class decides).
  template <class T>
  void Inject(T& object);

  /// Builds a child scope with the registrations `configure` adds (none when empty).
  std::unique_ptr<Resolver> CreateChild(const std::function<void(ContainerBuilder&)>& configure = {});
  /// Ends the scope: dispose steps in reverse creation order, then the instances are released.
  /// Child scopes must have ended already. Calling it again does nothing.
  void Dispose();
  /// The parent scope, or null for a root scope.
  Resolver* Parent() const { return _parent; }

 private:
  friend class ContainerBuilder;
  template <class Self, class Base>
  friend class Injectable;

  // What is being injected, for parameters and messages.
  struct Context {
    const Detail::Registration* registration;
    std::type_index building;
  };
  struct Found {
    const Detail::Registration* registration = nullptr;
    Resolver* owner = nullptr;
  };

  Resolver(Resolver* parent, std::vector<std::unique_ptr<Detail::Registration>> registrations,
           std::vector<std::function<void(Resolver&)>> buildCallbacks);
  void Build();

  Found FindLast(std::type_index service);
  Detail::Erased InstanceOf(const Detail::Registration& registration, Resolver& owner);
  /// The service as an erased pointer to its `service` part, or null.
  Detail::Erased TryResolveErased(std::type_index service);
  /// As `TryResolveErased`; a missing service throws, naming `context.building` when set.
  Detail::Erased ResolveErased(std::type_index service, const Context* context);
  std::vector<Detail::Erased> ResolveAllErased(std::type_index service);
  /// The registration parameter named `name`; throws when `context` has none.
  std::any& NamedParameter(const Context& context, std::string_view name, std::type_index type);
  [[noreturn]] static void ThrowWrongParameter(const Context& context, std::string_view name, std::type_index type);
  [[noreturn]] static void ThrowByValue(const Context& context, std::type_index type);

  template <class T>
  void InjectLayers(T& object, const Detail::Registration* registration);
  template <class T>
  void CallConstruct(T& object, const Detail::Registration* registration);
  template <class A>
  Detail::ArgumentOf<A> Fetch(const Context& context);
  template <class Q>
  Detail::ArgumentOf<Q> FromParameter(std::any& value, const Context& context, std::string_view name);
  template <class Q>
  static bool Holds(const std::any& value);

  Resolver* _parent = nullptr;
  int _children = 0;
  bool _disposed = false;
  std::vector<std::unique_ptr<Detail::Registration>> _registrations;
  std::vector<std::function<void(Resolver&)>> _buildCallbacks;
  std::unordered_map<std::type_index, std::vector<const Detail::Registration*>> _byService;
  std::unordered_map<const Detail::Registration*, Detail::Erased> _instances;
  std::vector<std::pair<const Detail::Registration*, Detail::Erased>> _created;  // in creation order
};

template <class T>
std::shared_ptr<T> Resolver::Resolve() {
  return std::static_pointer_cast<T>(ResolveErased(typeid(T), nullptr));
}

template <class T>
std::shared_ptr<T> Resolver::TryResolve() {
  return std::static_pointer_cast<T>(TryResolveErased(typeid(T)));
}

template <class T>
std::vector<std::shared_ptr<T>> Resolver::ResolveAll() {
  std::vector<std::shared_ptr<T>> all;
  for (const Detail::Erased& erased : ResolveAllErased(typeid(T))) all.push_back(std::static_pointer_cast<T>(erased));
  return all;
}

template <class T>
void Resolver::Inject(T& object) {
  if constexpr (std::derived_from<T, IInjectable>)
    object.InjectWith(*this);
  else
    InjectLayers(object, nullptr);
}

template <class T>
void Resolver::InjectLayers(T& object, const Detail::Registration* registration) {
  if constexpr (Detail::IsInjectableLayer<T>) {
    using Self = typename T::InjectableSelf;
    if constexpr (!std::is_same_v<Self, T>) {
      InjectLayers<Self>(object, registration);  // T adds no layer of its own
    } else {
      // Base layers first, then this class's own `Construct` (an inherited one is the base's).
      using Base = typename T::InjectableBase;
      if constexpr (!std::is_same_v<Base, IInjectable>) InjectLayers<Base>(object, registration);
      if constexpr (Detail::DeclaresConstruct<T>) CallConstruct(object, registration);
    }
  } else {
    CallConstruct(object, registration);
  }
}

template <class T>
void Resolver::CallConstruct(T& object, const Detail::Registration* registration) {
  if constexpr (Detail::HasConstruct<T>) {
    using Args = typename Detail::MethodTraits<decltype(&T::Construct)>::Args;
    const Context context{registration, typeid(T)};
    [&]<class... A>(std::type_identity<std::tuple<A...>>) {
      Detail::OrderedCall{
          [&object](auto&&... arguments) { object.Construct(std::forward<decltype(arguments)>(arguments)...); },
          Fetch<A>(context)...};
    }(std::type_identity<Args>{});
  }
}

template <class A>
Detail::ArgumentOf<A> Resolver::Fetch(const Context& context) {
  using D = std::remove_cvref_t<A>;
  using R = Detail::ArgumentOf<A>;
  if constexpr (std::is_same_v<D, Resolver>) {
    return *this;
  } else if constexpr (Detail::IsNamed<D>::value) {
    using Q = typename D::ValueType;
    std::any& value = NamedParameter(context, D::kName, typeid(std::remove_cvref_t<Q>));
    return D(FromParameter<Q>(value, context, D::kName));
  } else {
    // A parameter of the registration with a matching type comes first.
    if (context.registration != nullptr)
      for (const Detail::Parameter& parameter : context.registration->parameters)
        if (Holds<A>(parameter.value)) return FromParameter<A>(parameter.value, context, parameter.name);
    if constexpr (Detail::IsSharedPtr<D>::value) {
      return std::static_pointer_cast<typename D::element_type>(
          ResolveErased(typeid(typename D::element_type), &context));
    } else if constexpr (Detail::IsSharedVector<D>::value) {
      return ResolveAll<typename Detail::IsSharedVector<D>::Element>();
    } else if constexpr (std::is_reference_v<R>) {
      return static_cast<R>(*std::static_pointer_cast<D>(ResolveErased(typeid(D), &context)));
    } else {
      ThrowByValue(context, typeid(D));
    }
  }
}

template <class Q>
bool Resolver::Holds(const std::any& value) {
  using D = std::remove_cvref_t<Q>;
  if constexpr (Detail::IsSharedPtr<D>::value || Detail::IsSharedVector<D>::value) {
    return value.type() == typeid(D);
  } else {
    return value.type() == typeid(D) || value.type() == typeid(std::shared_ptr<D>) ||
           value.type() == typeid(std::reference_wrapper<D>);
  }
}

template <class Q>
Detail::ArgumentOf<Q> Resolver::FromParameter(std::any& value, const Context& context, std::string_view name) {
  using D = std::remove_cvref_t<Q>;
  using R = Detail::ArgumentOf<Q>;
  if (!Holds<Q>(value)) ThrowWrongParameter(context, name, typeid(D));
  if constexpr (Detail::IsSharedPtr<D>::value || Detail::IsSharedVector<D>::value) {
    return *std::any_cast<D>(&value);
  } else {
    D* object = nullptr;
    if (auto* held = std::any_cast<D>(&value))
      object = held;
    else if (auto* shared = std::any_cast<std::shared_ptr<D>>(&value))
      object = shared->get();
    else
      object = &std::any_cast<std::reference_wrapper<D>>(&value)->get();
    return static_cast<R>(*object);
  }
}

}  // namespace Engine
