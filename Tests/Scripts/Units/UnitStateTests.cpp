/*
 * Runs unit states inside a real state machine and checks the attributes they leave on the unit. A
 * test prepares targets, devices or speeds in a StateWorld, enters a state, steps the world and
 * then reads the state's stage together with the markers and move position. States talk to the
 * rest of the game through those attributes, so the tests play the other side by adding and
 * removing markers on the unit or its device. Many tests also leave a state halfway, or drop it
 * with its machine, to show that pending waits and subscriptions end there. A step is 1/60 s,
 * which turns durations into frame counts: 0.25 s is 15 frames.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Support/UnitStateWorld.h"
#include "Units/Specifics/States/AttackState.h"
#include "Units/Specifics/States/ChasingState.h"
#include "Units/Specifics/States/ContinuousMainAttackState.h"
#include "Units/Specifics/States/DashToTargetState.h"
#include "Units/Specifics/States/DelayState.h"
#include "Units/Specifics/States/ExplosionState.h"
#include "Units/Specifics/States/IdleState.h"
#include "Units/Specifics/States/MoveToTargetState.h"
#include "Units/Specifics/States/PatrollingState.h"
#include "Units/Specifics/States/RandomPatrolState.h"
#include "Units/Specifics/States/ShootingState.h"
#include "Units/Specifics/States/SpecificRotationAttackState.h"
#include "Units/Specifics/States/WaitingState.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"

namespace {

using namespace Implementations;
using namespace Implementations::AI;
using namespace Implementations::Combat;
using Gameplay::EffectsTag;
using TestSupport::StateMachineDriver;
using TestSupport::UnitStateWorld;

constexpr glm::vec3 kAway{5.0f, 5.0f, 5.0f};  // a move position that is not where the unit stands

// The driver sits on the same object as the unit, so stepping the world also updates the active
// state.
struct StateWorld : UnitStateWorld {
  StateMachineDriver& driver = object.AddComponent<StateMachineDriver>();

  // Passing the state that is already active counts as a new entry; the random patrol and
  // explosion tests rely on it.
  void Enter(const std::shared_ptr<IState>& state) { driver.machine.ChangeState(state); }
  // Changing to no state runs the exit of the active one without entering another.
  void Leave() { driver.machine.ChangeState(nullptr); }
};

TEST(UnitStates, MovingStatesWriteTheMovePositionAndCompleteWithinReach) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<IState>(StateWorld&)> make;
    StateStage stage;
    glm::vec3 movePosition;
  };
  // The last argument is the stop distance: a target 10 m away keeps the state running, one 0.5 m
  // away completes it.
  const auto moveTo = [](StateWorld& w) { return std::make_shared<MoveToTargetState>(w.unit, w.transform, 1.0f); };
  const auto chase = [](StateWorld& w) { return std::make_shared<ChasingState>(w.unit, w.transform, 1.0f); };
  const Case cases[] = {
      {"move target far",
       [&](StateWorld& w) {
         w.moveTarget->SetValue(glm::vec3(0, 0, 10));
         return moveTo(w);
       },
       StateStage::Running, {0, 0, 10}},
      {"move target within the stop distance",
       [&](StateWorld& w) {
         // Completion writes the unit's own position, here the origin, as the move position, so
         // the unit stops where it stands instead of walking the last 0.5 m.
         w.moveTarget->SetValue(glm::vec3(0, 0, 0.5f));
         return moveTo(w);
       },
       StateStage::Completed, {0, 0, 0}},
      {"no move target", moveTo, StateStage::Completed, {0, 0, 0}},
      {"combat target far",
       [&](StateWorld& w) {
         w.AimAt({0, 0, 10});
         return chase(w);
       },
       StateStage::Running, {0, 0, 10}},
      {"large target whose centre is beyond the stop distance",
       [&](StateWorld& w) {
         // The centre is 4 m away, but the target's size of 3.5 leaves 4 - 3.5 = 0.5 m, which is
         // under the stop distance of 1.
         w.AimAt({0, 0, 4}, 3.5f);
         return chase(w);
       },
       StateStage::Completed, {0, 0, 0}},
      {"no combat target", chase, StateStage::Completed, {0, 0, 0}},
      {"no patrol points",
       [](StateWorld& w) {
         return std::make_shared<PatrollingState>(w.unit, w.transform, std::vector<Engine::Transform*>{}, 1.0f, 1.0f);
       },
       StateStage::Completed, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateWorld w;
    // Starting away from the origin proves that an expected (0, 0, 0) was really written by the
    // state and was not just the starting value.
    w.movePosition->SetValue(kAway);
    w.Enter(c.make(w));
    w.world.Step(1);
    EXPECT_EQ(w.driver.machine.ActiveState()->Stage(), c.stage);
    EXPECT_EQ(w.movePosition->Value(), c.movePosition);
  }
}

TEST(UnitStates, MoveToTargetWritesOnlyChangesChasingWritesEveryFrameAndBothStopOnExit) {
  struct Case {
    const char* name;
    bool chase;
    int writes;
  };
  // Three frames with an unmoving target give one write when only changes are written, and three
  // when every frame writes.
  for (const Case& c : {Case{"move to target", false, 1}, Case{"chasing", true, 3}}) {
    SCOPED_TRACE(c.name);
    StateWorld w;
    w.moveTarget->SetValue(glm::vec3(0, 0, 10));
    // Both kinds of target are set, so the two states run in the same world and differ only in how
    // they write.
    w.AimAt({0, 0, 10});
    int writes = 0;
    w.movePosition->OnChanged.Subscribe([&](Fundamentals::IAttribute&) { ++writes; });
    if (c.chase) w.Enter(std::make_shared<ChasingState>(w.unit, w.transform, 1.0f));
    else w.Enter(std::make_shared<MoveToTargetState>(w.unit, w.transform, 1.0f));
    w.world.Step(3);
    EXPECT_EQ(writes, c.writes);
    // The unit is moved after its last update, so the value checked below can only come from the
    // exit. Without that write the unit would keep heading for z = 10.
    w.transform.SetPosition({0, 0, 2});
    w.Leave();
    EXPECT_EQ(w.movePosition->Value(), glm::vec3(0, 0, 2));
  }
}

TEST(UnitStates, PatrollingWaitsAtEachPointForItsRateThenWalksToTheNext) {
  StateWorld w;
  Engine::Transform& first = w.world.Make("First").GetTransform();
  Engine::Transform& second = w.world.Make("Second").GetTransform();
  // This point lies 0.2 m from the unit, so the patrol counts as arrived at once and the wait
  // starts without any walking.
  first.SetPosition({0, 0, 0.2f});
  second.SetPosition({0, 0, 10});
  auto state = std::make_shared<PatrollingState>(w.unit, w.transform, std::vector<Engine::Transform*>{&first, &second},
                                                 0.5f, 1.0f);
  w.Enter(state);
  // The wait of 0.5 s is 30 frames: at 28 the first point is still current, at 32 the patrol has
  // moved on.
  w.world.Step(28);
  EXPECT_EQ(state->TargetPointIndex(), 0u);
  EXPECT_EQ(state->Stage(), StateStage::Completed);
  w.world.Step(4);
  EXPECT_EQ(state->TargetPointIndex(), 1u);
  // Completed belongs to standing at a point; walking to the next one puts the stage back to
  // Running.
  EXPECT_EQ(state->Stage(), StateStage::Running);
  EXPECT_EQ(w.movePosition->Value(), glm::vec3(0, 0, 10));
}

TEST(UnitStates, RandomPatrolTargetsStayInTheBoxNeverFarBehindAndFarEnough) {
  struct Case {
    const char* name;
    glm::vec3 unitPosition;
    // The y of the bounds is the world's z, as the checks below compare them; height is not
    // bounded but kept from the unit.
    glm::vec2 minBounds;
    glm::vec2 maxBounds;
  };
  const Case cases[] = {
      {"inside a wide box", {0, 1, 0}, {-20, -20}, {20, 20}},
      {"at the box's front edge", {0, 0, -20}, {-20, -20}, {20, 20}},
      {"at the box's back edge", {5, 0, 20}, {-20, -20}, {20, 20}},
  };
  constexpr float kDistance = 6.0f;
  // A fixed seed makes the 200 draws of each case the same on every run, so a failure can be
  // repeated.
  Engine::Random::InitState(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateWorld w;
    w.transform.SetPosition(c.unitPosition);
    auto state = std::make_shared<RandomPatrolState>(w.unit, w.transform, c.minBounds, c.maxBounds, kDistance, 0.5f,
                                                     0.0f);
    for (int draw = 0; draw < 200; ++draw) {
      // Each entry draws a new target, so no world step is needed between draws.
      w.Enter(state);
      const glm::vec3 target = state->TargetPosition();
      EXPECT_GE(target.x, c.minBounds.x);
      EXPECT_LE(target.x, c.maxBounds.x);
      EXPECT_GE(target.z, c.minBounds.y);
      EXPECT_LE(target.z, c.maxBounds.y);
      EXPECT_EQ(target.y, c.unitPosition.y);
      // Behind means toward lower z. At the back edge, with the unit at z = 20, the box and this
      // limit together leave only z from 16 to 20. The small tolerance absorbs float rounding.
      EXPECT_GE(target.z - c.unitPosition.z, -4.0f - 1e-4f) << "a target more than 4 m behind";
      // The least distance is half the patrol distance, 6 * 0.5 = 3 m, measured from where the
      // unit stands at entry.
      EXPECT_GE(glm::distance(target, c.unitPosition), kDistance * 0.5f - 1e-4f);
    }
  }
}

TEST(UnitStates, RandomPatrolWaitsWalksArrivesAndGivesUpOnABoxTooSmall) {
  StateWorld w;
  auto state = std::make_shared<RandomPatrolState>(w.unit, w.transform, glm::vec2(-20, -20), glm::vec2(20, 20), 6.0f,
                                                   0.5f, 0.25f);
  w.Enter(state);
  // The wait is 0.25 s, or 15 frames: 10 are too few, 20 are enough.
  w.world.Step(10);
  EXPECT_TRUE(state->IsWaiting());
  w.world.Step(10);
  EXPECT_FALSE(state->IsWaiting());
  // One more frame lets the walking part run an update before the move position is read.
  w.world.Step(1);
  EXPECT_EQ(w.movePosition->Value(), state->TargetPosition());
  EXPECT_EQ(state->Stage(), StateStage::Running);
  // The target is random, so the test puts the unit on it instead of walking there.
  w.transform.SetPosition(state->TargetPosition());
  w.world.Step(1);
  EXPECT_EQ(state->Stage(), StateStage::Completed);
  // Arriving starts the next wait, so Completed and waiting hold together.
  EXPECT_TRUE(state->IsWaiting());

  // No point of a 0.2 m box is 3 m away: the draw ends anyway, inside the box, with one warning.
  Engine::LogCapture log;
  w.transform.SetPosition({0.1f, 0, 0.1f});
  auto cramped = std::make_shared<RandomPatrolState>(w.unit, w.transform, glm::vec2(0, 0), glm::vec2(0.2f, 0.2f),
                                                     6.0f, 0.5f, 0.25f);
  w.Enter(cramped);
  // The second entry fails to find a far point just as the first does, yet the count below stays
  // at one: the warning is given once, not per entry.
  w.Enter(cramped);
  EXPECT_LE(cramped->TargetPosition().x, 0.2f);
  EXPECT_LE(cramped->TargetPosition().z, 0.2f);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

TEST(UnitStates, WaitingHoldsItsMarkerForTheFullDurationOfEachEntryAndDropsItOnExit) {
  StateWorld w;
  auto state = std::make_shared<WaitingState>(w.unit, 0.25f);
  w.Enter(state);
  EXPECT_TRUE(w.Has<WaitingAttribute>());
  // 10 frames are inside the 15 of the wait and 20 are past it. The marker must be there for the
  // whole span, since other code can see the wait only through it.
  w.world.Step(10);
  EXPECT_TRUE(w.Has<WaitingAttribute>());
  w.world.Step(10);
  EXPECT_FALSE(w.Has<WaitingAttribute>());

  w.Enter(state);  // a second entry waits the whole duration again
  w.world.Step(10);
  EXPECT_TRUE(w.Has<WaitingAttribute>());
  w.Leave();  // left mid-wait
  EXPECT_FALSE(w.Has<WaitingAttribute>());
  // Leaving cuts the wait short without completing it, so the stage still reads Running.
  EXPECT_EQ(state->Stage(), StateStage::Running);
}

TEST(UnitStates, DelayCompletesAfterItsDurationAndItsWaitEndsWithTheVisitOrTheState) {
  StateWorld w;
  auto state = std::make_shared<DelayState>(0.25f);
  w.Enter(state);
  w.world.Step(10);
  EXPECT_EQ(state->Stage(), StateStage::Running);
  w.world.Step(10);
  EXPECT_EQ(state->Stage(), StateStage::Completed);

  w.Enter(state);
  w.world.Step(5);
  // Only 5 of the 15 frames have passed. The 30 that follow would be enough for the old wait to
  // fire if the exit had not ended it.
  w.Leave();
  w.world.Step(30);
  EXPECT_EQ(state->Stage(), StateStage::Running) << "a wait left behind completed the state";

  // Dropped with its graph mid-wait: the pending wait must not touch the freed state.
  w.Enter(std::make_shared<DelayState>(0.25f));
  w.world.Step(5);
  w.driver.machine.Reset();
  w.world.Step(30);
}

TEST(UnitStates, DashChargesThenRunsAtDashSpeedAndGivesTheSpeedBackOnExit) {
  StateWorld w;
  // Two dashes are available, so the count of 1 after entry shows that the charge, not the run,
  // spends one.
  w.dashesLeft->SetValue(2);
  int picks = 0;
  auto state = std::make_shared<DashToTargetState>(
      w.unit, w.transform,
      [&](Fundamentals::IAttributable&, Engine::Transform&) {
        ++picks;
        w.dashTarget->SetValue(glm::vec3(0, 0, 10));
      },
      1.0f, 0.25f);
  w.Enter(state);
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(w.dashesLeft->Value(), 1);
  EXPECT_TRUE(w.Has<DashChargingAttribute>());
  w.world.Step(10);
  EXPECT_TRUE(state->IsChanneling());
  // During the charge the unit keeps its normal speed of 3.5; the speed changes only when the
  // charge of 15 frames is over.
  EXPECT_FLOAT_EQ(w.movementSpeed->Value(), 3.5f);
  w.world.Step(10);
  EXPECT_FALSE(w.Has<DashChargingAttribute>());
  EXPECT_TRUE(w.Has<DashAttribute>());
  EXPECT_FLOAT_EQ(w.movementSpeed->Value(), 12.0f);
  w.world.Step(1);
  // The move position is checked a frame later, once the dash itself has updated.
  EXPECT_EQ(w.movePosition->Value(), glm::vec3(0, 0, 10));
  EXPECT_EQ(state->Stage(), StateStage::Running);

  // From 9.5 to the target at 10 is 0.5 m, inside the stop distance of 1, so the dash ends here
  // and the unit's own position becomes the move position.
  w.transform.SetPosition({0, 0, 9.5f});
  w.world.Step(1);
  EXPECT_EQ(state->Stage(), StateStage::Completed);
  EXPECT_FALSE(w.Has<DashAttribute>());
  EXPECT_EQ(w.movePosition->Value(), glm::vec3(0, 0, 9.5f));
  w.Leave();
  // The speed is read after leaving, because giving it back is the work of the exit. A state that
  // skipped this would leave the unit at 12 for good.
  EXPECT_FLOAT_EQ(w.movementSpeed->Value(), 3.5f);
}

TEST(UnitStates, ADashLeftDuringItsChargeNeverStarts) {
  StateWorld w;
  w.dashTarget->SetValue(glm::vec3(0, 0, 10));
  // An empty picker is allowed: the dash then uses the target already held, set in the line above.
  auto state = std::make_shared<DashToTargetState>(w.unit, w.transform, DashTargetPicker{}, 1.0f, 0.25f);
  w.Enter(state);
  w.world.Step(5);
  w.Leave();
  EXPECT_FALSE(w.Has<DashChargingAttribute>());
  // 5 frames of the charge had passed, so 30 more would start the dash if the charge were still
  // counting.
  w.world.Step(30);
  EXPECT_FALSE(w.Has<DashAttribute>());
  EXPECT_FLOAT_EQ(w.movementSpeed->Value(), 3.5f);

  // Dropped with its graph during the charge.
  w.Enter(std::make_shared<DashToTargetState>(w.unit, w.transform, DashTargetPicker{}, 1.0f, 0.25f));
  w.world.Step(5);
  w.driver.machine.Reset();
  w.world.Step(30);
  EXPECT_FALSE(w.Has<DashAttribute>());
}

TEST(UnitStates, AttackAsksForOneUseAndCompletesAsTheAttackEnds) {
  // An armed unit asks its device for a use and watches the device's attack marker; an unarmed one
  // puts the attack marker on itself and watches that.
  struct Case {
    const char* name;
    bool target;
    bool armed;
    std::function<void(StateWorld&)> after;  // after the entry
    StateStage stage;
    bool use;      // the unit asked its device for a use
    bool refresh;  // and then for a refresh
    bool attack;   // the unit carries its own attack marker
  };
  const auto none = [](StateWorld&) {};
  const Case cases[] = {
      {"no combat target", false, true, none, StateStage::Completed, false, false, false},
      {"device attack running", true, true, [](StateWorld& w) { w.device.AddAttribute<EffectsTag, AttackEffectAttribute>(); },
       StateStage::Running, true, false, false},
      {"device attack over",
       true, true,
       [](StateWorld& w) {
         w.device.AddAttribute<EffectsTag, AttackEffectAttribute>();
         // Adding and then removing the marker plays a whole device attack. The removal is what
         // completes the state and makes it ask for a refresh.
         w.device.RemoveAttribute<EffectsTag, AttackEffectAttribute>();
       },
       StateStage::Completed, true, true, false},
      {"own attack running", true, false, none, StateStage::Running, false, false, true},
      {"own attack over", true, false,
       [](StateWorld& w) { w.unit.RemoveAttribute<EffectsTag, AttackEffectAttribute>(); }, StateStage::Completed,
       false, false, false},
      {"stop requested", true, false, [](StateWorld& w) { w.unit.AddAttribute<EffectsTag, StopAttackAttribute>(); },
       StateStage::Completed, false, false, false},
      {"target lost", true, false, [](StateWorld& w) { w.ClearTarget(); }, StateStage::Completed, false, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateWorld w;
    if (c.target) w.AimAt({0, 0, 1});
    if (c.armed) w.Arm();
    // Target and device are set before the entry, because the entry decides between the two kinds
    // of attack and completes at once without a target.
    auto state = std::make_shared<AttackState>(w.unit, w.transform, false);
    w.Enter(state);
    c.after(w);
    // One frame is given so that an end noticed in the update, not only one noticed through an
    // event, is seen.
    w.world.Step(1);
    EXPECT_EQ(state->Stage(), c.stage);
    EXPECT_EQ(w.Has<UseEffectAttribute>(), c.use);
    EXPECT_EQ(w.Has<RefreshEffectAttribute>(), c.refresh);
    EXPECT_EQ(w.Has<AttackEffectAttribute>(), c.attack);
  }
}

TEST(UnitStates, AttackStopsWatchingTheDeviceWhenLeft) {
  StateWorld w;
  w.AimAt({0, 0, 1});
  w.Arm();
  auto state = std::make_shared<AttackState>(w.unit, w.transform, false);
  w.Enter(state);
  w.Leave();
  // The device plays a whole attack after the exit. Had the state still been watching, it would
  // have asked for a refresh and completed.
  w.device.AddAttribute<EffectsTag, AttackEffectAttribute>();
  w.device.RemoveAttribute<EffectsTag, AttackEffectAttribute>();
  EXPECT_FALSE(w.Has<RefreshEffectAttribute>());
  EXPECT_EQ(state->Stage(), StateStage::Running);
}

TEST(UnitStates, ContinuousAttackMakesItsDeviceTheCurrentOne) {
  StateWorld w;
  w.AimAt({0, 0, 1});
  // Only the main device is set and Arm is not called, so the current device checked below was put
  // there by the state.
  w.mainDevice->SetValue(DeviceAttribute::DeviceHandle(&w.device));
  w.Enter(std::make_shared<ContinuousMainAttackState>(w.unit, w.transform, false));
  EXPECT_EQ(w.deviceAttribute->Value().Get(), &w.device);
  EXPECT_TRUE(w.Has<UseEffectAttribute>());
}

TEST(UnitStates, FixedRotationAttackTurnsAtTheRotationSpeedAndSettles) {
  StateWorld w;
  w.AimAt({0, 0, 1});
  // A half turn about the vertical axis is far enough that the turn is still under way at the
  // first check.
  const glm::quat target = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
  w.Enter(std::make_shared<SpecificRotationAttackState>(w.unit, w.transform, false, target));
  w.world.Step(60);  // 1 s at 90 degrees per second
  // A quaternion and its negative are the same rotation, so the sign is dropped. The limit of 1
  // keeps rounding from handing acos a value outside its range.
  const float dot = std::min(1.0f, std::abs(glm::dot(w.transform.Rotation(), target)));
  // Half of the 180 degrees is left after one second: the dot is about 0.707, acos gives 45
  // degrees, and doubling gives 90.
  EXPECT_NEAR(glm::degrees(2.0f * std::acos(dot)), 90.0f, 2.0f);
  // In total 130 frames at 1.5 degrees each would be 195 degrees, so the turn has reached 180 and
  // must hold there without overshooting.
  w.world.Step(70);
  EXPECT_NEAR(std::abs(glm::dot(w.transform.Rotation(), target)), 1.0f, 1e-5f);
}

TEST(UnitStates, ShootingWaitsItsStartDelayThenAsksForUsesUntilAReloadEnds) {
  StateWorld w;
  w.AimAt({0, 0, 10});
  w.Arm();
  auto state = std::make_shared<ShootingState>(w.unit, w.transform, 0.25f);
  w.Enter(state);
  // The start delay of 0.25 s is 15 frames, so no use is asked for at 10 and one is at 20.
  w.world.Step(10);
  EXPECT_FALSE(w.Has<UseEffectAttribute>());
  w.world.Step(10);
  EXPECT_TRUE(w.Has<UseEffectAttribute>());
  // Taking the request away plays the part of whoever consumes it; the state must then ask again
  // on the next frame.
  w.unit.RemoveAttribute<EffectsTag, UseEffectAttribute>();
  w.world.Step(1);
  EXPECT_TRUE(w.Has<UseEffectAttribute>()) << "asked again every frame";

  w.device.AddAttribute<EffectsTag, ReloadRequiredAttribute>();
  // No step comes before this check: the state answers the device's marker from the add event
  // itself.
  EXPECT_TRUE(w.Has<RefreshEffectAttribute>());
  w.device.AddAttribute<EffectsTag, ReloadEffectAttribute>();
  // Completion waits for the end of the reload, so the marker has to be both added and removed.
  w.device.RemoveAttribute<EffectsTag, ReloadEffectAttribute>();
  EXPECT_EQ(state->Stage(), StateStage::Completed);
}

TEST(UnitStates, ShootingCompletesAtOnceWithoutTargetOrDeviceOrWhenAReloadIsDue) {
  struct Case {
    const char* name;
    bool target;
    bool armed;
    bool reloadDue;
    bool refresh;
  };
  for (const Case& c : {Case{"no target", false, true, false, false}, Case{"no device", true, false, false, false},
                        Case{"reload due", true, true, true, true}}) {
    SCOPED_TRACE(c.name);
    StateWorld w;
    if (c.target) w.AimAt({0, 0, 10});
    if (c.armed) w.Arm();
    if (c.reloadDue) w.device.AddAttribute<EffectsTag, ReloadRequiredAttribute>();
    // With no start delay, a state that failed to stop at entry would ask for a use within the two
    // frames below.
    auto state = std::make_shared<ShootingState>(w.unit, w.transform, 0.0f);
    w.Enter(state);
    EXPECT_EQ(state->Stage(), StateStage::Completed);
    // A reload that is already due raises no add event after entry, so the state has to look for
    // it on entering and ask for the refresh then.
    EXPECT_EQ(w.Has<RefreshEffectAttribute>(), c.refresh);
    w.world.Step(2);
    EXPECT_FALSE(w.Has<UseEffectAttribute>());
  }
}

TEST(UnitStates, ExplosionMarksWhereTheUnitStandsAtEachEntry) {
  StateWorld w;
  auto state = std::make_shared<ExplosionState>(w.unit, w.transform);
  w.transform.SetPosition({1, 0, 2});
  w.Enter(state);
  const auto explosion = w.unit.GetAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>();
  ASSERT_TRUE(explosion);
  EXPECT_EQ(explosion->Value(), glm::vec3(1, 0, 2));
  w.transform.SetPosition({3, 0, 0});
  w.Enter(state);
  // The second entry updates the attribute already held and adds no new one, so a holder of the
  // first pointer reads the new position.
  EXPECT_EQ((w.unit.GetAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>()), explosion);
  EXPECT_EQ(explosion->Value(), glm::vec3(3, 0, 0));
}

TEST(UnitStates, AStateBuiltOnAUnitWithoutItsAttributesIsRefused) {
  StateWorld w;
  // The container is empty. The refusal comes from the constructors, so a badly set up unit fails
  // when its states are built and not in the middle of play.
  Fundamentals::AttributableContainer bare;
  EXPECT_THROW(IdleState(bare, w.transform, {0, 0, 1}, true), std::invalid_argument);
  EXPECT_THROW(AttackState(bare, w.transform, false), std::invalid_argument);
  EXPECT_THROW(DashToTargetState(bare, w.transform, {}, 1.0f, 0.5f), std::invalid_argument);
}

}  // namespace
