#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class FunctionRef;

/// A non-owning reference to a callable, for functions that call back during the
/// call only (no allocation, unlike std::function). The callable must outlive the
/// call it is passed to: never store one.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
  FunctionRef(F&& callable)  // NOLINT(google-explicit-constructor): passed as a plain lambda
      : _callable(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
        _call([](void* target, Args... args) -> R {
          return std::invoke(*static_cast<std::remove_reference_t<F>*>(target), std::forward<Args>(args)...);
        }) {}

  R operator()(Args... args) const { return _call(_callable, std::forward<Args>(args)...); }

 private:
  void* _callable;
  R (*_call)(void*, Args...);
};

}  // namespace Engine
