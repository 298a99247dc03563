#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "Combat/Specifics/Weapons/DeviceShootAttributeHandler.h"
#include "Engine/Core/Log.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "ShootWorld.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"

using namespace Implementations;
using namespace Implementations::Combat;
using Equipments::AttackRateAttribute;
using Equipments::CharacteristicsTag;
using Equipments::DelayBetweenAttackAttribute;
using Equipments::ExplosionDamagePercentAttribute;
using Equipments::ExplosionRadiusAttribute;
using Gameplay::VariablesTag;

namespace {

using World = WeaponTests::ShootWorld<RangedWeaponDevice, DeviceShootAttributeHandler>;
constexpr double kFrame = 1.0 / 60.0;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_LT(glm::length(actual - expected), 1e-4f)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace

TEST(DeviceShoot, AVolleySpreadsItsShotsAlongTheMuzzlesRightAxis) {
  struct Case {
    int amount;
    std::vector<float> offsets;
  };
  const std::vector<Case> cases = {{3, {-0.35f, 0.0f, 0.35f}}, {2, {-0.175f, 0.175f}}, {1, {0.0f}}, {0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    World w;
    w.Characteristic<Items::AmountAttribute>(c.amount);
    w.Characteristic<AttackRateAttribute>(0.5f);
    // A muzzle turned a quarter about up: its right axis is no longer world x.
    w.muzzle.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    const glm::vec3 right = w.muzzle.GetTransform().Right();
    w.weaponObject.SetActive(true);
    w.weapon.Use();
    ASSERT_EQ(w.factory->spawns.size(), c.offsets.size()) << "a volley without pauses starts every shot at once";
    const glm::vec3 start(0.0f, 1.5f, 0.0f);
    const glm::vec3 centre(0.0f, 1.0f, 10.0f);
    const glm::quat aim = glm::quatLookAtLH(glm::normalize(centre - start), glm::vec3(0.0f, 1.0f, 0.0f));
    for (std::size_t i = 0; i < c.offsets.size(); ++i) {
      ExpectNear(w.factory->spawns[i].start, start + c.offsets[i] * right, "start");
      ExpectNear(w.factory->spawns[i].target, centre + c.offsets[i] * right, "target point");
      EXPECT_GT(std::abs(glm::dot(w.factory->spawns[i].rotation, aim)), 0.9999f) << "every shot flies parallel";
    }
    if (c.amount <= 0) {
      EXPECT_FALSE(w.Shooting()) << "an empty volley ends at once, without the attack-rate wait";
    }
  }
}

TEST(DeviceShoot, TheMarkerGoesAtTheFirstUpdateAfterTheAttackRateFromTheVolleyStart) {
  World w;
  w.Characteristic<AttackRateAttribute>(0.5f);
  w.weaponObject.SetActive(true);
  w.world.Step(5);
  const double start = Engine::Time::TimeSinceStart();
  w.weapon.Use();
  ASSERT_TRUE(w.Shooting());
  w.world.Step(10);
  w.weapon.Use();
  EXPECT_EQ(w.factory->spawns.size(), 1u) << "a busy weapon ignores use";

  const double ready = w.StepUntilReady();
  EXPECT_GE(ready, start + 0.5 - 1e-9);
  EXPECT_LT(ready, start + 0.5 + kFrame - 1e-9);
  w.weapon.Use();
  EXPECT_EQ(w.factory->spawns.size(), 2u) << "the next use after the wait fires";
}

TEST(DeviceShoot, ProjectilesEndAtTheTargetsCentreAndCarryTheWeaponsExplosion) {
  World w;
  w.Characteristic<Items::AmountAttribute>(2);
  w.Characteristic<ExplosionRadiusAttribute>(3.0f);
  w.handler.SetCanShotDown(false);
  w.weaponObject.SetActive(true);
  w.weapon.Use();
  w.world.Step();
  ASSERT_EQ(w.factory->projectiles.size(), 2u);
  EXPECT_EQ(w.factory->spawns[0].target.y, 1.5f) << "a weapon that may not shoot down aims level with its muzzle";
  ExpectNear(w.factory->spawns[0].rotation * glm::vec3(0.0f, 0.0f, 1.0f), {0.0f, 0.0f, 1.0f}, "level forward");

  // A projectile from the pool may carry numbers from an earlier shot.
  for (const auto& handle : w.factory->projectiles) {
    Projectile& projectile = *handle.Get();
    EXPECT_EQ((projectile.GetAttribute<VariablesTag, CombatTargetAttribute>()->Value().Get()), &w.target);
    ExpectNear(projectile.GetAttribute<VariablesTag, EndPositionAttribute>()->Value(), {0.0f, 1.0f, 10.0f}, "end");
    EXPECT_EQ((projectile.GetAttribute<CharacteristicsTag, ExplosionRadiusAttribute>()->Value()), 3.0f);
    EXPECT_FALSE((projectile.ContainAttribute<CharacteristicsTag, ExplosionDamagePercentAttribute>()));
  }
}

TEST(DeviceShoot, CopyHelpersFollowTheSourceAndCopyValuesOnly) {
  WeaponTests::OwnerContainer from;
  WeaponTests::OwnerContainer to;
  auto stale = std::make_shared<ExplosionDamagePercentAttribute>();
  stale->SetValue(40.0f);
  to.AddAttribute<CharacteristicsTag, ExplosionDamagePercentAttribute>(nullptr, stale);
  auto rate = std::make_shared<Items::AmountAttribute>();
  rate->SetMaxValue(9);
  rate->SetValue(7);
  from.AddAttribute<CharacteristicsTag, Items::AmountAttribute>(nullptr, rate);
  from.AddAttribute<Gameplay::EffectsTag, PushBackEffectAttribute>();

  DeviceShootAttributeHandler::HandleFloatAttribute<CharacteristicsTag, ExplosionDamagePercentAttribute>(from, to);
  DeviceShootAttributeHandler::HandleIntAttribute<CharacteristicsTag, Items::AmountAttribute>(from, to);
  DeviceShootAttributeHandler::HandleAttribute<Gameplay::EffectsTag, PushBackEffectAttribute>(from, to);
  EXPECT_FALSE((to.ContainAttribute<CharacteristicsTag, ExplosionDamagePercentAttribute>())) << "absent at the source";
  ASSERT_TRUE((to.ContainAttribute<CharacteristicsTag, Items::AmountAttribute>()));
  EXPECT_EQ((to.GetAttribute<CharacteristicsTag, Items::AmountAttribute>()->Value()), 7) << "not clamped to the copy's bounds";
  EXPECT_NE((to.GetAttribute<CharacteristicsTag, Items::AmountAttribute>().get()), rate.get()) << "a copy, not the source";
  EXPECT_TRUE((to.ContainAttribute<Gameplay::EffectsTag, PushBackEffectAttribute>()));

  from.RemoveAttribute<Gameplay::EffectsTag, PushBackEffectAttribute>();
  DeviceShootAttributeHandler::HandleAttribute<Gameplay::EffectsTag, PushBackEffectAttribute>(from, to);
  EXPECT_FALSE((to.ContainAttribute<Gameplay::EffectsTag, PushBackEffectAttribute>()));
}

TEST(DeviceShoot, WithNothingToShootAtTheMarkerGoesAtOnce) {
  World w;
  w.owner.GetAttribute<VariablesTag, CombatTargetAttribute>()->SetValue({});
  w.weaponObject.SetActive(true);
  w.weapon.Use();
  EXPECT_FALSE(w.Shooting());
  EXPECT_TRUE(w.factory->spawns.empty());

  // An aim point alone is enough; its projectile is not given a target.
  w.owner.GetAttribute<VariablesTag, TargetPositionAttribute>()->SetValue({2.0f, 1.5f, 5.0f});
  w.weapon.Use();
  w.world.Step();
  ASSERT_EQ(w.factory->projectiles.size(), 1u);
  ExpectNear(w.factory->spawns[0].target, {2.0f, 1.5f, 5.0f}, "aim point");
  EXPECT_FALSE((w.factory->projectiles[0].Get()->ContainAttribute<VariablesTag, CombatTargetAttribute>()));
}

TEST(DeviceShoot, AShotThatCannotFireLogsAndLeavesTheWeaponReady) {
  struct Case {
    const char* name;
    void (*breakIt)(World&);
    const char* message;
  };
  const std::vector<Case> cases = {
      {"failed spawn", [](World& w) { w.factory->failing = true; }, "returned no projectile"},
      {"no contract",
       [](World& w) { w.weapon.RemoveAttribute<Fundamentals::StaticsTag, ProjectileContractAttribute>(); },
       "no projectile contract"},
      {"no spawn point", [](World& w) { w.weapon.RemoveAttribute<Gameplay::ParametersTag, SpawnPointAttribute>(); },
       "no spawn point"},
      {"no factory", [](World& w) { w.handler.SetProjectilesFactory(nullptr); }, "no projectiles factory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogCapture log;
    World w;
    w.Characteristic<AttackRateAttribute>(0.5f);
    c.breakIt(w);
    w.weaponObject.SetActive(true);
    w.weapon.Use();
    w.world.Step(2);
    EXPECT_FALSE(w.Shooting());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.message));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Weapon"));
  }
}

TEST(DeviceShoot, AVolleyWithPausesKeepsItsMarkerUntilItsLastShotIsBack) {
  World w;
  w.Characteristic<Items::AmountAttribute>(3);
  w.Characteristic<DelayBetweenAttackAttribute>(0.1f);
  w.Characteristic<AttackRateAttribute>(0.05f);
  w.weaponObject.SetActive(true);
  const double start = Engine::Time::TimeSinceStart();
  w.weapon.Use();
  const double ready = w.StepUntilReady();
  ASSERT_EQ(w.factory->spawns.size(), 3u);
  EXPECT_NEAR(w.factory->spawns[1].time - start, 0.1, kFrame);
  EXPECT_NEAR(w.factory->spawns[2].time - start, 0.2, kFrame);
  EXPECT_GT(ready, w.factory->spawns[2].time) << "an attack rate shorter than the volley does not cut it short";
  EXPECT_EQ(w.factory->projectiles.size(), 3u);
}

TEST(DeviceShoot, DisablingTheWeaponEndsItsVolleyAndTakesTheMarker) {
  World w;
  w.Characteristic<Items::AmountAttribute>(3);
  w.Characteristic<DelayBetweenAttackAttribute>(0.1f);
  w.weaponObject.SetActive(true);
  w.weapon.Use();
  w.world.Step();
  w.weaponObject.SetActive(false);
  EXPECT_FALSE(w.Shooting());
  w.world.Step(30);
  EXPECT_EQ(w.factory->spawns.size(), 1u) << "a pooled weapon fires no more";
  w.weaponObject.SetActive(true);
  w.weapon.Use();
  EXPECT_EQ(w.factory->spawns.size(), 2u);
}

TEST(DeviceShoot, EachVolleyIsAnnouncedOnceOnTheBusWithItsOwnerWeaponAndTarget) {
  World w;
  Factories::FactoriesManager factories;
  Events::EventsManager bus;
  w.handler.Construct(factories, bus);
  w.Characteristic<Items::AmountAttribute>(2);
  std::vector<Events::ShotFiredEvent> shots;
  [[maybe_unused]] const auto token = bus.Subscribe<Events::ShotFiredEvent>([&](auto& shot) { shots.push_back(shot); });
  w.weaponObject.SetActive(true);
  w.weapon.Use();
  w.world.Step();
  ASSERT_EQ(w.factory->projectiles.size(), 2u);
  ASSERT_EQ(shots.size(), 1u) << "one record a volley, not a projectile";
  EXPECT_EQ(shots[0].Shooter, "Owner");
  EXPECT_EQ(shots[0].Weapon, "Weapon");
  EXPECT_EQ(shots[0].Target, "Target");
}
