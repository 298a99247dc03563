#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

class GameObject;

/// A weak reference to a scene object: slot index and generation, zero for none.
/// Cheap to copy, compare and hash. It stops resolving the moment the object is
/// destroyed, even though the object's memory lives until the end of the frame.
class ObjectHandle {
 public:
  ObjectHandle() = default;

  /// The object, or null when it was destroyed or the handle is empty.
  GameObject* Get() const;
  /// True while the object exists; reads only the handle table, never the object.
  bool IsValid() const { return Get() != nullptr; }
  explicit operator bool() const { return IsValid(); }
  GameObject* operator->() const { return Get(); }

  std::uint32_t Index() const { return _index; }
  std::uint32_t Generation() const { return _generation; }
  friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;

 private:
  friend class GameObject;
  ObjectHandle(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}

  std::uint32_t _index = 0;
  std::uint32_t _generation = 0;
};

}  // namespace Engine

template <>
struct std::hash<Engine::ObjectHandle> {
  std::size_t operator()(const Engine::ObjectHandle& h) const noexcept {
    return std::hash<std::uint64_t>{}((std::uint64_t(h.Index()) << 32) | h.Generation());
  }
};
