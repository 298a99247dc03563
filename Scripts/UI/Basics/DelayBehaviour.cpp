/*
 * Runs a timed wait that Interrupt can cut short through a cancellation source shared between the
 * two methods.
 */
#include "UI/Basics/DelayBehaviour.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"

namespace Implementations::UI {

Engine::Task<> DelayBehaviour::Execute() {
  if (_isExecuted) co_return;
  const auto hold = KeepAlive();
  // The coroutine holds its own reference, so a later run that replaces the member does not
  // destroy the source this wait uses.
  auto source = std::make_shared<Engine::CancellationSource>();
  _cancellationSource = source;
  bool cancelled = false;
  try {
    co_await Engine::Delay(_delay, source->Token());
  } catch (const Engine::OperationCanceled&) {
    cancelled = true;
  }
  // A cancelled wait resumes inside `Interrupt`; the run goes on from the next update instead.
  if (cancelled) co_await Engine::NextFrame(Engine::FramePhase::Update, Engine::CancellationToken::None());
  _isExecuted = true;
}

void DelayBehaviour::Interrupt() {
  if (_isExecuted) return;
  // Set before Cancel, which can resume Execute inside this call.
  _isExecuted = true;
  if (_cancellationSource) _cancellationSource->Cancel();
}

void DelayBehaviour::Serialize(Engine::JsonArchive& archive) { archive.Field("_delay", _delay); }

}  // namespace Implementations::UI
