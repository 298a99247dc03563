#pragma once

#include <bitset>
#include <vector>

#include "Engine/Input/IKeyState.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {

/// The key state of a run, fed with presses and releases by a window, a test or
/// a script. Recorded events take effect at the start of the next frame of its
/// loop (the initialisation phase, before tasks resume), in the order recorded.
/// A press and release recorded between two frames show as pressed and
/// released in that frame, with the key not held.
class KeyStateSource final : public IKeyState {
 public:
  /// Advances at the start of every frame of `loop`, which must outlive the source.
  explicit KeyStateSource(FrameLoop& loop);
  /// Stops advancing with the loop.
  ~KeyStateSource() override;
  KeyStateSource(const KeyStateSource&) = delete;
  KeyStateSource& operator=(const KeyStateSource&) = delete;

  /// Records that the key went down; shows from the next frame. `Key::None` is ignored.
  void Press(Key key);
  /// Records that the key went up; shows from the next frame. `Key::None` is ignored.
  void Release(Key key);

  bool IsDown(Key key) const override { return _down.test(Index(key)); }
  bool WasPressedThisFrame(Key key) const override { return _pressed.test(Index(key)); }
  bool WasReleasedThisFrame(Key key) const override { return _released.test(Index(key)); }

  /// Applies the recorded events and clears the previous frame's presses and releases; the loop calls it.
  void Advance();

 private:
  struct KeyEvent {
    Key key = Key::None;
    bool down = false;
  };
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

  FrameLoop& _loop;
  PhaseHandlerId _handler;
  std::vector<KeyEvent> _events;  // recorded since the last advance
  std::bitset<kKeyCount> _down;
  std::bitset<kKeyCount> _pressed;
  std::bitset<kKeyCount> _released;
};

}  // namespace Engine
