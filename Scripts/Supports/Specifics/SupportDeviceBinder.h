#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Combat {
class Device;
}

namespace Implementations::Supports {

/// Arms a support with the devices built into its template. A stand-in until supports
/// are equipped from items: each time the support is enabled (spawned, or taken from its
/// pool again) its `MainDeviceAttribute` (`VariablesTag`) is set to "_mainDevice", its
/// `SecondDeviceAttribute` to "_secondDevice" when one is set, and its current
/// `DeviceAttribute` to the main device when it holds none yet, so the unit's device
/// handler hands the weapon its owner. A device slot the unit lacks is added. A device's own
/// attributes controller is linked to it and started from the template's values, so the
/// statuses put on the weapon change its numbers.
///
/// Content: "_unit" (the support's unit, any attribute container component), "_mainDevice"
/// (a `Device` on the template, usually a child object), "_secondDevice" (optional).
class SupportDeviceBinder : public Engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Supports.SupportDeviceBinder, Game";
  using RegisteredBases = Engine::BasesOf<SupportDeviceBinder, Engine::Component>;

  void OnEnable() override;

  void SetUnit(Engine::Component* unit) { _unit = Engine::ComponentHandle<Engine::Component>(unit); }
  void SetDevices(Combat::Device* mainDevice, Combat::Device* secondDevice);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Component> _unit;
  Engine::ComponentHandle<Combat::Device> _mainDevice;
  Engine::ComponentHandle<Combat::Device> _secondDevice;
};

}  // namespace Implementations::Supports
