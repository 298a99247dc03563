#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

namespace Engine::Detail {

/// The table behind weak handles: a slot per live object holding its address and
/// a generation. Freeing a slot bumps its generation, so every handle made for
/// the old occupant stops matching; a lookup reads only the table, never the
/// object. Slot 0 is never used, so a zero handle means none. Main thread only.
template <class T>
class SlotTable {
 public:
  struct Key {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
  };

  /// The program's table for T.
  static SlotTable& Instance() {
    static SlotTable table;
    return table;
  }

  /// Gives `object` a slot; the returned key identifies it until `Free`.
  Key Allocate(T* object) {
    assert(object != nullptr);
    std::uint32_t index = 0;
    if (!_free.empty()) {
      index = _free.back();
      _free.pop_back();
    } else {
      index = static_cast<std::uint32_t>(_slots.size());
      _slots.push_back(Slot{});
    }
    Slot& slot = _slots[index];
    slot.object = object;
    ++_live;
    return Key{index, slot.generation};
  }

  /// Ends the slot's occupancy: handles of the old occupant become invalid at once.
  void Free(Key key) {
    if (key.index == 0 || key.index >= _slots.size()) return;
    Slot& slot = _slots[key.index];
    if (slot.generation != key.generation || slot.object == nullptr) return;
    slot.object = nullptr;
    // Generation 0 is reserved for "none"; wrap past it.
    if (++slot.generation == 0) slot.generation = 1;
    _free.push_back(key.index);
    --_live;
  }

  /// The occupant of the slot when the generation still matches, else null.
  T* Get(Key key) const {
    if (key.index == 0 || key.index >= _slots.size()) return nullptr;
    const Slot& slot = _slots[key.index];
    return slot.generation == key.generation ? slot.object : nullptr;
  }

  /// Number of occupied slots; a scene manager that shut down leaves none.
  std::size_t LiveCount() const { return _live; }

 private:
  SlotTable() : _slots(1) {}

  struct Slot {
    T* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> _slots;
  std::vector<std::uint32_t> _free;
  std::size_t _live = 0;
};

}  // namespace Engine::Detail
