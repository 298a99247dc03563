#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::UI {

class IOscillatable;

/// One clock for several moving marks, so they move in step: each frame every
/// oscillatable (initialised once, when the clock starts) gets the same value,
/// |`_amplitude` × sin(2π p / `_periodDuration`)| in the first
/// `_periodDuration` seconds of each cycle of game time and 0 in the
/// `_intervalDuration` after. Content: "_oscillatables" (component references
/// that implement the oscillatable interface), "_amplitude", "_intervalDuration",
/// "_periodDuration".
class AnimationOscillationSynchronizer
    : public Engine::Registered<AnimationOscillationSynchronizer, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AnimationOscillationSynchronizer, Game";

  void AddOscillatable(Engine::Component& component) { _oscillatables.emplace_back(&component); }
  /// The value the oscillatables got last.
  float Value() const { return _value; }

  void Start() override;
  void Update() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Pass();

  std::vector<Engine::ComponentHandle<Engine::Component>> _oscillatables;
  float _amplitude = 1.0f;
  float _intervalDuration = 1.0f;
  float _periodDuration = 2.0f;
  double _startTime = 0.0;
  float _value = 0.0f;
  bool _started = false;
};

}  // namespace Implementations::UI
