#pragma once

#include <cstdint>

namespace Engine {

/// A weak reference to an agent of a `Crowd`: a slot index and the slot's
/// generation. The default value refers to nothing; a destroyed agent's handle
/// is reported invalid by its crowd.
struct NavAgentHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  ///< 0 means none; live slots start at 1

  /// True unless this is the empty handle (it may still be stale).
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(NavAgentHandle, NavAgentHandle) = default;
};

}  // namespace Engine
