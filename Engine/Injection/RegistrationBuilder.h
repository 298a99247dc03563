#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "Engine/Injection/Detail/Registration.h"

namespace Engine {

/// Adds to one registration of `T`: the services it is resolvable as and its
/// named parameters. Returned by the `ContainerBuilder` calls; valid until `Build()`.
template <class T>
class RegistrationBuilder {
 public:
  explicit RegistrationBuilder(Detail::Registration& registration) : _registration(registration) {}

  /// Makes the registration resolvable as `I` (instead of as `T`, unless `AsSelf()` is added too).
  template <class I>
  RegistrationBuilder& As() {
    static_assert(std::derived_from<T, I>, "a registration is resolvable only as a base of its type");
    _registration.services.emplace_back(std::type_index(typeid(I)), [](const Detail::Erased& object) {
      return Detail::Erased(std::static_pointer_cast<I>(std::static_pointer_cast<T>(object)));
    });
    return *this;
  }

  /// Makes the registration resolvable as `T` itself.
  RegistrationBuilder& AsSelf() {
    _registration.asSelf = true;
    return *this;
  }

  /// Binds `value` to `name` for this registration's `Construct`: a parameter of a
  /// matching type (or `Named<name, ...>`) receives it. Pass `std::ref(object)`
  /// to hand over an object by reference; the caller keeps it alive.
  template <class V>
  RegistrationBuilder& WithParameter(std::string name, V value) {
    _registration.parameters.push_back(Detail::Parameter{std::move(name), std::any(std::move(value))});
    return *this;
  }

 private:
  Detail::Registration& _registration;
};

}  // namespace Engine
