#include "Engine/Tasks/ScopedCancellation.h"

#include <utility>

namespace Engine {

ScopedCancellation::ScopedCancellation() { _ended.Cancel(); }

ScopedCancellation::~ScopedCancellation() { End(); }

void ScopedCancellation::Begin() {
  End();
  _active.emplace();
}

void ScopedCancellation::End() {
  if (!_active) return;
  // Taken out first: what the cancellation resumes may call Begin() again.
  CancellationSource source = *_active;
  _active.reset();
  source.Cancel();
}

CancellationToken ScopedCancellation::Token() const { return _active ? _active->Token() : _ended.Token(); }

}  // namespace Engine
