#pragma once

#include <cstdint>
#include <functional>
#include <typeindex>

namespace Implementations::Events {

/// One subscription of the event bus. Two subscribers are equal when they were
/// made from the same handler: the same member function on the same object, or
/// the same subscription token for a free-standing callable.
struct Subscriber {
  /// Handler identity: the object and the member function, or a token.
  struct Identity {
    const void* object = nullptr;
    std::type_index method = typeid(void);
    std::uintptr_t methodBits[2] = {0, 0};
    std::uint64_t token = 0;
    bool typed = false;  // typed handlers are removed only by the typed form

    friend bool operator==(const Identity&, const Identity&) = default;
  };

  std::function<void(void*)> Callback;  // receives the event as an untyped pointer
  Identity identifier;

  friend bool operator==(const Subscriber& a, const Subscriber& b) { return a.identifier == b.identifier; }
};

}  // namespace Implementations::Events
