/*
 * Passes a unit's target selection on to the device it holds. Both event methods run the base
 * handling, filter for the selection marker, look up the device and then add or remove the same
 * marker there. No state is kept between calls, so the device is the one held at the time of each
 * event.
 */
#include "Combat/Specifics/Weapons/TargetSelectedAttributeHandler.h"

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Core/Log.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Gameplay::EffectsTag;

namespace {
// The null tests come first because the later operands dereference the tag and the attribute.
bool IsSelection(const std::shared_ptr<Fundamentals::ITag>& tag,
                 const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  return tag && tag->Id() == Fundamentals::TagOf<EffectsTag>() && attribute &&
         Fundamentals::IsInstance<TargetSelectedAttribute>(*attribute);
}
}  // namespace

// A missing unit, a missing device attribute and an attribute whose handle yields null all end in
// the same log entry and a null result.
Fundamentals::IAttributable* TargetSelectedAttributeHandler::HeldDevice() const {
  const Fundamentals::IAttributable* unit = GetAttributable();
  const auto slot = unit ? unit->GetAttribute<Gameplay::VariablesTag, DeviceAttribute>() : nullptr;
  if (Device* device = slot ? slot->Value().Get() : nullptr) return device;
  Engine::Log::Error("Device does not exist!");
  return nullptr;
}

void TargetSelectedAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                           const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  // Filtering before the lookup matters: otherwise any unrelated attribute added to a unit without
  // a device would log an error.
  if (!IsSelection(tag, attribute)) return;
  if (Fundamentals::IAttributable* device = HeldDevice()) device->AddAttribute<EffectsTag, TargetSelectedAttribute>();
}

void TargetSelectedAttributeHandler::HandleAttributeRemoving(
    const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeRemoving(tag, attribute);
  if (!IsSelection(tag, attribute)) return;
  if (Fundamentals::IAttributable* device = HeldDevice())
    device->RemoveAttribute<EffectsTag, TargetSelectedAttribute>();
}

}  // namespace Implementations::Combat
