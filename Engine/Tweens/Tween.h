#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Ease.h"

namespace Engine {

/// How a tween with several loops runs each loop after the first.
enum class LoopType { Restart = 0, Yoyo = 1 };

/// A value animated over time on the frame loop. Made by the `Tweens`
/// functions, which start it at once; the `TweenRunner` advances it at each
/// update by scaled time (or unscaled, when asked) after its delay. The start
/// value is read when the delay is over. A tween dies with its target: once
/// the target component is destroyed it is killed without completing.
/// Settings return the tween, so they chain; change them before the first update.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  /// Applies an eased progress (0 at the start value, 1 at the end).
  using Applier = std::function<void(float progress)>;
  /// Reads the start values and returns the applier; called when the tween starts.
  using Starter = std::function<Applier()>;

  Tween(float durationSeconds, Starter starter, ComponentHandle<Component> target);
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease);
  /// Seconds to wait before starting.
  Tween& SetDelay(float delaySeconds);
  /// `count` loops in all; -1 loops until killed.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Runs on unscaled time, so a time scale of 0 does not stop it.
  Tween& SetUnscaled(bool unscaled = true);
  /// Calls `onComplete` when the tween completes (not when killed).
  Tween& OnCompleted(std::function<void()> onComplete);

  bool IsUnscaled() const { return _unscaled; }
  /// True until the tween is killed or completed.
  bool IsActive() const { return !_killed && !_completed; }
  /// True while active and not paused.
  bool IsPlaying() const { return IsActive() && !_paused; }
  bool IsComplete() const { return _completed; }
  /// Seconds of one loop.
  float Duration() const { return _duration; }
  /// Delay plus every loop, in seconds; infinite for endless loops.
  double FullDuration() const;
  /// The target's handle; empty for a tween without target.
  ComponentHandle<Component> Target() const { return _target; }
  /// False once a tween that had a target has lost it.
  bool TargetAlive() const;

  void Pause() { _paused = true; }
  void Play() { _paused = false; }
  /// Stops the tween where it is (or, with `complete`, jumps to its end and completes it).
  void Kill(bool complete = false);
  /// Jumps to the end values and completes; endless loops end at the end of their current loop.
  void Complete();
  /// Completes when the tween ends, killed or completed; the token cancels the wait.
  Task<> AwaitEnd(CancellationToken token) const;

  /// Moves `seconds` forward (the runner calls this; a paused or inactive tween ignores it).
  void Advance(double seconds);
  /// Renders the tween at `position` seconds since it began, delay included.
  void Goto(double position);

  /// Raised once when the tween completes.
  Event<> OnComplete;

 protected:
  /// Renders one loop at `t` (0 to 1, before easing); the base applies the eased progress.
  virtual void Render(float t, int loop);
  /// Renders the end of the last loop.
  virtual void RenderEnd();
  /// Reads the start values now, once.
  void EnsureStarted();
  void SetDuration(float seconds) { _duration = seconds; }
  /// Makes a completed tween playable again from its start values (sequence loops).
  void Rewind();

 private:
  static Task<> WaitForEnd(std::shared_ptr<const Tween> tween, CancellationToken token);
  void Finish();
  void ApplyProgress(float t);
  float LoopT(int loop, float t) const { return _loopType == LoopType::Yoyo && loop % 2 == 1 ? 1.0f - t : t; }

  float _duration;
  Starter _starter;
  Applier _applier;
  ComponentHandle<Component> _target;
  bool _hasTarget = false;
  Ease _ease = Ease::OutQuad;
  float _delay = 0.0f;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  bool _unscaled = false;
  bool _started = false;
  bool _paused = false;
  bool _killed = false;
  bool _completed = false;
  double _position = 0.0;
  int _loop = 0;
  std::function<void()> _onComplete;

  friend class Sequence;
};

}  // namespace Engine
