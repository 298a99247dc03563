/*
 * Queues key presses and releases as they are reported and, once per frame, folds the queue into
 * the held, pressed and released bit sets that readers query.
 */
#include "Engine/Input/KeyStateSource.h"

namespace Engine {

KeyStateSource::KeyStateSource(FrameLoop& loop) : _loop(loop) {
  _handler = _loop.AddHandler(FramePhase::Initialization, PhaseOrder::Input, [this] { Advance(); });
}

KeyStateSource::~KeyStateSource() { _loop.RemoveHandler(_handler); }

void KeyStateSource::Press(Key key) {
  if (key != Key::None) _events.push_back({key, true});
}

void KeyStateSource::Release(Key key) {
  if (key != Key::None) _events.push_back({key, false});
}

void KeyStateSource::Advance() {
  // Presses and releases last one frame, so both sets empty even without events; `_down` carries
  // over.
  _pressed.reset();
  _released.reset();
  for (const KeyEvent& event : _events) {
    const std::size_t index = Index(event.key);
    // A repeated press of a held key (key repeat) is no new press.
    if (event.down == _down.test(index)) continue;
    _down.set(index, event.down);
    (event.down ? _pressed : _released).set(index);
  }
  _events.clear();
}

}  // namespace Engine
