#pragma once

#include <string_view>

#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Combat {

/// The concrete base of every weapon and tool: it binds to its owner and shows
/// itself while held. `Use`, `Refresh` and `AlternativeUse` do nothing here; the
/// weapon kinds give them their behaviour.
class UsableDevice : public Device {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.UsableDevice, Game";
  using RegisteredBases = Engine::BasesOf<UsableDevice, Device>;

  Fundamentals::IAttributable* Owner() const override;
  void Use() override {}
  void Refresh() override {}
  void AlternativeUse() override {}
  /// Stores the owner (a scene component, held by its handle) and activates the device's object.
  void Activate(Fundamentals::IAttributable& ownerAttributable) override;
  /// Clears the owner and deactivates the device's object; with "_keepOnDeactivate" set, nothing.
  void Deactivate() override;

  bool KeepsOnDeactivate() const { return _keepOnDeactivate; }
  void SetKeepOnDeactivate(bool keep) { _keepOnDeactivate = keep; }

  /// Reads or writes "_attributes" and "_keepOnDeactivate".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  bool _keepOnDeactivate = false;
  Engine::ComponentHandle<Engine::Component> _ownerAttributable;
};

}  // namespace Implementations::Combat
