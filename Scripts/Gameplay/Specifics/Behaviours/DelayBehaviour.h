#pragma once

#include <string_view>

#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Gameplay {

/// Waits `_delay` seconds, or a duration drawn at each execution from `_minDelay` to
/// `_maxDelay` (both included) when `_randomDelay` is set, in unscaled time: pauses and
/// speed-ups do not change it. The wait runs to its end even when the level ends.
class DelayBehaviour : public Engine::Registered<DelayBehaviour, IGameplayBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.DelayBehaviour, Game";

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;
  /// Reads or writes the four fields; a read fails on a negative delay or a minimum above the maximum.
  void Serialize(Engine::JsonArchive& archive) override;

  // Authoring and tests.
  void SetDelay(float seconds) {
    _randomDelay = false;
    _delay = seconds;
  }
  void SetRandomDelay(float minSeconds, float maxSeconds) {
    _randomDelay = true;
    _minDelay = minSeconds;
    _maxDelay = maxSeconds;
  }

 private:
  bool _randomDelay = false;
  float _delay = 0.0f;
  float _minDelay = 0.0f;
  float _maxDelay = 0.0f;
};

}  // namespace Implementations::Gameplay
