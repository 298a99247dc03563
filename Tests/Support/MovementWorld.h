#pragma once

// A navigation floor and walking units for the movement tests and benchmarks: each
// walker is a unit with a navigation agent, a move position and a movement speed.
// Header-only so that benchmarks can use it too.

#include <memory>
#include <string>

#include "Engine/Navigation/NavMeshAgent.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Support/NavigationBuilders.h"
#include "Support/NavigationScene.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace TestSupport {

struct MovementWorld : NavigationScene {
  /// Builds a square floor of ±`half` metres at height 0 as the mesh; agents made before join it now.
  bool BuildFloor(float half = 10.0f) {
    Engine::NavMeshSource source;
    AddFloorSource(source, half);
    return navigation.BuildMesh(source, {});
  }

  /// A unit at `position` with an agent, its move position at `position` and `speed` metres per
  /// second. The object stays inactive so that handlers can be added before they enable.
  struct Walker {
    Engine::GameObject& object;
    Implementations::Units::Unit& unit;
    Engine::NavMeshAgent& agent;
    std::shared_ptr<Implementations::Combat::MovePositionAttribute> movePosition;
    std::shared_ptr<Implementations::Combat::MovementSpeedAttribute> speed;
    Engine::NavigationSystem* navigation;  ///< the world's, for the movers added to the walker

    glm::vec3 Position() const { return object.GetTransform().Position(); }
  };

  Walker MakeWalker(const std::string& name, glm::vec3 position, float speed = 4.0f) {
    Engine::GameObject& object =
        scenes.CreateObject(Engine::ObjectDef{.name = name, .active = false, .localPosition = position});
    auto& unit = object.AddComponent<Implementations::Units::Unit>();
    auto& agent = object.AddComponent<Engine::NavMeshAgent>();
    auto movePosition = std::make_shared<Implementations::Combat::MovePositionAttribute>();
    movePosition->SetValue(position);
    auto movementSpeed = std::make_shared<Implementations::Combat::MovementSpeedAttribute>();
    movementSpeed->SetMaxValue(100.0f);
    movementSpeed->SetValue(speed);
    unit.AddAttribute<Implementations::Gameplay::VariablesTag>(nullptr, movePosition);
    unit.AddAttribute<Implementations::Equipments::CharacteristicsTag>(nullptr, movementSpeed);
    unit.AddAttribute<Implementations::Gameplay::ParametersTag, Implementations::Items::UniqueIdAttribute>();
    return {object, unit, agent, movePosition, movementSpeed, &navigation};
  }
};

}  // namespace TestSupport
