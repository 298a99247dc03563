#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "Engine/Core/Handle.h"

namespace Engine {

class Component;

namespace Detail {
/// The live component of `id`, or null; reads only the component pool.
Component* FindComponent(Handle<Component> id);
}  // namespace Detail

/// A weak reference to a component of type T (or derived from T): slot index and
/// generation, zero for none. It stops resolving the moment the component or its
/// object is destroyed. A handle to a derived type converts to one of its base.
/// T may also be an interface that components implement without deriving from
/// `Component`: the handle then holds the implementing component and casts to T.
template <class T>
class ComponentHandle {
 public:
  ComponentHandle() = default;
  /// A handle to `component`; null gives an empty handle.
  explicit ComponentHandle(T* component);

  template <class U>
  requires std::is_base_of_v<T, U> ComponentHandle(const ComponentHandle<U>& other) : _id(other.Id()) {}

  /// The component, or null when it was destroyed or the handle is empty.
  T* Get() const {
    Component* found = Detail::FindComponent(_id);
    if (found == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T*>(found);
    else
      return dynamic_cast<T*>(found);
  }
  /// True while the component exists; reads only the handle pool.
  bool IsValid() const { return Get() != nullptr; }
  explicit operator bool() const { return IsValid(); }
  T* operator->() const { return Get(); }

  /// The untyped id shared by every handle to this component.
  Handle<Component> Id() const { return _id; }
  std::uint32_t Index() const { return _id.Index(); }
  std::uint32_t Generation() const { return _id.Generation(); }
  template <class U>
  friend bool operator==(const ComponentHandle& a, const ComponentHandle<U>& b) {
    return a.Id() == b.Id();
  }

 private:
  friend class Component;
  explicit ComponentHandle(Handle<Component> id) : _id(id) {}

  Handle<Component> _id;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::ComponentHandle<T>> {
  std::size_t operator()(const Engine::ComponentHandle<T>& h) const noexcept {
    return std::hash<Engine::Handle<Engine::Component>>{}(h.Id());
  }
};
