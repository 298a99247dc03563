/*
 * Moves a value through delay, loops and easing. Advance adds frame time and calls Goto, which
 * waits out the delay, runs the starter once to get the applier, and then either renders the
 * current loop or finishes. Sequences override the two render methods and drive their children
 * through Goto directly.
 */
#include "Engine/Tweens/Tween.h"

#include <cmath>
#include <limits>

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Waits.h"

namespace Engine {
namespace {

// Frame times add up in float steps; a tween within this of its end has reached it.
constexpr double kEndTolerance = 1e-5;

}  // namespace

Tween::Tween(float durationSeconds, Starter starter, ComponentHandle<Component> target)
    : _duration(std::max(0.0f, durationSeconds)),
      _starter(std::move(starter)),
      _target(target),
      _hasTarget(target.Index() != 0) {}

Tween& Tween::SetEase(Ease ease) {
  _ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float delaySeconds) {
  _delay = std::max(0.0f, delaySeconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  // Any negative count means endless and is stored as -1; 0 becomes 1.
  _loops = count < 0 ? -1 : std::max(1, count);
  _loopType = type;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  _unscaled = unscaled;
  return *this;
}

Tween& Tween::OnCompleted(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  return *this;
}

double Tween::FullDuration() const {
  if (_loops < 0) return std::numeric_limits<double>::infinity();
  // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5 s.
  return static_cast<double>(_delay) + static_cast<double>(_duration) * _loops;
}

// A tween made without a target counts as alive; one whose target has gone does not.
bool Tween::TargetAlive() const { return !_hasTarget || _target.Get() != nullptr; }

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete)
    Complete();
  else
    _killed = true;
}

void Tween::Complete() {
  if (!IsActive()) return;
  // A tween still in its delay has no applier yet, and without one the end value could not be
  // applied.
  EnsureStarted();
  // An endless tween has no last loop, so the current one becomes it and RenderEnd has a loop to
  // end on.
  if (_loops < 0) _loops = _loop + 1;
  Finish();
}

// The coroutine holds a shared pointer, which keeps the tween alive while someone waits.
Task<> Tween::AwaitEnd(CancellationToken token) const { return WaitForEnd(shared_from_this(), std::move(token)); }

Task<> Tween::WaitForEnd(std::shared_ptr<const Tween> tween, CancellationToken token) {
  // The runner moves tweens before the update's tasks resume, so an end is seen in its own frame.
  while (tween->IsActive()) co_await NextFrame(FramePhase::Update, token);
}

void Tween::Advance(double seconds) {
  if (!IsPlaying()) return;
  Goto(_position + seconds);
}

void Tween::Goto(double position) {
  if (!IsActive()) return;
  _position = position;
  if (position < _delay) return;
  EnsureStarted();
  const double local = position - _delay;
  // A zero duration must finish here, before the divisions below.
  if (_duration <= 0.0f || (_loops >= 0 && local >= static_cast<double>(_duration) * _loops - kEndTolerance)) {
    Finish();
    return;
  }
  // With duration 1, local time 2.5 is loop 2 at progress 0.5.
  _loop = static_cast<int>(std::floor(local / _duration));
  Render(static_cast<float>((local - _loop * static_cast<double>(_duration)) / _duration), _loop);
}

void Tween::Render(float t, int loop) { ApplyProgress(LoopT(loop, t)); }

void Tween::RenderEnd() { ApplyProgress(LoopT(_loops - 1, 1.0f)); }

void Tween::EnsureStarted() {
  if (_started) return;
  // Set before the call, so a starter that reaches back into this tween is not run twice.
  _started = true;
  if (_starter) _applier = _starter();
}

void Tween::Rewind() {
  // The started flag stays set: a replay reuses the first applier and its start values.
  _completed = false;
  _position = 0.0;
  _loop = 0;
}

void Tween::ApplyProgress(float t) {
  if (_applier) _applier(Easing::Evaluate(_ease, t));
}

void Tween::Finish() {
  RenderEnd();
  // Set before the callbacks, so they already find the tween completed.
  _completed = true;
  if (_onComplete) _onComplete();
  OnComplete.Raise();
}

}  // namespace Engine
