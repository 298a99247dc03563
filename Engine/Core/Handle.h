#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {

/// A weak reference to an entry of a `SlotPool`: the slot index and the slot's generation when
/// the entry was made. The zero value means none (slot 0 and generation 0 are never handed out).
/// `Tag` keeps the handles of different pools apart at compile time (`Handle<struct ColliderTag>`
/// does not convert to `Handle<struct JointTag>`). Cheap to copy, compare, order and hash; only its
/// pool can say whether the entry still exists, and asking never touches freed memory.
template <class Tag>
class Handle {
 public:
  constexpr Handle() = default;
  /// A handle of slot `index` at `generation`; pools make them, and code that stores a handle
  /// outside the program's memory (a library's user data) rebuilds them.
  constexpr Handle(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}

  constexpr std::uint32_t Index() const { return _index; }
  constexpr std::uint32_t Generation() const { return _generation; }
  /// True unless this is the empty handle; a stale handle is still true.
  constexpr explicit operator bool() const { return _index != 0; }

  friend constexpr bool operator==(Handle, Handle) = default;
  /// Orders by slot, then generation: the id order that breaks ties in sorted results.
  friend constexpr bool operator<(Handle a, Handle b) {
    return a._index != b._index ? a._index < b._index : a._generation < b._generation;
  }

 private:
  std::uint32_t _index = 0;
  std::uint32_t _generation = 0;
};

}  // namespace Engine

template <class Tag>
struct std::hash<Engine::Handle<Tag>> {
  std::size_t operator()(Engine::Handle<Tag> h) const noexcept {
    return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(h.Index()) << 32) | h.Generation());
  }
};
