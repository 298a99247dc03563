#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Handle.h"

namespace Engine {

/// Entries of type T addressed by `Handle<Tag>`. Destroying an entry bumps its slot's generation,
/// so every handle made for it stops matching at once, also after the slot is reused; a lookup
/// reads only the pool. Slot 0 is never used, so the zero handle means none. Freed slots are reused
/// most recently freed first. Main thread only.
template <class Tag, class T>
class SlotPool {
 public:
  using HandleType = Handle<Tag>;

  /// `kind` names the entries in reports, e.g. "collider" (a string that outlives the pool).
  explicit SlotPool(std::string_view kind) : _kind(kind), _slots(1) {}

  /// Makes an entry from `args` and returns its handle. Pointers to entries are invalidated.
  template <class... Args>
  HandleType Create(Args&&... args) {
    std::uint32_t index = 0;
    if (!_free.empty()) {
      index = _free.back();
      _free.pop_back();
    } else {
      index = static_cast<std::uint32_t>(_slots.size());
      _slots.emplace_back();
    }
    Slot& slot = _slots[index];
    slot.value.emplace(std::forward<Args>(args)...);
    ++_count;
    return HandleType{index, slot.generation};
  }

  /// Destroys the handle's entry; false, and nothing changed, when it is empty or stale.
  bool Destroy(HandleType h) {
    Slot* slot = Find(h);
    if (slot == nullptr) return false;
    slot->value.reset();
    // Generation 0 is reserved for "none"; wrap past it.
    if (++slot->generation == 0) slot->generation = 1;
    _free.push_back(h.Index());
    --_count;
    return true;
  }

  /// The handle's entry, or null when it is empty or stale.
  T* Get(HandleType h) {
    Slot* slot = Find(h);
    return slot != nullptr ? &*slot->value : nullptr;
  }
  const T* Get(HandleType h) const { return const_cast<SlotPool*>(this)->Get(h); }
  bool IsValid(HandleType h) const { return Get(h) != nullptr; }

  /// The handle of the live entry in slot `index`, or none; with `SlotCount` it walks the entries in slot order.
  HandleType HandleAt(std::uint32_t index) const {
    return index < _slots.size() && _slots[index].value ? HandleType{index, _slots[index].generation} : HandleType{};
  }
  /// One past the highest slot index in use so far.
  std::uint32_t SlotCount() const { return static_cast<std::uint32_t>(_slots.size()); }
  /// Live entries.
  std::size_t Count() const { return _count; }
  std::string_view Kind() const { return _kind; }

  /// For a pool whose entries are owned elsewhere, at its owner's shutdown: logs an error naming the
  /// kind and number of entries still alive, and returns that number (0 when none leaked).
  std::size_t ReportLeaks(std::string_view owner) const;

 private:
  struct Slot {
    std::optional<T> value;
    std::uint32_t generation = 1;
  };

  Slot* Find(HandleType h) {
    if (h.Index() == 0 || h.Index() >= _slots.size()) return nullptr;
    Slot& slot = _slots[h.Index()];
    return slot.value && slot.generation == h.Generation() ? &slot : nullptr;
  }

  std::string_view _kind;
  std::vector<Slot> _slots;  // slot 0 stays empty
  std::vector<std::uint32_t> _free;
  std::size_t _count = 0;
};

namespace Detail {
void ReportPoolLeaks(std::string_view owner, std::string_view kind, std::size_t count);
}

template <class Tag, class T>
std::size_t SlotPool<Tag, T>::ReportLeaks(std::string_view owner) const {
  if (_count != 0) Detail::ReportPoolLeaks(owner, _kind, _count);
  return _count;
}

}  // namespace Engine
