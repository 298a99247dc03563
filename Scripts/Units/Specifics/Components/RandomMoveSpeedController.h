#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Status/Specifics/StatusesController.h"

namespace Implementations::Units {

/// Gives its unit a random movement speed each time it is enabled: one frame
/// later (once the definition's attributes are in place) it draws a speed between
/// the `MovementSpeedAttribute`'s minimum and the unit's authored speed, and applies
/// it as a constant `Increment` status with the id `_id`, which a later enable replaces.
class RandomMoveSpeedController : public Engine::Registered<RandomMoveSpeedController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.RandomMoveSpeedController, Game";

  void OnEnable() override;

  /// Sets the authored fields: the unit (an attribute container), the status id and the statuses controller.
  void Set(Engine::Component* attributable, std::string id, Status::StatusesController* statusesController) {
    _attributable = Engine::ComponentHandle<Engine::Component>(attributable);
    _id = std::move(id);
    _statusesController = Engine::ComponentHandle<Status::StatusesController>(statusesController);
  }

  /// Reads or writes "_attributable", "_id" and "_statusesController".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> ApplyRandomSpeed(Engine::CancellationToken token);

  Engine::ComponentHandle<Engine::Component> _attributable;
  std::string _id;
  Engine::ComponentHandle<Status::StatusesController> _statusesController;
};

}  // namespace Implementations::Units
