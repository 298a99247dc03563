#include "Supports/Specifics/SupportDeviceBinder.h"

#include <memory>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Status/Specifics/AttributesController.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Supports {

namespace {

// The slot of exactly class T (a main or second slot is also a `DeviceAttribute`), added when missing.
template <class T>
std::shared_ptr<T> Slot(Fundamentals::IAttributable& unit) {
  const T exemplar;
  if (auto slot = unit.GetAttribute<Gameplay::VariablesTag, T>(nullptr, &exemplar)) return slot;
  auto slot = std::make_shared<T>();
  unit.AddAttribute<Gameplay::VariablesTag, T>(nullptr, slot);
  return slot;
}

// The device's own stacks, linked to it and started from its template values, so the statuses
// put on the weapon (the cheer among them) change its numbers.
void StartStacks(Combat::Device* device) {
  if (device == nullptr) return;
  if (auto* stacks = device->GetGameObject().GetComponent<Status::AttributesController>()) {
    stacks->SetLink(device);
    stacks->Initialize();
  }
}

}  // namespace

void SupportDeviceBinder::OnEnable() {
  auto* unit = dynamic_cast<Fundamentals::IAttributable*>(_unit.Get());
  if (unit == nullptr || !_mainDevice.IsValid()) {
    Engine::Log::Error("{}: the support device binder needs \"_unit\" and \"_mainDevice\"; the support stays unarmed",
                       GetGameObject().Name());
    return;
  }
  Slot<Combat::MainDeviceAttribute>(*unit)->SetValue(_mainDevice);
  if (_secondDevice.IsValid()) Slot<Combat::SecondDeviceAttribute>(*unit)->SetValue(_secondDevice);
  const auto current = Slot<Combat::DeviceAttribute>(*unit);
  if (!current->Value().IsValid()) current->SetValue(_mainDevice);
  StartStacks(_mainDevice.Get());
  StartStacks(_secondDevice.Get());
}

void SupportDeviceBinder::SetDevices(Combat::Device* mainDevice, Combat::Device* secondDevice) {
  _mainDevice = Engine::ComponentHandle<Combat::Device>(mainDevice);
  _secondDevice = Engine::ComponentHandle<Combat::Device>(secondDevice);
}

void SupportDeviceBinder::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_unit", _unit);
  archive.Field("_mainDevice", _mainDevice);
  archive.Field("_secondDevice", _secondDevice);
}

}  // namespace Implementations::Supports
