#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Core/Handle.h"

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
  /// True while the object exists; reads only the handle pool, never the object.
  bool IsValid() const { return Get() != nullptr; }
  explicit operator bool() const { return IsValid(); }
  GameObject* operator->() const { return Get(); }

  Handle<GameObject> Id() const { return _id; }
  std::uint32_t Index() const { return _id.Index(); }
  std::uint32_t Generation() const { return _id.Generation(); }
  friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;

 private:
  friend class GameObject;
  explicit ObjectHandle(Handle<GameObject> id) : _id(id) {}

  Handle<GameObject> _id;
};

}  // namespace Engine

template <>
struct std::hash<Engine::ObjectHandle> {
  std::size_t operator()(const Engine::ObjectHandle& h) const noexcept {
    return std::hash<Engine::Handle<Engine::GameObject>>{}(h.Id());
  }
};
