/*
 * Builds a small live scene in which the real PlayerUnitsController works against a factory that
 * the tests can watch and make fail. A test calls Create, the controller asks the factory for a
 * unit, and the factory's coroutine waits for the next frame before it returns a handle, so the
 * world must be stepped before a successful result can be read. Setup order matters: the player,
 * services and containers are supplied while the controller's object is inactive, and activation
 * comes last. Tests share state with the factory directly, through its request list and its
 * failure switch.
 */
#pragma once

// The player, the companion containers and a units factory that makes a `Turret`
// under the given parent one frame after each request.

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Basics/EventsManager.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Support/SceneBuilders.h"
#include "Turrets/Specifics/PlayerUnitsController.h"
#include "Turrets/Specifics/Turret.h"
#include "Units/Basics/UnitData.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/IUnitsFactory.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace TurretTests {

using namespace Implementations;

/// A combat target at its object's position, centre 1 m up, with a settable radius.
class Dummy : public Engine::Component, public Combat::ICombatTarget {
 public:
  Engine::Transform* Transform() const override { return &GetTransform(); }
  // The lift is a fixed (0, 1, 0) added to the position, so the object's rotation does not tilt
  // it: at (0, 0, 10) the centre is (0, 1, 10).
  glm::vec3 CenterPosition() const override { return GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f); }
  float Radius() const override { return radius; }
  float radius = 0.0f;
};

class TurretsFactory : public Units::IUnitsFactory {
 public:
  explicit TurretsFactory(TestSupport::SceneWorld& world) : _world(world) {}

  // Filled before the wait, and also for spawns that later fail, so its size counts attempts
  // rather than units made.
  std::vector<std::string> requests;
  // Read after the wait, not at the call: a test has to leave it set until it has stepped the
  // world.
  bool failing = false;

  Engine::Task<Engine::ComponentHandle<Units::Unit>> Spawn(const Units::UnitKey& key, glm::vec3 position,
                                                           glm::quat rotation, Engine::GameObject* parent) override {
    requests.push_back(key.Value);
    // The wait lets requests of one frame overlap: all of them are pending before the first unit
    // exists.
    co_await Engine::NextFrame(Engine::FramePhase::Initialization, {});
    if (failing) co_return Engine::ComponentHandle<Units::Unit>();
    Engine::GameObject& object = _world.Make(key.Value, parent);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    auto& unit = object.AddComponent<Turrets::Turret>();
    // The player link is added without a value; the tests later read the player's transform from
    // it on units the controller has finished.
    unit.AddAttribute<Gameplay::ParametersTag, Combat::PlayerTransformAttribute>();
    unit.AddAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>();
    co_return Engine::ComponentHandle<Units::Unit>(&unit);
  }

 private:
  TestSupport::SceneWorld& _world;
};

/// A definition with an id and, when given, a category attribute of class T.
template <class T = void>
std::shared_ptr<Units::UnitData> Definition(const std::string& id) {
  auto data = std::make_shared<Units::UnitData>();
  auto idAttribute = std::make_shared<Fundamentals::IdAttribute>();
  idAttribute->SetValue(id);
  data->AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(nullptr, idAttribute);
  // With the default T = void this branch is discarded at compile time and the definition carries
  // its id alone, which the controller places as a turret.
  if constexpr (!std::is_void_v<T>) data->AddAttribute<Fundamentals::StaticsTag, T>();
  return data;
}

/// The player at the origin, two containers per list, and the controller enabled.
struct CompanionWorld {
  // Must stay the first member: the factory and the scene objects below are made from it, and
  // reverse destruction makes it the last to go.
  TestSupport::SceneWorld world;
  Data::DataManager data;
  Events::EventsManager events;
  Units::UnitsManager unitsManager;
  TurretsFactory factory{world};
  Engine::GameObject& playerObject = world.Make("Player");
  Units::Unit& player = playerObject.AddComponent<Units::Unit>();
  Engine::GameObject& footballGirl = world.Make("Football Girl Container");
  std::vector<Engine::Transform*> supports = {&world.Make("Support 0").GetTransform(),
                                              &world.Make("Support 1").GetTransform()};
  std::vector<Engine::Transform*> turrets = {&world.Make("Turret 0").GetTransform(),
                                             &world.Make("Turret 1").GetTransform()};
  Engine::GameObject& skills = world.Make("Skills Container");
  // Made inactive, so the controller is not enabled before the constructor has given it its
  // services and containers.
  Engine::GameObject& controllerObject = world.Make("Player Units", nullptr, false);
  Turrets::PlayerUnitsController& controller = controllerObject.AddComponent<Turrets::PlayerUnitsController>();

  CompanionWorld() {
    auto link = std::make_shared<Combat::PlayerTransformAttribute>();
    link->SetValue(Engine::ComponentHandle<Engine::Transform>(&playerObject.GetTransform()));
    player.AddAttribute<Gameplay::ParametersTag, Combat::PlayerTransformAttribute>(nullptr, link);
    data.SetData<Units::Unit>("Player", &player);
    controller.Construct(factory, unitsManager, data, events);
    controller.SetContainers(&footballGirl.GetTransform(), supports, turrets, &skills.GetTransform());
    // Moves one container off the origin, so a unit left at (0, 0, 0) instead of at its container
    // shows up in a position check.
    turrets[1]->SetPosition({4.0f, 0.0f, 0.0f});
    controllerObject.SetActive(true);
    world.Step();
  }

  /// Starts a creation; the task completes one frame later.
  Engine::Task<Turrets::PlayerUnitsController::UnitHandle> Create(std::shared_ptr<Units::UnitData> data) {
    return controller.CreateUnit(std::move(data));
  }
};

}  // namespace TurretTests
