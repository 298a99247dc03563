#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Physics/PhysicsHandle.h"

namespace Engine::Detail {

/// Records addressed by handles: a slot index plus the slot's generation, so a
/// handle to a destroyed record never reaches the record that reuses its slot.
/// Freed slots are reused most recently freed first.
template <class Tag, class Record>
class SlotPool {
 public:
  using Handle = PhysicsHandle<Tag>;

  /// Adds a default record and returns its handle. References to records are invalidated.
  Handle Create() {
    std::uint32_t slot;
    if (!_free.empty()) {
      slot = _free.back();
      _free.pop_back();
    } else {
      slot = static_cast<std::uint32_t>(_slots.size());
      _slots.emplace_back();
    }
    Slot& s = _slots[slot];
    s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    s.alive = true;
    s.record = Record{};
    ++_count;
    return Handle{slot, s.generation};
  }

  /// The live record of the handle, or null.
  Record* Get(Handle h) {
    if (h.slot >= _slots.size()) return nullptr;
    Slot& s = _slots[h.slot];
    return s.alive && s.generation == h.generation ? &s.record : nullptr;
  }
  const Record* Get(Handle h) const { return const_cast<SlotPool*>(this)->Get(h); }

  /// Frees the record's slot; the handle becomes invalid.
  void Destroy(Handle h) {
    if (!Get(h)) return;
    Slot& s = _slots[h.slot];
    s.alive = false;
    s.record = Record{};
    _free.push_back(h.slot);
    --_count;
  }

  /// The handle of the live record in `slot`, or none.
  Handle HandleAt(std::uint32_t slot) const {
    return slot < _slots.size() && _slots[slot].alive ? Handle{slot, _slots[slot].generation} : Handle{};
  }
  std::uint32_t SlotCount() const { return static_cast<std::uint32_t>(_slots.size()); }
  int Count() const { return _count; }

 private:
  struct Slot {
    std::uint32_t generation = 0;
    bool alive = false;
    Record record;
  };
  std::vector<Slot> _slots;
  std::vector<std::uint32_t> _free;
  int _count = 0;
};

}  // namespace Engine::Detail
