#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {

/// A weak reference to something the physics world owns: a slot index and the
/// slot's generation. The default value (generation 0) refers to nothing; a
/// handle whose thing was destroyed stays a harmless stale value that the
/// world reports as invalid. Cheap to copy, compare, order and hash.
template <class Tag>
struct PhysicsHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  ///< 0 means none; live slots start at 1

  /// True unless this is the empty handle (it may still be stale).
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(PhysicsHandle, PhysicsHandle) = default;
  /// Orders by slot, then generation: the id order used to break ties in queries.
  friend bool operator<(PhysicsHandle a, PhysicsHandle b) {
    return a.slot != b.slot ? a.slot < b.slot : a.generation < b.generation;
  }
};

struct ColliderTag;
struct RigidBodyTag;
struct JointTag;

using ColliderHandle = PhysicsHandle<ColliderTag>;
using RigidBodyHandle = PhysicsHandle<RigidBodyTag>;
using JointHandle = PhysicsHandle<JointTag>;

}  // namespace Engine

template <class Tag>
struct std::hash<Engine::PhysicsHandle<Tag>> {
  std::size_t operator()(Engine::PhysicsHandle<Tag> h) const noexcept {
    return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(h.generation) << 32) | h.slot);
  }
};
