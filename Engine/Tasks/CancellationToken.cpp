/*
 * Shares one flag and one callback event between a source and its tokens; the flag is set before
 * callbacks run, so a callback registered during cancellation is called at once instead of being
 * stored and missed.
 */
#include "Engine/Tasks/CancellationToken.h"

namespace Engine {

SubscriptionToken CancellationToken::Register(std::function<void()> callback) const {
  if (!_state) return {};
  if (_state->cancelled) {
    callback();
    return {};
  }
  return _state->onCancelled.Subscribe(std::move(callback));
}

void CancellationToken::Unregister(SubscriptionToken token) const {
  if (_state) _state->onCancelled.Unsubscribe(token);
}

CancellationSource::CancellationSource() : _state(std::make_shared<Detail::CancellationState>()) {}

CancellationSource CancellationSource::CreateLinked(const CancellationToken& a, const CancellationToken& b) {
  CancellationSource linked;
  // Held weakly, so the registrations do not keep the linked state alive; once it is gone, `lock`
  // returns null and cancelling a parent does nothing here.
  std::weak_ptr<Detail::CancellationState> weak = linked._state;
  auto cancel = [weak] {
    if (auto state = weak.lock()) CancellationSource::FromState(state).Cancel();
  };
  a.Register(cancel);
  b.Register(cancel);
  return linked;
}

void CancellationSource::Cancel() {
  if (_state->cancelled) return;
  _state->cancelled = true;
  // Registrations run once: take them out before calling them.
  Event<> callbacks = std::move(_state->onCancelled);
  _state->onCancelled.Clear();
  callbacks.Raise();
}

}  // namespace Engine
