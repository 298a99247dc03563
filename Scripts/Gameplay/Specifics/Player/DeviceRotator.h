#pragma once

#include <memory>
#include <string_view>

#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"

namespace Implementations::Gameplay {

/// Turns a held weapon towards its owner's combat target: one frame after waking it takes
/// the owner's `CombatTargetAttribute` (under `VariablesTag`); then, each frame while that
/// holds a target, it turns the weapon to look at the target's centre (world up) by at
/// most `_rotationSpeed` degrees a second of scaled time.
class DeviceRotator : public Engine::Registered<DeviceRotator, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.DeviceRotator, Game";

  void Awake() override;
  void Update() override;

  /// Reads or writes "_device" and "_rotationSpeed".
  void Serialize(Engine::JsonArchive& archive) override;

  // Authoring and tests.
  void SetDevice(Combat::Device* device) { _device = Engine::ComponentHandle<Combat::Device>(device); }
  void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }

 private:
  Engine::Task<> FindOwnersTargetNextFrame();

  Engine::ComponentHandle<Combat::Device> _device;
  float _rotationSpeed = 100.0f;
  std::shared_ptr<Combat::CombatTargetAttribute> _combatTargetAttribute;
};

}  // namespace Implementations::Gameplay
