/*
 * Puts a player unit, a pistol and one enemy into a small scene and checks what the combat
 * controller asks for in each frame. The controller turns the body towards the target in the
 * unit's slot and answers by adding marker attributes to the unit: one to use the device, one to
 * refresh it. Nothing here consumes those markers, so the tests can count them. Death markers and
 * the won event reach it as well and decide whether a loss is fired on the bus.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Engine/Core/EulerAngles.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Specifics/Player/PlayerCombatController.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Support/RecordingDevice.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/OwnCombatTargetAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;
using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::ParametersTag;
using Gameplay::VariablesTag;

namespace {

// Gives the enemy an attribute container without any behaviour of its own.
class EnemyContainer : public Fundamentals::AttributableComponent {};

/// The player's unit at the origin facing +z with a pistol, and one enemy target.
struct PlayerWorld {
  // Wires everything while the player object is still inactive; activating it comes last, so the
  // controller starts with its unit, body and managers in place.
  PlayerWorld() {
    unit.AddAttribute<ParametersTag, Items::UniqueIdAttribute>();
    unit.AddAttribute<VariablesTag, CombatTargetAttribute>(nullptr, targetSlot);
    unit.AddAttribute<VariablesTag, DeviceAttribute>(nullptr, deviceSlot);
    // The maximum is set before the value, so the value is within range when it arrives. The same
    // order is used for the hold time.
    rotationSpeed->SetMaxValue(1000.0f);
    rotationSpeed->SetValue(10.0f);
    unit.AddAttribute<CharacteristicsTag, RotationSpeedAttribute>(nullptr, rotationSpeed);
    holdSeconds->SetMaxValue(10.0f);
    holdSeconds->SetValue(0.3f);
    unit.AddAttribute<CharacteristicsTag, AnimationDurationAttribute>(nullptr, holdSeconds);
    // Only the maximum is set here; a test that depends on the reach sets the value itself.
    reach->SetMaxValue(100.0f);
    device.AddAttribute<CharacteristicsTag, AttackDistanceAttribute>(nullptr, reach);
    deviceSlot->SetValue(DeviceAttribute::DeviceHandle(&device));

    target.SetAttributable(&enemy);
    target.SetTransform(&enemyObject.GetTransform());
    // Gives the enemy's attributes a handle to its own target, linking the container passed to
    // SelectTarget with the target that goes into the slot.
    enemy.AddAttribute<ParametersTag, OwnCombatTargetAttribute>(
        nullptr, std::make_shared<OwnCombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(&target)));

    controller.SetUnit(&unit);
    controller.SetBody(&playerObject.GetTransform());
    controller.SetEpsilonDotProduct(0.95f);
    // The struct owns the events and gameplay managers, so the shared pointers get deleters that
    // do nothing.
    controller.Construct(unitsManager, std::shared_ptr<Events::EventsManager>(&events, [](auto*) {}),
                         std::shared_ptr<Gameplay::GameplayManager>(&gameplay, [](auto*) {}));
    // Captures this, so a PlayerWorld must stay where it was built.
    events.SubscribeWithoutArgument<Events::GameLostEvent>([this] { ++losses; });
    playerObject.SetActive(true);
  }

  // Writes the slot directly instead of calling SelectTarget, so no selected marker is asked for
  // and no hold of the body begins.
  void Aim(glm::vec3 position, float radius) {
    enemyObject.GetTransform().SetPosition(position);
    target.SetRadius(radius);
    targetSlot->SetValue(Engine::ComponentHandle<Engine::Component>(&target));
  }
  // Markers of one type can pile up, so the number tells how often the controller asked, not just
  // whether it did.
  std::size_t Uses() const { return unit.GetAttributes<EffectsTag, UseEffectAttribute>().size(); }
  bool Selected() const { return unit.ContainAttribute<EffectsTag, TargetSelectedAttribute>(); }
  std::size_t Refreshes() const { return unit.GetAttributes<EffectsTag, RefreshEffectAttribute>().size(); }
  void ClearMarkers() {
    while (unit.ContainAttribute<EffectsTag, UseEffectAttribute>())
      unit.RemoveAttribute<EffectsTag, UseEffectAttribute>();
    while (unit.ContainAttribute<EffectsTag, RefreshEffectAttribute>())
      unit.RemoveAttribute<EffectsTag, RefreshEffectAttribute>();
  }
  // Degrees from +z towards +x, between -180 and 180: facing +z gives 0 and facing +x gives 90.
  float Heading() const {
    const glm::vec3 forward = playerObject.GetTransform().Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
  }

  // The managers are declared before the scene world, so they are still there when the world and
  // its components are destroyed.
  Events::EventsManager events;
  Gameplay::GameplayManager gameplay;
  Units::UnitsManager unitsManager;
  TestSupport::SceneWorld world;
  Engine::GameObject& playerObject = world.Make("Player", nullptr, false);
  Units::Unit& unit = playerObject.AddComponent<Units::Unit>();
  Gameplay::PlayerCombatController& controller = playerObject.AddComponent<Gameplay::PlayerCombatController>();
  TestSupport::RecordingDevice& device = world.Make("Pistol").AddComponent<TestSupport::RecordingDevice>();
  Engine::GameObject& enemyObject = world.Make("Enemy");
  EnemyContainer& enemy = enemyObject.AddComponent<EnemyContainer>();
  CombatTarget& target = enemyObject.AddComponent<CombatTarget>();
  std::shared_ptr<CombatTargetAttribute> targetSlot = std::make_shared<CombatTargetAttribute>();
  std::shared_ptr<DeviceAttribute> deviceSlot = std::make_shared<DeviceAttribute>();
  std::shared_ptr<RotationSpeedAttribute> rotationSpeed = std::make_shared<RotationSpeedAttribute>();
  std::shared_ptr<AnimationDurationAttribute> holdSeconds = std::make_shared<AnimationDurationAttribute>();
  std::shared_ptr<AttackDistanceAttribute> reach = std::make_shared<AttackDistanceAttribute>();
  int losses = 0;
};

TEST(PlayerCombatController, FiresAtATargetWhoseEdgeIsWithinReachAndReloadsWhenAsked) {
  struct Case {
    const char* name;
    glm::vec3 position;
    float radius;
    float reach;
    bool reloadRequired;
    std::size_t uses;
    std::size_t refreshes;
  };
  // Reach is compared with the distance to the target's edge, limit included: 6 - 1.5 = 4.5 passes
  // at 4.5 and fails at 4.4. A due reload is asked for in or out of reach, as with the edge at
  // 19.5. The target at the side is near enough, but about 80 degrees off, more than one frame's
  // turn can close.
  const Case cases[] = {
      {"edge exactly at reach", {0, 0, 6}, 1.5f, 4.5f, false, 1, 0},
      {"edge just beyond reach", {0, 0, 6}, 1.5f, 4.4f, false, 0, 0},
      {"in reach with a reload due", {0, 0, 6}, 1.5f, 4.5f, true, 1, 1},
      {"out of reach with a reload due", {0, 0, 20}, 0.5f, 4.5f, true, 0, 1},
      {"in reach but off to the side", {6, 0, 1}, 0.5f, 10.0f, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerWorld w;
    w.reach->SetValue(c.reach);
    if (c.reloadRequired) w.device.AddAttribute<EffectsTag, ReloadRequiredAttribute>();
    w.Aim(c.position, c.radius);
    // A single frame, so each count is 0 or 1.
    w.world.Step();
    EXPECT_EQ(w.Uses(), c.uses);
    EXPECT_EQ(w.Refreshes(), c.refreshes);
  }
}

TEST(PlayerCombatController, ATargetBehindIsFiredAtOnlyOnceTheTurnFacesIt) {
  PlayerWorld w;
  w.reach->SetValue(10.0f);
  // The bearing is about 175 degrees. The small offset in x keeps the target from being exactly
  // behind, where neither way round is shorter. Its edge is about 5.5 away, within the reach of
  // 10, so only the turn delays the shot.
  w.Aim({0.5f, 0, -6}, 0.5f);
  int frames = 0;
  // The limit of 600 frames ends the loop if no shot ever comes.
  while (w.Uses() == 0 && frames < 600) {
    const bool facedBefore = w.controller.IsTurnedTowardsTarget();
    w.world.Step();
    ++frames;
    if (w.Uses() > 0) {
      EXPECT_TRUE(w.controller.IsTurnedTowardsTarget());
    }
    // Holds in the frame of the shot too: the frame in which the body first faces the target is
    // the one that fires, with no delay after it.
    EXPECT_FALSE(facedBefore);
  }
  // More than ten frames show that the body turns gradually and does not snap round.
  EXPECT_GT(frames, 10);
  EXPECT_LT(frames, 600);
  // The first shot comes once the heading is within acos(0.95), about 18 degrees, of the target.
  EXPECT_NEAR(std::abs(w.Heading()), glm::degrees(std::atan2(0.5f, -6.0f)), 18.2f);
}

TEST(PlayerCombatController, WithoutATargetTurnsBackToWorldForwardAndAsksNothing) {
  PlayerWorld w;
  w.playerObject.GetTransform().SetRotation(Engine::EulerAngles::ToRotation({0.0f, 90.0f, 0.0f}));
  // A reload is due, yet without a target no refresh is asked for, unlike the case of a target out
  // of reach.
  w.device.AddAttribute<EffectsTag, ReloadRequiredAttribute>();
  w.world.Step(120);
  EXPECT_NEAR(w.Heading(), 0.0f, 0.5f);
  EXPECT_EQ(w.Uses(), 0u);
  EXPECT_EQ(w.Refreshes(), 0u);
}

TEST(PlayerCombatController, TheUnitsDeathLosesTheLevelOnlyDuringARunNotYetWon) {
  struct Case {
    const char* name;
    bool runActive;
    bool won;
    int losses;
  };
  // In the last case the run is still active, as nothing here ends it, so the controller has to
  // remember the won event to hold back the loss.
  const Case cases[] = {
      {"during a run", true, false, 1},
      {"outside a run", false, false, 0},
      {"after the win", true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerWorld w;
    if (c.runActive) w.gameplay.StartGameplay();
    if (c.won) w.events.Fire(Events::GameWonEvent{});
    w.unit.AddAttribute<EffectsTag, DeathAttribute>();
    w.unit.AddAttribute<EffectsTag, DeathAttribute>();  // a second marker is no second loss
    EXPECT_EQ(w.losses, c.losses);
    // Outside a run or after a win the marker is ignored altogether: the controller does not count
    // as dead either.
    EXPECT_EQ(w.controller.IsDead(), c.losses > 0);
  }
}

TEST(PlayerCombatController, ADeadPlayerNeitherTurnsNorFiresUntilRevived) {
  PlayerWorld w;
  w.gameplay.StartGameplay();
  w.reach->SetValue(10.0f);
  // Straight ahead with its edge at 4.5, within the reach of 10, so a living player would fire in
  // the first frame.
  w.Aim({0, 0, 5}, 0.5f);
  // Needs the run started above, since a death outside a run would not be noticed and the player
  // would go on firing.
  w.unit.AddAttribute<EffectsTag, DeathAttribute>();
  w.world.Step(3);
  EXPECT_EQ(w.Uses(), 0u);
  // Removing the marker is all it takes to revive the player; the next frame fires again.
  w.unit.RemoveAttribute<EffectsTag, DeathAttribute>();
  EXPECT_FALSE(w.controller.IsDead());
  w.world.Step();
  EXPECT_EQ(w.Uses(), 1u);
}

TEST(PlayerCombatController, SelectingASecondTargetHoldsTheBodyForTheAnimationDuration) {
  PlayerWorld w;
  // The bearing is 90 degrees, far enough that the body is still turning when the hold begins and
  // moves on when it ends.
  w.Aim({6, 0, 0}, 0.5f);
  w.world.Step();
  const float turnedAtOnce = w.Heading();
  EXPECT_GT(turnedAtOnce, 0.5f) << "with no hold the first target is turned to at once";

  // It is the same enemy again; what brings on the hold is that the slot already has a target.
  w.controller.SelectTarget(&w.enemy);  // a target is held: the body holds still
  EXPECT_TRUE(w.Selected());
  w.world.Step(17);  // 0.283 s of the 0.3 s hold
  EXPECT_FLOAT_EQ(w.Heading(), turnedAtOnce);
  // Makes 19 frames, or 0.317 s, just past the 0.3 s hold.
  w.world.Step(2);
  EXPECT_GT(w.Heading(), turnedAtOnce);

  w.controller.SelectTarget(nullptr);
  EXPECT_FALSE(w.Selected());
  EXPECT_TRUE(w.targetSlot->HasTarget()) << "clearing the selection keeps the target";
}

}  // namespace
