#pragma once

#include <memory>

#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Core/Log.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat::Detail {

/// Turns each `TMarker` added under the unit's `EffectsTag` into one call of
/// `Action` on the device its `TDeviceAttribute` holds, then removes the marker,
/// so that the next request raises a new add event. The device attribute is
/// looked up at each request: a unit gets its data attributes after it wakes.
template <class TMarker, class TDeviceAttribute, void (Device::*Action)()>
class DeviceRequestRelay : public Fundamentals::AttributeHandler {
 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override {
    Fundamentals::AttributeHandler::HandleAttributeAdding(tag, attribute);
    if (!tag || tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>()) return;
    if (!attribute || !Fundamentals::IsInstance<TMarker>(*attribute)) return;
    Fundamentals::IAttributable* unit = GetAttributable();
    if (unit == nullptr) return;
    const auto deviceAttribute = unit->GetAttribute<Gameplay::VariablesTag, TDeviceAttribute>();
    if (Device* device = deviceAttribute ? deviceAttribute->Value().Get() : nullptr)
      (device->*Action)();
    else
      Engine::Log::Error("Device does not exist!");
    unit->RemoveAttribute<Gameplay::EffectsTag, TMarker>();
  }
};

}  // namespace Implementations::Combat::Detail
