/*
 * Tests the two movers that steer an agent from a move direction attribute, and the relay that
 * fills that attribute from the joystick axis. The tests write to the shared attribute, step the
 * world and compare the velocity and position with values worked out by hand. One mover turns the
 * unit before it steps forward, the other steps along the direction and keeps the facing.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Engine/Curves/KeyframeCurve.h"
#include "Support/MovementWorld.h"
#include "Units/Specifics/Movement/InputAxisAttributeHandler.h"
#include "Units/Specifics/Movement/MoveDirectionAttributeHandler.h"
#include "Units/Specifics/Movement/NavigationMoveDirectionHandler.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"

using namespace Implementations;
using Combat::MoveDirectionAttribute;
using TestSupport::MovementWorld;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A walker on the floor with a move direction and, when asked, a rotation speed.
struct DirectionWorld {
  // The world comes before the walker because the constructor makes the walker inside it. The
  // direction is shared with the unit, so a value written by a test is what the handlers read.
  MovementWorld s;
  MovementWorld::Walker walker;
  std::shared_ptr<MoveDirectionAttribute> direction = std::make_shared<MoveDirectionAttribute>();

  explicit DirectionWorld(float speed, float rotationSpeed = 0.0f) : walker(Make(s, speed)) {
    walker.unit.AddAttribute<Gameplay::VariablesTag>(nullptr, direction);
    auto rotation = std::make_shared<Combat::RotationSpeedAttribute>();
    rotation->SetMaxValue(1000.0f);
    rotation->SetValue(rotationSpeed);
    walker.unit.AddAttribute<Equipments::CharacteristicsTag>(nullptr, rotation);
  }

  static MovementWorld::Walker Make(MovementWorld& s, float speed) {
    s.BuildFloor();
    return s.MakeWalker("Player", {0, 0, 0}, speed);
  }

  // The linear curve from (0, 0) to (1, 1) makes the move velocity equal to the length of the
  // direction up to 1, which keeps the expected numbers simple. The handler is fully wired before
  // the object is activated, and one step runs before it is returned.
  template <class THandler>
  THandler& Add() {
    auto& handler = walker.object.AddComponent<THandler>();
    handler.SetAttributable(&walker.unit);
    handler.SetNavigationAgent(&walker.agent);
    handler.SetSmoothingCurve(Engine::KeyframeCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    walker.object.SetActive(true);
    s.Step();
    return handler;
  }
};

}  // namespace

TEST(MoveDirectionAttributeHandler, TurnsTowardsTheDirectionThenStepsForwardAtTheCurvedSpeed) {
  DirectionWorld w(2.0f, 1000.0f);  // turns at once
  auto& mover = w.Add<Units::MoveDirectionAttributeHandler>();
  w.direction->SetValue({0.5f, 0, 0});
  w.s.Step(60);
  EXPECT_FLOAT_EQ(mover.MoveVelocity(), 0.5f);
  EXPECT_GT(glm::dot(w.walker.object.GetTransform().Forward(), glm::vec3(1, 0, 0)), 0.99f) << "faces the direction";
  EXPECT_NEAR(w.walker.Position().x, 1.0f, 0.05f) << "0.5 of 2 m/s for one second";
  EXPECT_NEAR(w.walker.Position().z, 0.0f, 0.05f);
}

TEST(MoveDirectionAttributeHandler, WithoutADirectionTheVelocityFallsByHalfTheSpeedPerSecondToZero) {
  DirectionWorld w(2.0f, 1000.0f);
  auto& mover = w.Add<Units::MoveDirectionAttributeHandler>();
  w.direction->SetValue({0, 0, 1});
  w.s.Step();
  ASSERT_FLOAT_EQ(mover.MoveVelocity(), 1.0f);
  w.direction->SetValue(glm::vec3(0.0f));
  float expected = 1.0f;
  for (int frame = 0; frame < 70 && expected != 0.0f; ++frame) {
    // Each frame takes off 0.5 * 2 / 60, about 0.0167, so the fall from 1 lasts around 60 of the
    // 70 frames. The subtraction is not clamped: rounding may leave a value just off zero, and the
    // next frame brings it to exactly zero, which ends the loop.
    expected = expected > 0.0f ? expected - 0.5f * 2.0f * kFrame : 0.0f;
    w.s.Step();
    ASSERT_NEAR(mover.MoveVelocity(), expected, 1e-4f) << "frame " << frame;
  }
  EXPECT_EQ(mover.MoveVelocity(), 0.0f);
  const glm::vec3 restedAt = w.walker.Position();
  mover.Deactivate();
  w.direction->SetValue({1, 0, 0});
  w.s.Step(30);
  EXPECT_LT(glm::distance(w.walker.Position(), restedAt), 0.001f) << "an inactive mover does not steer";
}

TEST(NavigationMoveDirectionHandler, StepsAlongTheDirectionWithoutTurning) {
  DirectionWorld w(3.0f);
  auto& mover = w.Add<Units::NavigationMoveDirectionHandler>();
  const glm::vec3 facing = w.walker.object.GetTransform().Forward();
  w.direction->SetValue({-2, 0, -2});  // longer than 1: the curve holds its last key
  w.s.Step(60);
  EXPECT_FLOAT_EQ(mover.MoveVelocity(), 1.0f);
  // One second at full speed 3 along the diagonal is about -2.12 on both x and z.
  const glm::vec3 expected = glm::normalize(glm::vec3(-1, 0, -1)) * 3.0f;
  EXPECT_NEAR(w.walker.Position().x, expected.x, 0.05f);
  EXPECT_NEAR(w.walker.Position().z, expected.z, 0.05f);
  EXPECT_GT(glm::dot(w.walker.object.GetTransform().Forward(), facing), 0.999f);
}

TEST(InputAxisAttributeHandler, CopiesTheJoystickIntoTheMoveDirectionWhileActive) {
  DirectionWorld w(3.0f);
  auto axis = std::make_shared<Combat::InputAxisAttribute>();
  w.walker.unit.AddAttribute<Gameplay::VariablesTag>(nullptr, axis);
  auto& relay = w.walker.object.AddComponent<Units::InputAxisAttributeHandler>();
  relay.SetAttributable(&w.walker.unit);
  w.walker.object.SetActive(true);

  axis->SetValue({0.3f, 0, 0.4f});
  // No step runs between the write and this check, so the copy happens as the axis changes and not
  // in a frame update.
  EXPECT_EQ(w.direction->Value(), glm::vec3(0.3f, 0, 0.4f));
  relay.Deactivate();
  axis->SetValue({1, 0, 0});
  EXPECT_EQ(w.direction->Value(), glm::vec3(0.3f, 0, 0.4f)) << "a deactivated relay ignores the joystick";
  // The relay is activated again first, so that only the disabling can explain why the next axis
  // value is ignored.
  relay.Activate();
  relay.SetEnabled(false);
  axis->SetValue({0, 0, -1});
  EXPECT_EQ(w.direction->Value(), glm::vec3(0.3f, 0, 0.4f)) << "a disabled relay is not subscribed";
  relay.SetEnabled(true);
  axis->SetValue({0, 0, -1});
  EXPECT_EQ(w.direction->Value(), glm::vec3(0, 0, -1));
}
