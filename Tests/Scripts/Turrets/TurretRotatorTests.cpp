/*
 * Checks frame by frame how a turret's head turns to its target: the speed limit, the final snap,
 * the fire gun's offset and the laser's pause when its target changes. RotatorWorld binds a
 * rotator to a turret and its head before activating them; a test then changes the shared aim
 * attribute, steps the world and measures the angle left between the head and a look rotation. The
 * expected numbers rest on 60 frames a second and a speed of 100 degrees a second, about 1.67
 * degrees a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "CompanionWorld.h"
#include "Engine/Time/Time.h"
#include "Turrets/Basics/TurretMath.h"
#include "Turrets/Specifics/Rotators/FireGunRotator.h"
#include "Turrets/Specifics/Rotators/LaserRotator.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

using namespace Implementations;
using namespace TurretTests;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

float AngleDegrees(glm::quat a, glm::quat b) {
  // The absolute value is needed because q and -q are the same rotation. The clamp keeps a dot
  // product rounded to just above 1 from making acos return NaN.
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

/// A turret at the origin whose head looks along +Z, and two targets.
template <class R>
struct RotatorWorld {
  TestSupport::SceneWorld world;
  Engine::GameObject& firstObject = world.Make("First");
  Dummy& first = firstObject.AddComponent<Dummy>();
  Engine::GameObject& secondObject = world.Make("Second");
  Dummy& second = secondObject.AddComponent<Dummy>();
  Engine::GameObject& turretObject = world.Make("Turret", nullptr, false);
  Engine::GameObject& head = world.Make("Head", &turretObject);
  Turrets::Turret& turret = turretObject.AddComponent<Turrets::Turret>();
  R& rotator = turretObject.AddComponent<R>();
  // The test and the turret share this attribute, so a value set through Aim is what the rotator
  // finds in the next frame.
  std::shared_ptr<Combat::CombatTargetAttribute> aim = std::make_shared<Combat::CombatTargetAttribute>();

  RotatorWorld() {
    turret.AddAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>(nullptr, aim);
    rotator.Set(&turret, &head.GetTransform(), 100.0f);
    turretObject.SetActive(true);
    world.Step();
  }
  void Aim(Dummy* target) { aim->SetValue(Engine::ComponentHandle<Engine::Component>(target)); }
  // Measured from the head's current position, which is where the rotator turns from.
  glm::quat Toward(glm::vec3 point) const { return Turrets::LookRotation(point - head.GetTransform().Position()); }
};

}  // namespace

TEST(TurretRotator, TurnsByAtMostItsSpeedAndSnapsWhenClose) {
  struct Case {
    float offDegrees;
    float expectedLeft;  // degrees between head and target after one frame
  };
  // From 90 degrees one frame leaves 88.33. One degree is less than a frame's 1.67, so the head
  // snaps to the target; the last case is an almost aligned head.
  const std::vector<Case> cases = {{90.0f, 90.0f - 100.0f * kFrame}, {1.0f, 0.0f}, {0.00001f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offDegrees);
    RotatorWorld<Turrets::TurretRotator> w;
    const float r = glm::radians(c.offDegrees);
    // A point 10 m away, turned by r from +Z toward +X, which puts the target exactly that many
    // degrees off the head's starting direction.
    w.firstObject.GetTransform().SetPosition({std::sin(r) * 10.0f, 0.0f, std::cos(r) * 10.0f});
    w.Aim(&w.first);
    w.world.Step();
    // The expected point has y = 0, so the rotator must aim at the target's position: its centre,
    // 1 m up at 10 m, would be about 5.7 degrees off.
    EXPECT_NEAR(
        AngleDegrees(w.head.GetTransform().Rotation(), w.Toward({std::sin(r) * 10.0f, 0.0f, std::cos(r) * 10.0f})),
        c.expectedLeft, 0.01f);
  }
  RotatorWorld<Turrets::TurretRotator> w;
  const glm::quat before = w.head.GetTransform().Rotation();
  w.world.Step(5);
  EXPECT_EQ(AngleDegrees(w.head.GetTransform().Rotation(), before), 0.0f) << "no target, no turn";
  w.firstObject.GetTransform().SetPosition({0.0f, 5.0f, 5.0f});
  w.Aim(&w.first);
  w.world.Step(60);
  // The target lies 45 degrees up, where the forward y is 0.707. Sixty frames allow 100 degrees,
  // enough to get there.
  EXPECT_GT((w.head.GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f)).y, 0.7f) << "the head pitches up";
}

TEST(TurretRotator, TheFireGunAimsAlongWorldXByItsOffset) {
  RotatorWorld<Turrets::FireGunRotator> w;
  auto offset = std::make_shared<Equipments::OffsetAttribute>();
  offset->SetValue(2.0f);
  w.turret.AddAttribute<Gameplay::VariablesTag, Equipments::OffsetAttribute>(nullptr, offset);
  // Turns the turret so that an offset along its own X axis would miss: the expected point is 5 +
  // 2 = 7 on world X.
  w.turretObject.GetTransform().SetRotation(glm::angleAxis(glm::radians(40.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
  w.firstObject.GetTransform().SetPosition({5.0f, 0.0f, 10.0f});
  w.Aim(&w.first);
  w.world.Step(120);
  EXPECT_LT(AngleDegrees(w.head.GetTransform().Rotation(), w.Toward({7.0f, 0.0f, 10.0f})), 0.01f);
}

TEST(TurretRotator, TheLaserHoldsAfterEachChangeButTheFirst) {
  RotatorWorld<Turrets::LaserRotator> w;
  auto duration = std::make_shared<Combat::AnimationDurationAttribute>();
  duration->SetMaxValue(0.5f);
  duration->SetValue(0.5f);
  w.turret.AddAttribute<Equipments::CharacteristicsTag, Combat::AnimationDurationAttribute>(nullptr, duration);
  // Directly behind the head, so the first turn is a full 180 degrees, and the 200 frames below
  // allow 333.
  w.firstObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  w.secondObject.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  w.Aim(&w.first);
  w.world.Step();
  EXPECT_GT(AngleDegrees(w.head.GetTransform().Rotation(), glm::quat(1, 0, 0, 0)), 1.0f)
      << "the first target turns at once";
  w.world.Step(200);
  w.Aim(&w.second);
  // Taken before any step with the new target, so it is the pose the laser has to keep.
  const glm::quat held = w.head.GetTransform().Rotation();
  const double start = Engine::Time::TimeSinceStart();
  // Ten frames are about 0.17 s, so the third target arrives well inside the 0.5 s hold.
  w.world.Step(10);
  Engine::GameObject& third = w.world.Make("Third");
  Dummy& thirdTarget = third.AddComponent<Dummy>();
  third.GetTransform().SetPosition({-10.0f, 0.0f, 0.0f});
  w.Aim(&thirdTarget);  // during the hold: no second hold
  // Time runs from the first change, not from the third target. The small margin keeps rounding in
  // the summed frame times from adding a pass after the hold has ended.
  while (Engine::Time::TimeSinceStart() - start < 0.5 - 1e-6) {
    EXPECT_EQ(AngleDegrees(w.head.GetTransform().Rotation(), held), 0.0f);
    w.world.Step();
  }
  w.world.Step(200);
  EXPECT_LT(AngleDegrees(w.head.GetTransform().Rotation(), w.Toward({-10.0f, 0.0f, 0.0f})), 0.01f);
}
