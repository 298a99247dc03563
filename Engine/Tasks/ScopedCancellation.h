#pragma once

#include <optional>

#include "Engine/Tasks/CancellationToken.h"

namespace Engine {

/// The cancellation source of one component's enabled span: `Begin()` from the
/// enable callback makes a fresh source, `End()` from the disable callback
/// cancels it, so disabling a component ends every wait started with its token.
/// Outside that span the token is already cancelled: a flow started by a
/// disabled component ends at its first wait. Destruction cancels as well.
class ScopedCancellation {
 public:
  ScopedCancellation();
  ~ScopedCancellation();
  ScopedCancellation(const ScopedCancellation&) = delete;
  ScopedCancellation& operator=(const ScopedCancellation&) = delete;

  /// Starts a new span with a fresh source; an open span is cancelled first.
  void Begin();
  /// Cancels the span's source; does nothing when no span is open.
  void End();
  /// True between `Begin()` and `End()`.
  bool IsActive() const { return _active.has_value(); }
  /// The token of the open span, or an already cancelled token.
  CancellationToken Token() const;

 private:
  std::optional<CancellationSource> _active;
  CancellationSource _ended;  // cancelled once, handed out while no span is open
};

}  // namespace Engine
