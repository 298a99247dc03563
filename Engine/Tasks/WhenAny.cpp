#include "Engine/Tasks/WhenAny.h"

#include <utility>

namespace Engine::Detail {

AnyState::~AnyState() {
  // Every input was abandoned: the waiting frame can never resume.
  if (_waiter) std::exchange(_waiter, {}).destroy();
}

void AnyState::Complete(std::size_t index) {
  if (_done) return;
  _done = true;
  _winner = index;
  if (_waiter) std::exchange(_waiter, {}).resume();
}

}  // namespace Engine::Detail
