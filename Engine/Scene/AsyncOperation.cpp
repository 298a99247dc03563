/*
 * Moves an operation's shared state from running to done, once. The first Succeed or Fail settles
 * it for every copy, and later calls to either are ignored.
 */
#include "Engine/Scene/AsyncOperation.h"

#include <algorithm>

namespace Engine {

AsyncOperation AsyncOperation::Start() { return AsyncOperation(std::make_shared<State>()); }

const std::string& AsyncOperation::Error() const {
  static const std::string none;
  return _state ? _state->error : none;
}

void AsyncOperation::OnCompleted(std::function<void()> callback) const {
  // An invalid operation drops the callback without ever calling it.
  if (!_state) return;
  if (_state->done) {
    callback();
    return;
  }
  _state->completed.Subscribe(std::move(callback));
}

void AsyncOperation::ReportProgress(float fraction) const {
  if (_state && !_state->done) _state->progress = std::clamp(fraction, 0.0f, 1.0f);
}

void AsyncOperation::Succeed(std::any result) const {
  if (!_state || _state->done) return;
  _state->result = std::move(result);
  _state->status = OperationStatus::Succeeded;
  _state->progress = 1.0f;
  // Set before the callbacks run, so a callback that calls OnCompleted again is served at once
  // instead of being queued.
  _state->done = true;
  // Callbacks run once: take them out before calling them.
  Event<> callbacks = std::move(_state->completed);
  _state->completed.Clear();
  callbacks.Raise();
}

void AsyncOperation::Fail(std::string error) const {
  if (!_state || _state->done) return;
  _state->error = std::move(error);
  _state->status = OperationStatus::Failed;
  // Failure also ends at 1, so progress alone doesn't tell success from failure.
  _state->progress = 1.0f;
  _state->done = true;
  Event<> callbacks = std::move(_state->completed);
  _state->completed.Clear();
  callbacks.Raise();
}

}  // namespace Engine
