#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "Engine/Scene/Detail/SlotTable.h"

namespace Engine {

class Component;

/// A weak reference to a component of type T (or derived from T): slot index and
/// generation, zero for none. It stops resolving the moment the component or its
/// object is destroyed. A handle to a derived type converts to one of its base.
template <class T>
class ComponentHandle {
 public:
  ComponentHandle() = default;
  /// A handle to `component`; null gives an empty handle.
  explicit ComponentHandle(T* component);

  template <class U>
  requires std::is_base_of_v<T, U> ComponentHandle(const ComponentHandle<U>& other)
      : _index(other.Index()), _generation(other.Generation()) {}

  /// The component, or null when it was destroyed or the handle is empty.
  T* Get() const {
    Component* found = Detail::SlotTable<Component>::Instance().Get({_index, _generation});
    return found ? static_cast<T*>(found) : nullptr;
  }
  /// True while the component exists; reads only the handle table.
  bool IsValid() const { return Get() != nullptr; }
  explicit operator bool() const { return IsValid(); }
  T* operator->() const { return Get(); }

  std::uint32_t Index() const { return _index; }
  std::uint32_t Generation() const { return _generation; }
  template <class U>
  friend bool operator==(const ComponentHandle& a, const ComponentHandle<U>& b) {
    return a.Index() == b.Index() && a.Generation() == b.Generation();
  }

 private:
  friend class Component;
  ComponentHandle(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}

  std::uint32_t _index = 0;
  std::uint32_t _generation = 0;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::ComponentHandle<T>> {
  std::size_t operator()(const Engine::ComponentHandle<T>& h) const noexcept {
    return std::hash<std::uint64_t>{}((std::uint64_t(h.Index()) << 32) | h.Generation());
  }
};
