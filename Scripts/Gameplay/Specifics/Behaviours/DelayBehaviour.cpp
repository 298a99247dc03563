/*
 * Turns the serialized fields into one wait, choosing the duration when the step runs, and checks
 * those fields when they are read.
 */
#include "Gameplay/Specifics/Behaviours/DelayBehaviour.h"

#include "Engine/Core/Random.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"

namespace Implementations::Gameplay {

Engine::Task<bool> DelayBehaviour::Execute(Engine::CancellationToken) {
  const float seconds = _randomDelay ? Engine::Random::Range(_minDelay, _maxDelay) : _delay;
  // The empty token keeps the caller's cancellation from cutting the wait short.
  co_await Engine::Delay(seconds, Engine::CancellationToken::None(), /*unscaled=*/true);
  co_return true;
}

void DelayBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_randomDelay", _randomDelay);
  archive.Field("_delay", _delay);
  archive.Field("_minDelay", _minDelay);
  archive.Field("_maxDelay", _maxDelay);
  if (!archive.IsReading()) return;
  // Written as a negated comparison so that NaN, for which every comparison is false, is rejected
  // too.
  if (!(_delay >= 0.0f) || !(_minDelay >= 0.0f) || !(_maxDelay >= 0.0f))
    archive.Fail("expected delays of 0 seconds or more");
  // The order matters only for a random delay: with the flag clear, a minimum of 3 and a maximum
  // of 2 are accepted.
  if (_randomDelay && _minDelay > _maxDelay) archive.Fail("expected \"_minDelay\" not above \"_maxDelay\"");
}

}  // namespace Implementations::Gameplay
