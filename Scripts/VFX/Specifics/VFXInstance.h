#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Components/SceneObject.h"

#include "Engine/Core/Registered.h"

namespace Implementations::VFX {

/// A pooled effect that stays active for `delay` seconds of game time and then
/// deactivates itself, which hands it back to its pool. The elapsed time must also
/// exceed the frame's delta time, so even a delay of 0 keeps it into the second frame
/// after the one it was enabled in; at time scale 0 it waits for time to run again.
///
/// Content: "delay" (seconds, default 3).
class VFXInstance : public Engine::Registered<VFXInstance, Fundamentals::SceneObject> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.VFX.VFXInstance, Game";

  float Delay() const { return _delay; }
  void SetDelay(float delaySeconds) { _delay = delaySeconds; }

  void OnEnable() override;
  void Update() override;
  /// Disabling it (by anyone, or with its parent) releases it.
  void OnDisable() override;
  /// Reads or writes "delay".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  float _delay = 3.0f;
  double _time = 0.0;  // game time of the last enabling
};

}  // namespace Implementations::VFX
