#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Vocabulary/Attributes/GameplayPositions.h"

namespace Engine {
class SplinePathComponent;
}

namespace Implementations::Units {

class Unit;

/// Gives every unit the level spawns a position on a path: two frames after the spawn, the
/// path point closest in x to the unit's x plus a random offset in "_randomRange" (min, max),
/// at the height of the unit's `TransformAttribute` (under `ParametersTag`), goes into the
/// unit's `TAttribute` under `VariablesTag`. A unit without that attribute is left alone, and
/// so is one that left play (destroyed or inactive) during the wait; disabling the component
/// drops the pending writes. The level's spawner hands its spawned units to
/// `HandleUnitSpawned`.
///
/// Content: "_path" (a `SplinePathComponent`), "_randomRange" ([min, max] metres).
template <class TAttribute>
class SpawnablePathPositionAttributeController : public Engine::Component {
 public:
  /// Starts the two-frame wait for `unit`, then writes its position.
  void HandleUnitSpawned(Unit& unit);

  void SetPath(Engine::SplinePathComponent* path);
  void SetRandomRange(glm::vec2 range) { _randomRange = range; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> WritePosition(Engine::ComponentHandle<Unit> unit);

  Engine::ComponentHandle<Engine::SplinePathComponent> _path;
  glm::vec2 _randomRange{0.0f};  // metres of x offset, min and max
};

/// Sets each spawned enemy's `MoveTargetPositionAttribute`: where it walks to.
class MoveTargetPositionController
    : public SpawnablePathPositionAttributeController<Combat::MoveTargetPositionAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.MoveTargetPositionController, Game";
  using RegisteredBases = Engine::BasesOf<MoveTargetPositionController, Engine::Component>;
};

/// Sets each spawned dashing enemy's `DashZonePositionAttribute`: the line past which it may dash.
class DashZoneController : public SpawnablePathPositionAttributeController<Combat::DashZonePositionAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.DashZoneController, Game";
  using RegisteredBases = Engine::BasesOf<DashZoneController, Engine::Component>;
};

extern template class SpawnablePathPositionAttributeController<Combat::MoveTargetPositionAttribute>;
extern template class SpawnablePathPositionAttributeController<Combat::DashZonePositionAttribute>;

}  // namespace Implementations::Units
