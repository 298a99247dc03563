/*
 * Ties a device to its holder and routes statuses and operations to the controllers that belong to
 * the device. `Activate` stores the owner and switches the object on; `Deactivate` undoes both
 * unless the device is set to stay. Each enable also links the attributes controller if needed and
 * schedules its initialisation for the next frame.
 */
#include "Combat/Specifics/Devices/UsableDevice.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Status/Specifics/AttributesController.h"
#include "Status/Specifics/StatusesController.h"

namespace Implementations::Combat {

Fundamentals::IAttributable* UsableDevice::Owner() const {
  return dynamic_cast<Fundamentals::IAttributable*>(_ownerAttributable.Get());
}

void UsableDevice::Activate(Fundamentals::IAttributable& ownerAttributable) {
  auto* owner = dynamic_cast<Engine::Component*>(&ownerAttributable);
  if (owner == nullptr)
    Engine::Log::Warning("{}: a device is held only by a scene component; the owner given is not one and is not kept",
                         GetGameObject().Name());
  // An owner that is not a component leaves this handle empty, yet the object is still activated.
  // The owner is stored first, so code that runs on activation can already read it.
  _ownerAttributable = Engine::ComponentHandle<Engine::Component>(owner);
  GetGameObject().SetActive(true);
}

void UsableDevice::Deactivate() {
  // Returns before anything is cleared, so a kept device stays active and `Owner` still gives its
  // last holder.
  if (_keepOnDeactivate) return;
  _ownerAttributable = {};
  GetGameObject().SetActive(false);
}

UsableDevice::~UsableDevice() { _lifetime.Cancel(); }

Status::AttributesController* UsableDevice::GetAttributesController() const {
  // An unset handle, a destroyed controller or a component of another type all fail this cast and
  // lead to the lookup on the device's own object, which may also find none.
  if (auto* controller = dynamic_cast<Status::AttributesController*>(_attributesController.Get())) return controller;
  return GetGameObject().GetComponent<Status::AttributesController>();
}

Status::StatusesController* UsableDevice::GetStatusesController() const {
  if (auto* controller = dynamic_cast<Status::StatusesController*>(_statusesController.Get())) return controller;
  return GetGameObject().GetComponent<Status::StatusesController>();
}

void UsableDevice::ApplyStatus(const std::string& statusId, const Fundamentals::IAttributable* attributesOrigin) {
  if (Status::StatusesController* controller = GetStatusesController())
    controller->ApplyStatus(statusId, attributesOrigin);
  else
    Engine::Log::Warning("{}: the device has no statuses controller, so the status \"{}\" is not applied",
                         GetGameObject().Name(), statusId);
}

void UsableDevice::ApplyOperationInfo(const Status::OperationInfo& operation) {
  if (Status::AttributesController* controller = GetAttributesController())
    controller->AddOperationInfo(operation);
  else
    Engine::Log::Warning("{}: the device has no attributes controller, so an operation is not applied",
                         GetGameObject().Name());
}

void UsableDevice::OnEnable() {
  Device::OnEnable();
  if (Status::AttributesController* controller = GetAttributesController()) {
    // A link that is already set is left alone; only an unlinked controller is pointed at this
    // device.
    if (controller->GetAttributable() == nullptr) controller->SetLink(this);
    InitializeStacksNextFrame().Forget();
  }
}

Engine::Task<> UsableDevice::InitializeStacksNextFrame() {
  try {
    // The token belongs to the device's lifetime, not to one enable, so disabling the device does
    // not cancel the wait.
    co_await Engine::NextFrame(Engine::FramePhase::Update, _lifetime.Token());
  } catch (const Engine::OperationCanceled&) {
    co_return;  // the device is gone
  }
  // Looked up again because the controller may have gone during the wait.
  if (Status::AttributesController* controller = GetAttributesController()) controller->Initialize();
}

void UsableDevice::Serialize(Engine::JsonArchive& archive) {
  Device::Serialize(archive);
  archive.Field("_keepOnDeactivate", _keepOnDeactivate);
  archive.Field("_statusesController", _statusesController);
  archive.Field("_attributesController", _attributesController);
}

}  // namespace Implementations::Combat
