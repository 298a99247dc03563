#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Task.h"
#include "Units/Basics/UnitKey.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Units {

/// What the unit components need of the units factory: a unit of a template, placed.
class IUnitsFactory {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.IUnitsFactory, Game";
  using RegisteredBases = Engine::BasesOf<IUnitsFactory>;

  virtual ~IUnitsFactory() = default;
  /// Spawns the unit of `key` at the world pose (metres), under `parent` (none when
  /// null). Completes with the unit, or an empty handle when there is none.
  virtual Engine::Task<Engine::ComponentHandle<Unit>> Spawn(const UnitKey& key, glm::vec3 position, glm::quat rotation,
                                                            Engine::GameObject* parent) = 0;
};

}  // namespace Implementations::Units
