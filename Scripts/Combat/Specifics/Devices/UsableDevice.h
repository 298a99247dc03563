#pragma once

#include <string>
#include <string_view>

#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Status {
class AttributesController;
class OperationInfo;
class StatusesController;
}  // namespace Implementations::Status

namespace Implementations::Combat {

/// The concrete base of every weapon and tool: it binds to its owner and shows
/// itself while held. `Use`, `Refresh` and `AlternativeUse` do nothing here; the
/// weapon kinds give them their behaviour. Statuses and operations put on the device
/// go to its own "_statusesController" and "_attributesController" (the ones on its
/// object when the template names none); one frame after each enable the device's
/// stacks take their bases from the values copied onto it in the spawn frame.
class UsableDevice : public Engine::Registered<UsableDevice, Device> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.UsableDevice, Game";

  Fundamentals::IAttributable* Owner() const override;
  void Use() override {}
  void Refresh() override {}
  void AlternativeUse() override {}
  /// Stores the owner (a scene component, held by its handle) and activates the device's object.
  void Activate(Fundamentals::IAttributable& ownerAttributable) override;
  /// Clears the owner and deactivates the device's object; with "_keepOnDeactivate" set, nothing.
  void Deactivate() override;

  /// Applies a status by id to the device, with `attributesOrigin` as the source of its values.
  void ApplyStatus(const std::string& statusId, const Fundamentals::IAttributable* attributesOrigin);
  /// Hands the operation to the device's stacks.
  void ApplyOperationInfo(const Status::OperationInfo& operation);
  /// The device's stacks, or null when it has none.
  Status::AttributesController* GetAttributesController() const;
  Status::StatusesController* GetStatusesController() const;

  ~UsableDevice() override;
  void OnEnable() override;

  bool KeepsOnDeactivate() const { return _keepOnDeactivate; }
  void SetKeepOnDeactivate(bool keep) { _keepOnDeactivate = keep; }

  /// Reads or writes "_attributes", "_keepOnDeactivate", "_statusesController" and "_attributesController".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> InitializeStacksNextFrame();

  bool _keepOnDeactivate = false;
  Engine::ComponentHandle<Engine::Component> _statusesController;
  Engine::ComponentHandle<Engine::Component> _attributesController;
  Engine::CancellationSource _lifetime;  // cancelled when the device is destroyed
  Engine::ComponentHandle<Engine::Component> _ownerAttributable;
};

}  // namespace Implementations::Combat
