#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Events/Basics/EventsManager.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Turrets/Specifics/PlayerUnitsController.h"

namespace Implementations::Turrets {

/// On a buff tool: `UseBuffEffect` added under its `EffectsTag` waits one frame, then
/// applies each status of the tool's `StatusesTag` `ImposedStatusesAttribute`, in order, to
/// every unit of the player's units controller and to each of their usable main and second
/// weapons (through the weapon's statuses controller), the tool as origin. The tool then
/// cools down for its `AttackRateAttribute` (re-read every frame) plus its
/// `CheerBuffDurationAttribute` (read once) seconds of game time before its marker goes;
/// a request while cooling down changes nothing. Without a units controller nothing is
/// buffed, yet the tool still cools down.
///
/// Content: "_unitsControllerId", the id the units controller is published under.
class DeviceUseBuffEffectAttributeHandler
    : public Engine::Registered<DeviceUseBuffEffectAttributeHandler, Fundamentals::AttributeHandler>,
      public Engine::Injectable<DeviceUseBuffEffectAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.DeviceUseBuffEffectAttributeHandler, Game";

  /// The run's bus, when there is one, hears of every status a buff puts on (`StatusAppliedEvent`).
  void Construct(Data::DataManager& dataManager,
                 std::vector<std::shared_ptr<Events::EventsManager>> eventsManager = {});
  void SetUnitsControllerId(std::string id) { _unitsControllerId = std::move(id); }
  bool OnCooldown() const { return _onCooldown; }

  /// Reads or writes the handler's fields and "_unitsControllerId".
  void Serialize(Engine::JsonArchive& archive) override;

  virtual void OnUnitsControllerChangedHandler(PlayerUnitsController* controller);

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  Engine::Task<> Buff();

  std::string _unitsControllerId;
  Engine::ComponentHandle<PlayerUnitsController> _playerUnitsController;
  bool _onCooldown = false;
  std::shared_ptr<Events::EventsManager> _eventsManager;
};

}  // namespace Implementations::Turrets
