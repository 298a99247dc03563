#pragma once

#include <memory>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

/// A device slot of the unit: binds the device held by the unit's `VariablesTag`
/// T to the unit. While enabled it follows the attribute: the device it held is
/// deactivated before the new one is activated with the unit as owner. When
/// disabled it deactivates its device and holds none. The attribute may arrive
/// after the handler is enabled (a spawned unit gets its data attributes then):
/// it is bound when it is added. A destroyed device counts as none.
template <class T>
class DeviceAttributeHandlerOf : public Fundamentals::AttributeHandler {
 public:
  /// The device bound now, or an empty handle.
  const Engine::ComponentHandle<Device>& ActiveDevice() const { return _activeDevice; }

  void OnEnable() override {
    Fundamentals::AttributeHandler::OnEnable();
    Watch(Lookup());
  }

  void OnDisable() override {
    Fundamentals::AttributeHandler::OnDisable();
    Unwatch();
    if (Device* device = _activeDevice.Get()) device->Deactivate();
    _activeDevice = {};
  }

 protected:
  using Fundamentals::AttributeHandler::HandleAttributeAdding;

  /// Binds `device` (null for none): nothing when it is the device bound already;
  /// else the bound one is deactivated, then `device` is activated with the unit.
  virtual void HandleAttributeAdding(Device* device) {
    if (device == _activeDevice.Get()) return;
    if (Device* previous = _activeDevice.Get()) previous->Deactivate();
    _activeDevice = Engine::ComponentHandle<Device>(device);
    if (device == nullptr) return;
    if (Fundamentals::IAttributable* unit = GetAttributable()) device->Activate(*unit);
  }

  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override {
    Fundamentals::AttributeHandler::HandleAttributeAdding(tag, attribute);
    if (!IsSlotAttribute(tag, attribute)) return;
    if (const auto found = Lookup(); found != _deviceAttribute) Watch(found);
  }

  void HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                               const std::shared_ptr<Fundamentals::IAttribute>& attribute) override {
    Fundamentals::AttributeHandler::HandleAttributeRemoving(tag, attribute);
    if (IsSlotAttribute(tag, attribute) && attribute == _deviceAttribute) Watch(Lookup());
  }

 private:
  static bool IsSlotAttribute(const std::shared_ptr<Fundamentals::ITag>& tag,
                              const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
    return tag && tag->Id() == Fundamentals::TagOf<Gameplay::VariablesTag>() && attribute &&
           Fundamentals::IsInstance<T>(*attribute);
  }

  std::shared_ptr<T> Lookup() const {
    Fundamentals::IAttributable* unit = GetAttributable();
    return unit ? unit->template GetAttribute<Gameplay::VariablesTag, T>() : nullptr;
  }

  /// Follows `attribute` from now on and binds the device it holds (none without one).
  void Watch(std::shared_ptr<T> attribute) {
    Unwatch();
    _deviceAttribute = std::move(attribute);
    if (_deviceAttribute)
      _valueToken = _deviceAttribute->OnValueChanged.Subscribe(
          [this](const DeviceAttribute::DeviceHandle& device) { HandleAttributeAdding(device.Get()); }, Liveness());
    HandleAttributeAdding(_deviceAttribute ? _deviceAttribute->Value().Get() : nullptr);
  }

  void Unwatch() {
    if (_deviceAttribute) _deviceAttribute->OnValueChanged.Unsubscribe(_valueToken);
    _deviceAttribute = nullptr;
    _valueToken = {};
  }

  std::shared_ptr<T> _deviceAttribute;  // the unit's slot attribute followed while enabled
  Engine::ComponentHandle<Device> _activeDevice;
  Engine::SubscriptionToken _valueToken;
};

}  // namespace Implementations::Combat
