#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Event.h"

namespace Engine {

namespace Detail {
struct CancellationState {
  bool cancelled = false;
  Event<> onCancelled;
};
}  // namespace Detail

/// A view of a cancellation source. A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  /// A token that is never cancelled.
  static CancellationToken None() { return {}; }

  /// True once the source has been cancelled.
  bool IsCancellationRequested() const { return _state && _state->cancelled; }
  /// False for the token of no source.
  bool CanBeCancelled() const { return _state != nullptr; }

  /// Calls `callback` when the source is cancelled, or at once if it already is.
  /// The returned token unregisters it; a none token returns an empty one.
  SubscriptionToken Register(std::function<void()> callback) const;
  /// Removes a registration made by `Register`.
  void Unregister(SubscriptionToken token) const;

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}
  std::shared_ptr<Detail::CancellationState> _state;
};

/// Owns a cancellation flag; its tokens observe it. Copies share the same flag.
class CancellationSource {
 public:
  CancellationSource();

  /// A source cancelled when this one or any of the given tokens is.
  static CancellationSource CreateLinked(const CancellationToken& a, const CancellationToken& b);

  CancellationToken Token() const { return CancellationToken(_state); }
  bool IsCancellationRequested() const { return _state->cancelled; }

  /// Sets the flag and calls every registration once, in registration order.
  /// Cancelling again does nothing.
  void Cancel();

 private:
  static CancellationSource FromState(std::shared_ptr<Detail::CancellationState> state) {
    CancellationSource source;
    source._state = std::move(state);
    return source;
  }
  std::shared_ptr<Detail::CancellationState> _state;
};

}  // namespace Engine
