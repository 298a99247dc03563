#pragma once

#include <memory>
#include <vector>

#include "Engine/Tweens/Tween.h"

namespace Engine {

/// Tweens placed on one timeline: appended ones run one after the other,
/// joined ones start with the last appended, inserted ones at a given time.
/// The sequence's own delay, loops, time mode and liveness rule its children;
/// the children's own time mode is ignored, and their eases apply within their span.
/// Each loop of a sequence replays its children from their first start values.
class Sequence : public Tween {
 public:
  Sequence();

  /// Adds `tween` after everything so far; it leaves the runner and plays in the sequence.
  Sequence& Append(std::shared_ptr<Tween> tween);
  /// Adds `tween` at the start time of the last appended one.
  Sequence& Join(std::shared_ptr<Tween> tween);
  /// Adds `tween` at `atSeconds` from the sequence's start.
  Sequence& Insert(float atSeconds, std::shared_ptr<Tween> tween);
  /// Adds a pause after everything so far.
  Sequence& AppendInterval(float seconds);
  /// Calls `callback` once the timeline passes this point.
  Sequence& AppendCallback(std::function<void()> callback);

 protected:
  void Render(float t, int loop) override;
  void RenderEnd() override;

 private:
  struct Entry {
    float start = 0.0f;
    std::shared_ptr<Tween> tween;
  };
  void Place(float start, std::shared_ptr<Tween> tween);

  std::vector<Entry> _entries;
  float _lastAppendStart = 0.0f;
  int _renderedLoop = 0;
};

}  // namespace Engine
