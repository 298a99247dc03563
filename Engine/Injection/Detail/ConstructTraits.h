#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Injection/Named.h"

namespace Engine {

class Resolver;

namespace Detail {

/// A class with one non-template `Construct` method: its parameters are injected.
template <class T>
concept HasConstruct = requires { &T::Construct; };

/// The parameter list of a member function, as a tuple type.
template <class M>
struct MethodTraits;
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...)> {
  using Class = C;
  using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) noexcept> {
  using Class = C;
  using Args = std::tuple<A...>;
};

/// A class whose `Construct` is declared by the class itself, not inherited.
template <class T>
concept DeclaresConstruct = HasConstruct<T> && std::is_same_v<typename MethodTraits<decltype(&T::Construct)>::Class, T>;

/// A class built on `Injectable<Self, Base>`.
template <class T>
concept IsInjectableLayer = requires {
  typename T::InjectableSelf;
  typename T::InjectableBase;
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsSharedVector : std::false_type {};
template <class T>
struct IsSharedVector<std::vector<std::shared_ptr<T>>> : std::true_type {
  using Element = T;
};

/// What the container hands to a `Construct` parameter of type `A`: references
/// for references to objects, values for smart pointers, lists, names and values.
template <class A>
using ArgumentOf = std::conditional_t<
    std::is_same_v<std::remove_cvref_t<A>, Resolver>, Resolver&,
    std::conditional_t<IsSharedPtr<std::remove_cvref_t<A>>::value || IsSharedVector<std::remove_cvref_t<A>>::value ||
                           IsNamed<std::remove_cvref_t<A>>::value || !std::is_reference_v<A>,
                       std::remove_cvref_t<A>, A>>;

/// Calls a function with arguments evaluated left to right (a braced list
/// guarantees the order), so the first missing dependency is always the one named.
struct OrderedCall {
  template <class F, class... X>
  OrderedCall(F&& function, X&&... arguments) {
    std::forward<F>(function)(std::forward<X>(arguments)...);
  }
};

}  // namespace Detail
}  // namespace Engine
