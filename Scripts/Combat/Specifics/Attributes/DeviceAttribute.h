#pragma once

#include <string_view>

#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Combat {

/// The device a unit uses now (on a projectile: the device that fired it), under
/// `VariablesTag`. The device is held as a handle to its component, so a destroyed
/// device reads as none. Implements `IAttribute`
/// directly; a set raises events only for a different device. A `DeviceAttribute`
/// equals its main and second kinds, they do not equal it. No saved member.
class DeviceAttribute
    : public Fundamentals::Cloneable<DeviceAttribute, Fundamentals::IAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DeviceAttribute, Game";

  using DeviceHandle = Engine::ComponentHandle<Device>;

  /// Raised with the new device (an empty handle for none) after `OnChanged`.
  Engine::Event<const DeviceHandle&> OnValueChanged;

  /// The device held, or an empty handle; a destroyed device reads as none through `Get()`.
  const DeviceHandle& Value() const { return _value; }

  /// Stores the device and raises `OnChanged`, then `OnValueChanged`, unless it is
  /// the device already held; a destroyed device counts as none on both sides.
  void SetValue(DeviceHandle device);
  /// `SetValue` with the device of another `DeviceAttribute` (or a derived kind).
  void SetInstance(const Fundamentals::IAttribute* attribute) override;

 private:
  DeviceHandle _value;
};

}  // namespace Implementations::Combat
