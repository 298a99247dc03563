#pragma once

#include <memory>
#include <string_view>

#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// On a unit: mirrors its `TargetSelectedAttribute` (under `EffectsTag`) onto the device of
/// its `DeviceAttribute`: added there when added to the unit, removed when removed. With
/// no device it logs "Device does not exist!". The unit keeps its own marker.
class TargetSelectedAttributeHandler
    : public Engine::Registered<TargetSelectedAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.TargetSelectedAttributeHandler, Game";

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;
  void HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                               const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  /// The unit's device, or null after logging that there is none.
  Fundamentals::IAttributable* HeldDevice() const;
};

}  // namespace Implementations::Combat
