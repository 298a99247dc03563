#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "Engine/Scene/Component.h"

namespace Implementations::Data {

/// One update handler of the scene-object registry: called with the object published under
/// its type and id. Handlers compare as delegates do: a handler made from a member function
/// equals every handler made from the same function on the same object, and a handler made
/// from a callable equals its own copies. A handler whose owner is a component is never
/// called once that component is destroyed.
template <class T>
class DataUpdateHandler {
 public:
  using Function = std::function<void(T*)>;

  /// An absent handler.
  DataUpdateHandler() = default;
  /// A handler with an identity of its own, shared by its copies. An empty function gives
  /// an absent handler.
  template <class F>
  requires(std::invocable<F&, T*> && !std::same_as<std::decay_t<F>, DataUpdateHandler>)
      DataUpdateHandler(F&& function) {
    Function wrapped(std::forward<F>(function));
    if (wrapped) _function = std::make_shared<const Function>(std::move(wrapped));
  }
  /// `method` called on `owner`; a component owner must be attached to its object already.
  template <class C>
  DataUpdateHandler(C& owner, void (C::*method)(T*))
      : _function(std::make_shared<const Function>([&owner, method](T* object) { (owner.*method)(object); })),
        _owner(&owner),
        _ownerType(typeid(C)) {
    static_assert(sizeof(method) <= sizeof(_method), "member function pointers are larger than expected");
    std::memcpy(_method.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<Engine::Component, C>)
      _ownerHandle = static_cast<Engine::Component&>(owner).Handle();
    _ownerIsComponent = std::is_base_of_v<Engine::Component, C>;
  }

  /// False for an absent handler.
  explicit operator bool() const { return _function != nullptr; }
  /// False once a component owner has been destroyed.
  bool IsAlive() const { return _function && (!_ownerIsComponent || _ownerHandle.IsValid()); }
  /// Calls the handler unless it is absent or its owner is gone.
  void operator()(T* object) const {
    if (IsAlive()) (*_function)(object);
  }

  friend bool operator==(const DataUpdateHandler& a, const DataUpdateHandler& b) {
    if (a._owner != nullptr || b._owner != nullptr)
      return a._owner == b._owner && a._ownerType == b._ownerType && a._method == b._method;
    return a._function == b._function;
  }

 private:
  std::shared_ptr<const Function> _function;
  const void* _owner = nullptr;  // with the method below: the identity of a member handler
  std::type_index _ownerType = typeid(void);
  std::array<unsigned char, 2 * sizeof(void*)> _method{};
  Engine::ComponentHandle<Engine::Component> _ownerHandle;
  bool _ownerIsComponent = false;
};

}  // namespace Implementations::Data
