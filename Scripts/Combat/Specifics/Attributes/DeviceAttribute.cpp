#include "Combat/Specifics/Attributes/DeviceAttribute.h"

namespace Implementations::Combat {

void DeviceAttribute::SetValue(DeviceHandle device) {
  if (!device.IsValid()) device = {};
  if (device.Get() == _value.Get()) {
    // The same device, or none on both sides (a destroyed device reads as none): nothing to announce.
    _value = device;
    return;
  }
  _value = device;
  OnChanged.Raise(*this);
  if (OnValueChanged.HasSubscribers()) {
    const DeviceHandle announced = _value;
    OnValueChanged.Raise(announced);
  }
}

void DeviceAttribute::SetInstance(const Fundamentals::IAttribute* attribute) {
  if (const auto* other = Fundamentals::AttributeCast<DeviceAttribute>(attribute)) SetValue(other->_value);
}

}  // namespace Implementations::Combat
