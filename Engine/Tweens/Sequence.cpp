/*
 * Plays child tweens on a shared timeline. The adding methods go through Place, which records a
 * start time and lengthens the sequence; Render then turns the sequence's progress into seconds
 * and moves each child to its own position with Goto.
 */
#include "Engine/Tweens/Sequence.h"

#include <algorithm>
#include <limits>

#include "Engine/Tweens/TweenRunner.h"

namespace Engine {

Sequence::Sequence() : Tween(0.0f, {}, {}) { SetEase(Ease::Linear); }

void Sequence::Place(float start, std::shared_ptr<Tween> tween) {
  if (!tween) return;
  TweenRunner::Release(*tween);
  // The full duration includes the child's delay and loops. A child that ends earlier leaves the
  // length unchanged.
  SetDuration(std::max(Duration(), start + static_cast<float>(tween->FullDuration())));
  _entries.push_back(Entry{start, std::move(tween)});
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
  // Must be read before Place moves the end; Join reuses it.
  _lastAppendStart = Duration();
  Place(_lastAppendStart, std::move(tween));
  return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
  Place(_lastAppendStart, std::move(tween));
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, std::shared_ptr<Tween> tween) {
  Place(std::max(0.0f, atSeconds), std::move(tween));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // The last append start stays as it is, so a Join after a pause still starts with the last
  // appended tween.
  SetDuration(Duration() + std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  auto call = std::make_shared<Tween>(
      0.0f,
      [callback = std::move(callback)]() -> Applier {
        if (callback) callback();
        return {};
      },
      ComponentHandle<Component>());
  return Append(std::move(call));
}

void Sequence::Render(float t, int loop) {
  if (loop != _renderedLoop) {
    // A new loop: finish the old one, then replay from the first start values.
    for (Entry& entry : _entries) entry.tween->Goto(std::numeric_limits<double>::max());
    // Backwards, so that where children change the same value, the earliest one's start value is
    // written last and stands.
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
      it->tween->Rewind();
      it->tween->Goto(0.0);
    }
    _renderedLoop = loop;
  }
  const double position = static_cast<double>(t) * Duration();
  // Children not yet reached are left alone, so their starters wait for their turn.
  for (Entry& entry : _entries)
    if (position >= entry.start) entry.tween->Goto(position - entry.start);
}

void Sequence::RenderEnd() {
  for (Entry& entry : _entries) entry.tween->Goto(std::numeric_limits<double>::max());
}

}  // namespace Engine
