/*
 * Runs skill shoot handlers in a small scene and checks where, when and with which attributes
 * their projectiles spawn. A test puts characteristics on a unit, then adds the shoot marker,
 * which starts a volley. Frames are stepped until the handler takes the marker away, while a
 * recording factory keeps each spawn for the checks. The marker is therefore both the trigger and
 * the sign that a volley still runs. Lane and depth arithmetic is also tested directly, without a
 * scene.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Scripts/Weapons/ShootWorld.h"
#include "Skills/Basics/SkillAimPoints.h"
#include "Skills/Specifics/Shots/BarbellShootAttributeHandler.h"
#include "Skills/Specifics/Shots/BurgerShootAttributeHandler.h"
#include "Skills/Specifics/Shots/MineShootAttributeHandler.h"
#include "Skills/Specifics/Shots/MolotovShootAttributeHandler.h"
#include "Skills/Specifics/Shots/PianoShootAttributeHandler.h"
#include "Units/Basics/UnitsManager.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/CombatNumbers.h"

namespace {

using namespace Implementations;
using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Skills::SkillAimPoints;
using WeaponTests::Dummy;
using WeaponTests::OwnerContainer;
using WeaponTests::RecordingProjectilesFactory;

/// A skill unit with a shoot handler of kind H, its muzzle at (0, 2, 0), aiming at a
/// target whose foot stands at (2, 0, 10) (centre 1 m higher).
template <class H>
struct SkillWorld {
  // Members are initialised in declaration order, and the factory and the objects below are built
  // from this world, so it has to stay first.
  TestSupport::SceneWorld world;
  std::shared_ptr<RecordingProjectilesFactory> factory = std::make_shared<RecordingProjectilesFactory>(world);
  Engine::GameObject& unitObject = world.Make("Skill", nullptr, false);
  OwnerContainer& unit = unitObject.AddComponent<OwnerContainer>();
  H& handler = unitObject.AddComponent<H>();
  Engine::GameObject& muzzle = world.Make("Muzzle");
  Engine::GameObject& targetObject = world.Make("Target");
  Dummy& target = targetObject.AddComponent<Dummy>();

  SkillWorld() {
    handler.SetAttributable(&unit);
    handler.SetProjectilesFactory(factory);
    handler.SetProjectileContract(Combat::IProjectilesFactory::Contract("Bullet"));
    handler.SetSpawnPoint(&muzzle.GetTransform());
    muzzle.GetTransform().SetPosition({0, 2, 0});
    targetObject.GetTransform().SetPosition({2, 0, 10});
    // The target is handed over as an attribute of the unit, not through the handler, so a test
    // can clear it later without touching the handler.
    unit.AddAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>(
        nullptr, std::make_shared<Combat::CombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(&target)));
    // Activation comes last, once the handler has its unit, factory, contract, muzzle and target.
    // Moving it up would enable a handler that is only half set up.
    unitObject.SetActive(true);
  }
  template <class T, class V>
  void Set(V value) {
    // The maximum and the current value are set to the same number, so the attribute starts full.
    // Characteristics have to be added before Volley() for that volley to use them.
    auto attribute = std::make_shared<T>();
    attribute->SetMaxValue(value);
    attribute->SetValue(value);
    unit.AddAttribute<CharacteristicsTag, T>(nullptr, attribute);
  }
  void Offset(glm::vec3 offset) {
    auto attribute = std::make_shared<Equipments::OffsetVectorAttribute>();
    attribute->SetValue(offset);
    unit.AddAttribute<CharacteristicsTag, Equipments::OffsetVectorAttribute>(nullptr, attribute);
  }
  // Reads the marker on the unit, so it turns false in the same call in which the handler removes
  // it, with no frame in between.
  bool Shooting() const { return unit.ContainAttribute<EffectsTag, Combat::ShootEffectAttribute>(); }
  /// Fires one volley and steps until its marker goes; the game seconds it took.
  double Volley(int limit = 600) {
    const double start = Engine::Time::TimeSinceStart();
    unit.AddAttribute<EffectsTag, Combat::ShootEffectAttribute>();
    // A handler that keeps its marker would loop for good without the limit. On reaching it the
    // method still returns the elapsed time and reports no failure, so callers have to check the
    // spawns or the time themselves.
    for (int frame = 0; frame < limit && Shooting(); ++frame) world.Step();
    return Engine::Time::TimeSinceStart() - start;
  }
  template <class T>
  float ProjectileValue(std::size_t index) const {
    // Reads what the projectile itself carries, which shows that the handler passed the value on.
    // A missing attribute gives -1, which cannot match the positive values the tests expect. The
    // index is not checked, so assert the number of spawns first.
    const auto attribute = factory->projectiles[index].Get()->template GetAttribute<CharacteristicsTag, T>();
    return attribute ? attribute->Value() : -1.0f;
  }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  // Each axis is compared by itself, so a failure names the coordinate that is off.
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(SkillAimPointsTest, BarbellLanesAreSpacedAndClamped) {
  struct Case {
    const char* name;
    float x;
    // No value stands for the first barbell of a volley, which has no earlier lane to keep away
    // from.
    std::optional<float> previous;
    float lane;
  };
  const glm::vec2 limits(-6.0f, 6.0f);
  // A target less than 3 m from the previous lane moves the new lane 4.5 m from that lane: below
  // it when x is equal or higher, above it when x is lower. So x 2 after 2 gives 2 - 4.5 = -2.5,
  // and x 1 after 2 gives 6.5, cut to 6. Clamping comes last, so in the final case -6 - 4.5 =
  // -10.5 returns to -6, the very lane used before.
  const Case cases[] = {
      {"first lane", 2.0f, std::nullopt, 2.0f},
      {"target beyond the highest limit", 9.0f, std::nullopt, 6.0f},
      {"target beyond the lowest limit", -9.0f, std::nullopt, -6.0f},
      {"same x as the previous lane: jumps below", 2.0f, 2.0f, -2.5f},
      {"just below the previous lane: jumps above", 1.0f, 2.0f, 6.0f},  // 6.5 clamped
      {"3 m away counts as spaced", 5.0f, 2.0f, 5.0f},
      {"a jump past the low edge is clamped back onto it", -5.0f, -6.0f, -6.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(SkillAimPoints::BarbellLaneX(c.x, c.previous, limits), c.lane);
  }
  // The shift is applied before the lower bound: 3 - 2 = 1 is raised to 2, while 3 + 1 = 4 already
  // lies above 2 and stays.
  EXPECT_FLOAT_EQ(SkillAimPoints::ShiftedZ(3.0f, -2.0f, 2.0f), 2.0f);
  EXPECT_FLOAT_EQ(SkillAimPoints::ShiftedZ(3.0f, 1.0f, 2.0f), 4.0f);
}

TEST(SkillShootHandlerTest, ABarbellVolleyAtAStandingTargetLandsAtXThenXMinus4Point5ThenX) {
  SkillWorld<Skills::BarbellShootAttributeHandler> w;
  // The barbells roll from z -3 to z 30 at height 1.5, with x held between -10 and 10. The muzzle
  // position plays no part in the expected start points.
  w.handler.SetLanes(-3.0f, 1.5f, 30.0f, {-10.0f, 10.0f});
  w.Set<Items::AmountAttribute>(3);
  w.Set<Equipments::ScaleMultiplierAttribute>(2.0f);
  w.Set<Equipments::InstantKillChanceAttribute>(15.0f);
  // The spawned scale is the original scale times the multiplier on each axis: (1, 1, 0.5) times 2
  // gives (2, 2, 1).
  auto scale = std::make_shared<Equipments::OriginalScaleAttribute>();
  scale->SetValue({1, 1, 0.5f});
  w.unit.AddAttribute<CharacteristicsTag, Equipments::OriginalScaleAttribute>(nullptr, scale);
  w.Volley();
  ASSERT_EQ(w.factory->spawns.size(), 3u);
  // The target stands still at x 2. The second lane would repeat the first, so it moves to 2 - 4.5
  // = -2.5. The third is compared with -2.5 only, is 4.5 m away and may use x 2 again.
  const float lanes[] = {2.0f, -2.5f, 2.0f};
  for (std::size_t index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    const auto& spawn = w.factory->spawns[index];
    ExpectNear(spawn.start, {lanes[index], 1.5f, -3.0f});
    ExpectNear(spawn.target, {lanes[index], 1.5f, 30.0f});
    EXPECT_TRUE(spawn.canShootDown);
    EXPECT_EQ(spawn.rotation, glm::quat(1, 0, 0, 0));
    Combat::Projectile& barbell = *w.factory->projectiles[index].Get();
    ExpectNear(barbell.GetGameObject().GetTransform().LocalScale(), {2, 2, 1});
    // The unit holds the chance under CharacteristicsTag, but the barbell has to carry it under
    // VariablesTag, so ProjectileValue() would not find it. The extra parentheses keep the comma
    // of the template arguments from splitting the macro's arguments.
    EXPECT_FLOAT_EQ((barbell.GetAttribute<Gameplay::VariablesTag, Equipments::InstantKillChanceAttribute>()->Value()),
                    15.0f);
    EXPECT_TRUE((barbell.ContainAttribute<EffectsTag, Combat::PushBackEffectAttribute>()));
  }
}

TEST(SkillShootHandlerTest, MinesScatterSidewaysAndBackOnlyAndAimAtLeastAtMinZ) {
  struct Case {
    const char* name;
    float offsetZ;
    float minZ;
    float aimZ;
  };
  // The target's z is 10. An offset of 1 gives 11, above the minimum of 0. An offset of -5 gives
  // 5, which is raised to 8.
  const Case cases[] = {{"shifted forward", 1.0f, 0.0f, 11.0f}, {"raised to the lowest z", -5.0f, 8.0f, 8.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scatter is random, so a fixed seed makes each run check the same 40 points.
    Engine::Random::InitState(7);
    SkillWorld<Skills::MineShootAttributeHandler> w;
    w.handler.SetAim(c.minZ, 2.0f);
    w.Offset({0, 0, c.offsetZ});
    w.Set<Items::AmountAttribute>(40);
    w.Set<Equipments::ExplosionDelayAttribute>(1.5f);
    w.Set<Equipments::ExplosionRadiusAttribute>(3.0f);
    w.Volley();
    ASSERT_EQ(w.factory->spawns.size(), 40u);
    // The first mine goes exactly to the aim point. Scatter may only show from the second one on.
    ExpectNear(w.factory->spawns[0].target, {2.0f, 0.1f, c.aimZ});
    bool scatteredSideways = false;
    for (std::size_t index = 0; index < w.factory->spawns.size(); ++index) {
      const auto& spawn = w.factory->spawns[index];
      ExpectNear(spawn.start, {0, 2, 0});
      // Scatter runs up to 2 m back from the aim, never forward, and up to 2 m to either side. The
      // minimum z applies to the aim and not to the scattered point: with an aim of 8 a mine may
      // land as far back as z 6.
      EXPECT_LE(spawn.target.z, c.aimZ + 1e-5f);
      EXPECT_GE(spawn.target.z, c.aimZ - 2.0f - 1e-5f);
      EXPECT_NEAR(spawn.target.x, 2.0f, 2.0f + 1e-5f);
      // The range checks above would also pass if no mine ever left x 2, so at least one has to
      // land clearly to the side.
      if (std::fabs(spawn.target.x - 2.0f) > 0.1f) scatteredSideways = true;
      if (index > 0) {
        EXPECT_GT(spawn.time, w.factory->spawns[index - 1].time);  // one frame after the other
      }
      EXPECT_FLOAT_EQ(w.ProjectileValue<Equipments::ExplosionDelayAttribute>(index), 1.5f);
      EXPECT_FLOAT_EQ(w.ProjectileValue<Equipments::ExplosionRadiusAttribute>(index), 3.0f);
    }
    EXPECT_TRUE(scatteredSideways);
  }
}

TEST(SkillShootHandlerTest, BurgerAndMolotovThrowOneProjectileWhateverTheAmount) {
  {
    SCOPED_TRACE("burger");
    SkillWorld<Skills::BurgerShootAttributeHandler> w;
    // An amount of 4 is set only to show that it is ignored: one burger is expected.
    w.Set<Items::AmountAttribute>(4);
    w.Set<Combat::AggroRadiusAttribute>(6.0f);
    w.Set<Combat::AggroDurationAttribute>(5.0f);
    w.Set<Equipments::ExplosionRadiusAttribute>(2.5f);
    w.Volley();
    ASSERT_EQ(w.factory->spawns.size(), 1u);
    ExpectNear(w.factory->spawns[0].start, {0, 2, 0});
    ExpectNear(w.factory->spawns[0].target, {2, 0.05f, 10});  // the foot
    EXPECT_FLOAT_EQ(w.ProjectileValue<Combat::AggroRadiusAttribute>(0), 6.0f);
    EXPECT_FLOAT_EQ(w.ProjectileValue<Combat::AggroDurationAttribute>(0), 5.0f);
    EXPECT_FLOAT_EQ(w.ProjectileValue<Equipments::ExplosionRadiusAttribute>(0), 2.5f);
  }
  {
    SCOPED_TRACE("molotov");
    SkillWorld<Skills::MolotovShootAttributeHandler> w;
    // The minimum of 12 lies above the shifted target on purpose, so the landing point shows that
    // the bound is applied after the offset.
    w.handler.SetMinZ(12.0f);
    w.Offset({0, 0, 1});
    w.Set<Items::AmountAttribute>(4);
    w.Set<Equipments::RadiusAttribute>(3.0f);
    w.Set<Equipments::DurationAttribute>(4.0f);
    w.Set<Equipments::TickRateAttribute>(0.5f);
    w.Volley();
    ASSERT_EQ(w.factory->spawns.size(), 1u);
    ExpectNear(w.factory->spawns[0].target, {2, 0.05f, 12});  // 10 + 1 raised to 12
    EXPECT_FLOAT_EQ(w.ProjectileValue<Equipments::RadiusAttribute>(0), 3.0f);
    EXPECT_FLOAT_EQ(w.ProjectileValue<Equipments::DurationAttribute>(0), 4.0f);
    EXPECT_FLOAT_EQ(w.ProjectileValue<Equipments::TickRateAttribute>(0), 0.5f);
  }
}

TEST(SkillShootHandlerTest, PianosDropStraightDownPacedByTheDelayAndTheAttackRate) {
  SkillWorld<Skills::PianoShootAttributeHandler> w;
  Factories::FactoriesManager factories;
  Units::UnitsManager units;
  Events::EventsManager bus;
  // This is the test that hands the handler an event bus, because it also checks the shot record
  // that a volley publishes.
  w.handler.Construct(factories, units, bus);
  std::vector<Events::ShotFiredEvent> volleys;
  [[maybe_unused]] const auto token =
      bus.Subscribe<Events::ShotFiredEvent>([&](auto& shot) { volleys.push_back(shot); });
  w.handler.SetMinZ(0.0f);
  // The y part of the offset is the drop height and the z part shifts the landing point. The
  // minimum z of 0 does not take effect here, since 10 - 2 = 8.
  w.Offset({0, 8, -2});
  w.Set<Items::AmountAttribute>(2);
  w.Set<Equipments::DelayBetweenAttackAttribute>(0.5f);
  w.Set<Equipments::AttackRateAttribute>(2.0f);
  const double took = w.Volley();
  ASSERT_EQ(w.factory->spawns.size(), 2u);
  for (const auto& spawn : w.factory->spawns) {
    ExpectNear(spawn.start, {2, 8, 8});  // centre z 10 shifted by -2, 8 m up
    ExpectNear(spawn.target, {2, 0, 8});
  }
  // The small tolerance absorbs rounding in the summed frame times.
  EXPECT_GE(w.factory->spawns[1].time - w.factory->spawns[0].time, 0.5 - 1e-6);
  EXPECT_GE(took, 2.0 - 1e-6);
  // The wait between the pianos counts towards the attack rate. Adding the 0.5 s delay to the 2 s
  // would take 2.5 s and fail here; the 0.05 s allows for the frame on which the time runs out.
  EXPECT_LT(took, 2.0 + 0.05);
  ASSERT_EQ(volleys.size(), 1u) << "one record a volley, not a piano";
  EXPECT_EQ(volleys[0].Shooter, "Skill");
  EXPECT_EQ(volleys[0].Target, "Target");
}

TEST(SkillShootHandlerTest, WithoutATargetTheMarkerGoesAtOnceAndNothingSpawns) {
  SkillWorld<Skills::MolotovShootAttributeHandler> w;
  w.unit.GetAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>()->SetValue({});
  w.unit.AddAttribute<EffectsTag, Combat::ShootEffectAttribute>();
  // Checked before any frame is stepped: the marker has to be gone by the time AddAttribute
  // returns. The steps after it would expose a projectile that spawns late.
  EXPECT_FALSE(w.Shooting());
  w.world.Step(3);
  EXPECT_TRUE(w.factory->spawns.empty());
}

/// The turret handler's rules hold for every skill kind: a volley that cannot spawn
/// (no projectile contract) is logged and frees the unit at once, and disabling the
/// handler takes a running volley's marker away at once.
template <class H>
void ExpectTheShootRulesOfATurret(const char* kind) {
  SCOPED_TRACE(kind);
  {
    // The inner block ends the log capture and the first world before the second world is built
    // for the disabling check.
    Engine::LogCapture log;
    SkillWorld<H> w;
    w.handler.SetProjectileContract(Combat::IProjectilesFactory::Contract());
    // Five seconds is far longer than the two frames stepped, so a marker that is gone by then
    // cannot have ended by waiting. The template keyword is required because the type of w depends
    // on H.
    w.template Set<Equipments::AttackRateAttribute>(5.0f);
    w.unit.template AddAttribute<EffectsTag, Combat::ShootEffectAttribute>();
    w.world.Step(2);
    EXPECT_FALSE(w.Shooting()) << "a volley that cannot spawn removes its marker without the attack-rate wait";
    EXPECT_TRUE(w.factory->spawns.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "projectile contract"));
  }
  SkillWorld<H> w;
  w.template Set<Equipments::AttackRateAttribute>(5.0f);
  w.unit.template AddAttribute<EffectsTag, Combat::ShootEffectAttribute>();
  w.world.Step(2);
  // This has to be an assertion: if the volley had already ended, the check after disabling would
  // pass without proving anything.
  ASSERT_TRUE(w.Shooting()) << "the volley waits out its attack rate";
  w.unitObject.SetActive(false);
  EXPECT_FALSE(w.Shooting()) << "disabling takes the marker at once";
}

TEST(SkillShootHandlerTest, EverySkillKindKeepsTheTurretsShootRules) {
  ExpectTheShootRulesOfATurret<Skills::BarbellShootAttributeHandler>("barbell");
  ExpectTheShootRulesOfATurret<Skills::BurgerShootAttributeHandler>("burger");
  ExpectTheShootRulesOfATurret<Skills::MineShootAttributeHandler>("mine");
  ExpectTheShootRulesOfATurret<Skills::MolotovShootAttributeHandler>("molotov");
  ExpectTheShootRulesOfATurret<Skills::PianoShootAttributeHandler>("piano");
}

}  // namespace
