/*
 * Checks that the rotator turns a weapon towards its owner's target at a fixed speed and stops
 * once it points there. The target reaches it indirectly: the device is activated with an owner,
 * the owner carries a target attribute, and the test fills that attribute only after checking that
 * an empty one causes no turning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Gameplay/Specifics/Player/DeviceRotator.h"
#include "Support/RecordingDevice.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;

namespace {

// Adds nothing; it only gives the test a component type of its own to hold the owner's attributes.
class OwnerContainer : public Fundamentals::AttributableComponent {};

// Returns degrees. Rounding can push the dot product of two unit vectors just past 1, where acos
// gives NaN, hence the clamp. Neither vector may be zero.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

TEST(DeviceRotator, TurnsTheWeaponTowardsItsOwnersTargetAtItsRotationSpeed) {
  TestSupport::SceneWorld world;
  auto& owner = world.Make("Owner").AddComponent<OwnerContainer>();
  auto slot = std::make_shared<Combat::CombatTargetAttribute>();
  owner.AddAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>(nullptr, slot);
  Engine::GameObject& enemy = world.Make("Enemy");
  enemy.GetTransform().SetPosition({10.0f, 1.0f, 0.0f});  // 90 degrees to the right, at the weapon's height
  auto& target = enemy.AddComponent<Combat::CombatTarget>();
  target.SetTransform(&enemy.GetTransform());
  Engine::GameObject& gun = world.Make("Gun");
  gun.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
  auto& device = gun.AddComponent<TestSupport::RecordingDevice>();
  device.Activate(owner);
  auto& rotator = gun.AddComponent<Gameplay::DeviceRotator>();
  rotator.SetDevice(&device);
  rotator.SetRotationSpeed(60.0f);  // one degree a frame

  world.Step(2);  // the owner's target slot is taken one frame after waking; nothing to aim at yet
  EXPECT_NEAR(AngleBetween(gun.GetTransform().Forward(), {0, 0, 1}), 0.0f, 1e-3f);

  slot->SetValue(Engine::ComponentHandle<Engine::Component>(&target));
  // 30 frames at one degree each leave 60 of the 90 degrees to go.
  world.Step(30);
  EXPECT_NEAR(AngleBetween(gun.GetTransform().Forward(), {0, 0, 1}), 30.0f, 0.05f);
  // Ten frames more than the remaining 60 need, so overshooting or swinging back would show.
  world.Step(70);
  EXPECT_NEAR(AngleBetween(gun.GetTransform().Forward(), {1, 0, 0}), 0.0f, 0.05f);  // reached, and held
}

}  // namespace
