/*
 * Sets up a unit with its attributes, a target and a device, and lets a test steer them by aiming,
 * clearing the target and arming. The attributes are shared between the unit and the struct's
 * fields, so a value set through a field is the one the unit's readers see.
 */
#include "Support/UnitStateWorld.h"

#include "Vocabulary/Tags/EquipmentsTags.h"

namespace TestSupport {

using namespace Implementations;
using Equipments::CharacteristicsTag;
using Gameplay::VariablesTag;

// One metre above the object's position: an object at (0, 0, 50) has its centre at (0, 1, 50).
glm::vec3 TestCombatTarget::CenterPosition() const { return GetTransform().Position() + glm::vec3(0, 1, 0); }

namespace {

template <class TTag, class T>
std::shared_ptr<T> Give(Fundamentals::IAttributable& unit) {
  auto attribute = std::make_shared<T>();
  unit.AddAttribute<TTag, T>(nullptr, attribute);
  return attribute;
}

}  // namespace

UnitStateWorld::UnitStateWorld() {
  combatTarget = Give<VariablesTag, Combat::CombatTargetAttribute>(unit);
  movePosition = Give<VariablesTag, Combat::MovePositionAttribute>(unit);
  moveTarget = Give<VariablesTag, Combat::MoveTargetPositionAttribute>(unit);
  dashTarget = Give<VariablesTag, Combat::DashTargetPositionAttribute>(unit);
  dashZone = Give<VariablesTag, Combat::DashZonePositionAttribute>(unit);
  deviceAttribute = Give<VariablesTag, Combat::DeviceAttribute>(unit);
  mainDevice = Give<VariablesTag, Combat::MainDeviceAttribute>(unit);
  dashesLeft = Give<VariablesTag, Combat::DashesLeftAttribute>(unit);
  // Sets only the ceiling, so a test can grant up to 10 dashes.
  dashesLeft->SetMaxValue(10);
  rotationSpeed = Give<CharacteristicsTag, Combat::RotationSpeedAttribute>(unit);
  rotationSpeed->SetValue(90.0f);
  movementSpeed = Give<CharacteristicsTag, Combat::MovementSpeedAttribute>(unit);
  movementSpeed->SetValue(3.5f);
  dashSpeed = Give<CharacteristicsTag, Combat::DashSpeedAttribute>(unit);
  dashSpeed->SetValue(12.0f);
  // The attack distance belongs to the device, not to the unit.
  attackDistance = Give<CharacteristicsTag, Combat::AttackDistanceAttribute>(device);
  attackDistance->SetValue(2.0f);
  targetObject.GetTransform().SetPosition({0.0f, 0.0f, 50.0f});
}

void UnitStateWorld::AimAt(glm::vec3 position, float radius) {
  targetObject.GetTransform().SetPosition(position);
  target.radius = radius;
  // The handle refers to the one target object, so a later call moves that same target.
  combatTarget->SetValue(Engine::ComponentHandle<Engine::Component>(&target));
}

void UnitStateWorld::ClearTarget() { combatTarget->SetValue(Engine::ComponentHandle<Engine::Component>()); }

void UnitStateWorld::Arm() {
  deviceAttribute->SetValue(Combat::DeviceAttribute::DeviceHandle(&device));
}

}  // namespace TestSupport
