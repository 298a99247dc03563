/*
 * Checks how the five turret shoot handlers turn one shoot marker into a volley and when they give
 * the marker back. A test builds a TurretShootWorld for one handler kind, sets characteristics,
 * calls Fire to add the marker and steps frames while the handler works. Projectile weapons are
 * judged by what the recording factory noted, the laser by its beam, the recorded hits and the
 * line renderers. Timed tests read the start before Fire, and their bounds leave room for whole
 * frames, since a volley can only advance on a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Time/Time.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Support/ContentFolder.h"
#include "TurretShootWorld.h"
#include "Turrets/Specifics/Shooting/FireGunShootAttributeHandler.h"
#include "Turrets/Specifics/Shooting/LaserShootAttributeHandler.h"
#include "Turrets/Specifics/Shooting/MegaphoneShootAttributeHandler.h"
#include "Turrets/Specifics/Shooting/RocketShootAttributeHandler.h"
#include "Turrets/Specifics/Shooting/ShotgunShootAttributeHandler.h"
#include "Units/Basics/UnitsManager.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/UnitAttribute.h"

using namespace Implementations;
using namespace TurretTests;
using Equipments::AttackRateAttribute;
using Equipments::DelayBetweenAttackAttribute;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Both points repeat what TurretShootWorld sets up, so a change there must be made here too. They
// lie 0.5 apart in height and sqrt(0.25 + 100), about 10.01, apart in all.
const glm::vec3 kCentre(0.0f, 1.0f, 10.0f);
const glm::vec3 kMuzzle(0.0f, 1.5f, 0.0f);

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_LT(glm::length(actual - expected), 1e-4f)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace

TEST(TurretShoot, WithoutATargetTheMarkerGoesAtOnceAndNothingFires) {
  TurretShootWorld<Turrets::RocketShootAttributeHandler> w;
  // The attribute stays on the unit and only its handle is emptied: a turret with a target slot
  // but no target.
  w.unit.GetAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>()->SetValue({});
  w.Fire();
  // Read before any step, so the marker has to be gone when Fire returns, not a frame later.
  EXPECT_FALSE(w.Shooting());
  w.world.Step(2);
  EXPECT_TRUE(w.factory->spawns.empty());
}

// In these cases the marker is held for the longer of the attack rate and the shots with their
// delays: 0.5 s against one shot gives 0.5 s, nothing set still holds for a frame, and 0.05 s
// against three rockets of 0.1 s each gives 0.3 s.
TEST(TurretShoot, TheMarkerPacesTheFireByTheAttackRate) {
  struct Case {
    float attackRate;
    int amount;
    float delay;
    double minimumHold;  // seconds the marker stays at least
  };
  // An attack rate shorter than the shots: the marker goes right after the last shot and
  // its delay (rockets wait out the delay after every rocket, the last one included).
  const std::vector<Case> cases = {{0.5f, 1, 0.0f, 0.5}, {0.0f, 1, 0.0f, kFrame}, {0.05f, 3, 0.1f, 0.3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackRate);
    TurretShootWorld<Turrets::RocketShootAttributeHandler> w;
    w.Characteristic<AttackRateAttribute>(c.attackRate);
    w.Characteristic<Items::AmountAttribute>(c.amount);
    w.Characteristic<DelayBetweenAttackAttribute>(c.delay);
    const double start = Engine::Time::TimeSinceStart();
    w.Fire();
    w.Fire();  // a marker while one is present starts no second volley
    const double ready = w.StepUntilReady();
    EXPECT_EQ(w.factory->spawns.size(), static_cast<std::size_t>(c.amount));
    // The 1e-9 absorbs rounding from summed frame times. Two frames of slack above mean that a
    // hold of 0.5 s has to end before about 0.533 s.
    EXPECT_GE(ready - start, c.minimumHold - 1e-9);
    EXPECT_LT(ready - start, c.minimumHold + 2 * kFrame + 1e-9);
  }
}

TEST(TurretShoot, AFailedVolleyStillFreesTheTurretAndAStaleVolleyLeavesANewMarker) {
  {
    Engine::LogCapture log;
    TurretShootWorld<Turrets::RocketShootAttributeHandler> w;
    // The handler has no contract of its own in this world, so without the unit's the volley has
    // nothing to spawn from and fails.
    w.unit.RemoveAttribute<Fundamentals::StaticsTag, Combat::ProjectileContractAttribute>();
    w.Fire();
    w.world.Step();
    EXPECT_FALSE(w.Shooting()) << "a throwing volley removes its marker";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "projectile contract"));
  }
  TurretShootWorld<Turrets::RocketShootAttributeHandler> w;
  w.Characteristic<AttackRateAttribute>(0.5f);
  w.Fire();
  w.unitObject.SetActive(false);
  EXPECT_FALSE(w.Shooting()) << "disabling takes the marker at once";
  w.unitObject.SetActive(true);
  // Ten frames are about 0.167 s, so the first volley's end would fall about 0.333 s into the
  // second. If it removed the new marker, ready - newStart would come out near 0.333 and miss the
  // 0.5 bound.
  w.world.Step(10);
  w.Fire();
  const double newStart = Engine::Time::TimeSinceStart();
  const double ready = w.StepUntilReady();
  EXPECT_GE(ready - newStart, 0.5 - 1e-9) << "the first volley's end did not take the second one's marker";
}

TEST(TurretShoot, RocketsReadTheTargetEachShotAndKeepTheLastPoint) {
  TurretShootWorld<Turrets::RocketShootAttributeHandler> w;
  w.Characteristic<Items::AmountAttribute>(3);
  w.Characteristic<DelayBetweenAttackAttribute>(0.1f);
  w.Characteristic<Equipments::ExplosionRadiusAttribute>(2.5f);
  TargetObject second(w.world, "Second", {3.0f, 1.0f, 8.0f});
  const double start = Engine::Time::TimeSinceStart();
  w.Fire();
  // Rockets are due at 0, 0.1 and 0.2 s. Three frames are 0.05 s, so the target changes after the
  // first rocket and before the second.
  w.world.Step(3);
  w.unit.GetAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>()->SetValue(
      Engine::ComponentHandle<Engine::Component>(&second.target));
  while (w.factory->spawns.size() < 2) w.world.Step();
  // The loop above stops on the frame of the second rocket, so only the third finds no target.
  w.unit.GetAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>()->SetValue({});
  w.StepUntilReady();
  ASSERT_EQ(w.factory->spawns.size(), 3u);
  ExpectNear(w.factory->spawns[0].target, kCentre, "first");
  ExpectNear(w.factory->spawns[1].target, {3.0f, 1.0f, 8.0f}, "a new target");
  ExpectNear(w.factory->spawns[2].target, {3.0f, 1.0f, 8.0f}, "the last point once the target is gone");
  for (std::size_t i = 0; i < 3; ++i) {
    ExpectNear(w.factory->spawns[i].start, kMuzzle, "start");
    EXPECT_FALSE(w.factory->spawns[i].canShootDown);
    EXPECT_NEAR(w.factory->spawns[i].time - start, 0.1 * static_cast<double>(i), kFrame + 1e-9);
  }
  // The unit's target has been swapped and cleared by now, yet the projectile must still hold the
  // one it was fired at.
  Combat::Projectile& first = *w.factory->projectiles[0].Get();
  EXPECT_EQ((first.GetAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>()->Value().Get()),
            &w.target.target);
  EXPECT_EQ((first.GetAttribute<Equipments::CharacteristicsTag, Equipments::ExplosionRadiusAttribute>()->Value()),
            2.5f);
}

// A pellet's aim moves by at most the spread times k in x and in z. Here k is the distance to the
// aim over the full spread distance, capped at 1: 10.01 / 5 is capped to 1, 10.01 / 20 is about
// 0.5, and a full spread distance of 0 gives no spread.
TEST(TurretShoot, ShotgunPelletsSpreadWithTheTargetsDistance) {
  struct Case {
    float fullSpreadDistance;
    int pellets;
    float expectedFactor;  // k
  };
  // The aim lies about 10.01 from the muzzle.
  const std::vector<Case> cases = {{0.0f, 4, 0.0f}, {5.0f, 4, 1.0f}, {20.0f, 4, 0.5f}, {20.0f, 0, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fullSpreadDistance);
    TurretShootWorld<Turrets::ShotgunShootAttributeHandler> w;
    w.Characteristic<Items::AmountAttribute>(2);
    w.Characteristic<Equipments::ProjectilesPerShotAttribute>(c.pellets);
    w.Characteristic<Equipments::SpreadAttribute>(2.0f);
    w.Characteristic<Combat::AttackDistanceAttribute>(c.fullSpreadDistance);
    w.Characteristic<AttackRateAttribute>(0.3f);
    const double start = Engine::Time::TimeSinceStart();
    w.Fire();
    // No step has run yet, so the first shot has to leave inside Fire itself.
    EXPECT_EQ(w.factory->spawns.size(), static_cast<std::size_t>(c.pellets)) << "one shot's pellets start together";
    const double ready = w.StepUntilReady();
    EXPECT_GE(ready - start, 0.3 - 1e-9) << "an empty shot still waits";
    ASSERT_EQ(w.factory->spawns.size(), static_cast<std::size_t>(2 * c.pellets));
    // The table's 0.5 only marks the case whose ratio is worked out here: 10.0125 / 20 is about
    // 0.5006. A flat 0.5 would bound the offset at 1.0, though a pellet may land 1.001 away.
    const float k = c.expectedFactor == 0.5f ? glm::distance(kMuzzle, kCentre) / 20.0f : c.expectedFactor;
    for (const auto& spawn : w.factory->spawns) {
      const glm::vec3 offset = spawn.target - kCentre;
      EXPECT_EQ(offset.y, 0.0f);
      EXPECT_LE(std::abs(offset.x), 2.0f * k + 1e-5f);
      EXPECT_LE(std::abs(offset.z), 2.0f * k + 1e-5f);
    }
    for (const auto& handle : w.factory->projectiles)
      EXPECT_TRUE((handle.Get()->ContainAttribute<Gameplay::EffectsTag, Equipments::ShotgunEffectAttribute>()));
  }
}

TEST(TurretShoot, TheMegaphoneScalesItsShotAndItsEffectNeverLooksDown) {
  TurretShootWorld<Turrets::MegaphoneShootAttributeHandler> w;
  w.Characteristic<Equipments::ScaleMultiplierAttribute>(2.0f);
  auto original = std::make_shared<Equipments::OriginalScaleAttribute>();
  original->SetValue({1.0f, 0.5f, 1.0f});
  w.unit.AddAttribute<Equipments::CharacteristicsTag, Equipments::OriginalScaleAttribute>(nullptr, original);
  w.Fire();
  w.world.Step(2);
  ASSERT_EQ(w.factory->projectiles.size(), 1u);
  ExpectNear(w.factory->spawns[0].target, kCentre, "aim");
  ExpectNear(w.factory->projectiles[0].Get()->GetTransform().LocalScale(), {2.0f, 1.0f, 2.0f}, "scale");
  // The straight line from muzzle to centre drops 0.5 over 10, a tilt of nearly 3 degrees. The
  // rotation must leave that drop out, so that forward stays +Z within the tolerance.
  const glm::quat effect = Turrets::MegaphoneShootAttributeHandler::EffectRotation(kMuzzle, kCentre);
  ExpectNear(effect * glm::vec3(0.0f, 0.0f, 1.0f), {0.0f, 0.0f, 1.0f}, "effect level with the muzzle");
}

TEST(TurretShoot, TheFireGunStreamsFlamesAlongItsSwingAndCoolsDownFromTheEnd) {
  {
    TurretShootWorld<Turrets::FireGunShootAttributeHandler> w;
    w.Characteristic<Equipments::AttackDurationAttribute>(0.3f);
    w.Characteristic<AttackRateAttribute>(0.2f);
    auto offset = std::make_shared<Equipments::OffsetAttribute>();
    w.unit.AddAttribute<Gameplay::VariablesTag, Equipments::OffsetAttribute>(nullptr, offset);
    w.handler.SetSwing(0.0f, 1.0f);
    offset->SetValue(1.5f);  // a still swing keeps the offset as set
    const double start = Engine::Time::TimeSinceStart();
    w.Fire();
    const double ready = w.StepUntilReady();
    ASSERT_GE(w.factory->spawns.size(), 3u);
    for (std::size_t i = 0; i < w.factory->spawns.size(); ++i) {
      EXPECT_LT(w.factory->spawns[i].time - start, 0.3) << "no flame after the stream";
      if (i > 0) {
        EXPECT_GE(w.factory->spawns[i].time - w.factory->spawns[i - 1].time, 0.06 - 1e-9);
      }
    }
    // The 0.3 s stream and the 0.2 s attack rate follow one another. Counted from the start, the
    // rate would already be over when the stream ends.
    EXPECT_GE(ready - start, 0.5 - 1e-9) << "the attack rate counts from the stream's end";
  }
  {
    TurretShootWorld<Turrets::FireGunShootAttributeHandler> empty;
    empty.Characteristic<AttackRateAttribute>(0.2f);
    empty.Fire();
    empty.StepUntilReady();
    EXPECT_TRUE(empty.factory->spawns.empty()) << "a stream of no duration fires no flame";
  }
  TurretShootWorld<Turrets::FireGunShootAttributeHandler> swing;
  auto swingOffset = std::make_shared<Equipments::OffsetAttribute>();
  swing.unit.AddAttribute<Gameplay::VariablesTag, Equipments::OffsetAttribute>(nullptr, swingOffset);
  swing.handler.SetSwing(2.0f, 1.0f);
  // Fire is not called, so the swing must run without a volley. At one cycle a second, 15 frames
  // reach the peak of 2; a frame either side costs only about 0.01 of the 0.05 allowed.
  swing.world.Step(15);  // a quarter period from waking
  EXPECT_NEAR(swingOffset->Value(), 2.0f, 0.05f);
}

TEST(TurretShoot, TheFireGunAimsBesideTheTargetByItsOffset) {
  TurretShootWorld<Turrets::FireGunShootAttributeHandler> w;
  // Shorter than one frame, so the stream is over after its first flame.
  w.Characteristic<Equipments::AttackDurationAttribute>(0.01f);
  auto offset = std::make_shared<Equipments::OffsetAttribute>();
  w.unit.AddAttribute<Gameplay::VariablesTag, Equipments::OffsetAttribute>(nullptr, offset);
  // The swing is stilled before the offset is set, so the 2 still holds when the flame aims and
  // (0, 1, 10) becomes (2, 1, 10).
  w.handler.SetSwing(0.0f, 0.0f);
  offset->SetValue(2.0f);
  w.Fire();
  w.StepUntilReady();
  ASSERT_EQ(w.factory->spawns.size(), 1u);
  ExpectNear(w.factory->spawns[0].target, kCentre + glm::vec3(2.0f, 0.0f, 0.0f), "aim moved along world x");
}

// The beam runs from the muzzle to the unit's target and then, once per ricochet, to another
// scanned target within reach. It may return to a target already hit, so three ricochets between
// two targets give four hits.
TEST(TurretShoot, TheLaserChainsThroughTheZoneAndSpawnsNothing) {
  struct Case {
    const char* name;
    int ricochets;
    float reach;
    float maxZ;
    std::vector<glm::vec3> beam;  // after the muzzle
  };
  // Exactly 3 from kCentre, so the case with a reach of 3 shows that the limit is inclusive.
  const glm::vec3 b(3.0f, 1.0f, 10.0f);
  // The far edge at 9.5 leaves out both targets at z 10, yet the first link remains: the edge
  // limits ricochets, not the opening hit.
  const std::vector<Case> cases = {
      {"no ricochet", 0, 10.0f, 100.0f, {kCentre}},
      {"alternates between two", 3, 10.0f, 100.0f, {kCentre, b, kCentre, b}},
      {"exactly at the reach", 1, 3.0f, 100.0f, {kCentre, b}},
      {"beyond the far edge", 3, 10.0f, 9.5f, {kCentre}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TurretShootWorld<Turrets::LaserShootAttributeHandler> w;
    TargetObject second(w.world, "Second", b);
    auto& scanner = w.world.Make("Scanner").AddComponent<ListScanner>();
    scanner.targets = {Engine::ComponentHandle<Engine::Component>(&w.target.target),
                       Engine::ComponentHandle<Engine::Component>(&second.target)};
    auto& provider = w.unitObject.AddComponent<RecordingProvider>();
    w.handler.SetZoneScanner(&scanner);
    w.handler.SetDamageProvider(&provider);
    w.handler.SetMaxZValue(c.maxZ);
    w.Characteristic<Combat::RicochetAmountAttribute>(c.ricochets);
    w.Characteristic<Combat::RicochetDistanceAttribute>(c.reach);
    w.Characteristic<Combat::RicochetDamageMultiplierAttribute>(0.5f);
    w.Fire();
    const std::vector<glm::vec3>& beam = w.handler.LastBeam();
    ASSERT_EQ(beam.size(), c.beam.size() + 1);
    ExpectNear(beam[0], kMuzzle, "muzzle");
    for (std::size_t i = 0; i < c.beam.size(); ++i) ExpectNear(beam[i + 1], c.beam[i], "link");
    ASSERT_EQ(provider.hits.size(), c.beam.size());
    EXPECT_EQ(provider.hits[0].multiplier, 1.0f);
    // The multiplier does not compound: the fourth hit is still at 0.5, not at 0.125.
    for (std::size_t i = 1; i < provider.hits.size(); ++i) EXPECT_EQ(provider.hits[i].multiplier, 0.5f);
    w.StepUntilReady();
    EXPECT_TRUE(w.factory->spawns.empty());
  }
}

namespace {

// The line renderers of the active children of `object`: the beams a laser is drawing.
std::vector<Engine::LineRenderer*> ShownBeams(Engine::GameObject& object) {
  std::vector<Engine::LineRenderer*> beams;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    Engine::GameObject& child = object.Child(i);
    // Only direct children are looked at. The muzzle has no line renderer, the template is
    // inactive, and a line already marked as destroyed must not count even if it is still listed.
    if (auto* line = child.GetComponent<Engine::LineRenderer>();
        line != nullptr && child.ActiveSelf() && !child.IsDestroyed())
      beams.push_back(line);
  }
  return beams;
}

}  // namespace

// Two beams with one ricochet each. At time scale 0 the copies must neither scroll nor vanish,
// which ties both to game time.
TEST(TurretShoot, EveryLaserBeamOfAVolleyIsDrawnByItsOwnLineCopyForTheAnimationDuration) {
  struct Case {
    const char* name;
    float timeScale;
    bool goneAfterwards;
  };
  const glm::vec3 b(3.0f, 1.0f, 10.0f);
  const std::vector<Case> cases = {{"game time runs", 1.0f, true}, {"game time stands still", 0.0f, false}};
  TestSupport::RegisterEngineTypes();  // beams are copied through content
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TurretShootWorld<Turrets::LaserShootAttributeHandler> w;
    TargetObject second(w.world, "Second", b);
    auto& scanner = w.world.Make("Scanner").AddComponent<ListScanner>();
    scanner.targets = {Engine::ComponentHandle<Engine::Component>(&w.target.target),
                       Engine::ComponentHandle<Engine::Component>(&second.target)};
    auto& provider = w.unitObject.AddComponent<RecordingProvider>();
    w.handler.SetZoneScanner(&scanner);
    w.handler.SetDamageProvider(&provider);
    auto& line = w.world.Make("Beam", &w.unitObject, false).AddComponent<Engine::LineRenderer>();
    auto material = std::make_shared<Engine::Material>();
    line.SetSharedMaterial(material);
    line.SetStartWidth(0.2f);
    w.handler.SetLineVFXTemplate(&line);
    w.Characteristic<Items::AmountAttribute>(2);
    w.Characteristic<Combat::RicochetAmountAttribute>(1);
    w.Characteristic<Combat::RicochetDistanceAttribute>(10.0f);
    w.Characteristic<Combat::AnimationDurationAttribute>(0.5f);
    // Far longer than the 0.5 s animation, so the beams have to go by their own duration and not
    // with the end of the volley.
    w.Characteristic<AttackRateAttribute>(5.0f);
    Engine::Time::SetTimeScale(c.timeScale);

    w.Fire();
    w.world.Step();
    std::vector<Engine::LineRenderer*> beams = ShownBeams(w.unitObject);
    ASSERT_EQ(beams.size(), 2u) << "one line per beam";
    EXPECT_EQ(provider.hits.size(), 4u);
    EXPECT_NE(beams[0]->DrawnMaterial(), beams[1]->DrawnMaterial()) << "each beam scrolls its own material";
    for (Engine::LineRenderer* beam : beams) {
      // Muzzle, target and one ricochet make three points; ASSERT keeps the indexed reads below
      // within the line.
      ASSERT_EQ(beam->PositionCount(), 3u);
      ExpectNear(beam->GetPosition(0), kMuzzle, "muzzle");
      ExpectNear(beam->GetPosition(1), kCentre, "target");
      ExpectNear(beam->GetPosition(2), b, "chained");
      EXPECT_FLOAT_EQ(beam->StartWidth(), 0.2f);
    }
    // With the step above this makes 15 frames, 0.25 of the 0.5 s.
    w.world.Step(14);  // half the duration since the volley: half the scroll
    const float expectedOffset = c.timeScale > 0.0f ? 0.1f : 0.0f;
    EXPECT_NEAR(beams[0]->DrawnMaterial()->GetTextureOffset("_MainTex").x, expectedOffset, 0.01f);
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), glm::vec2(0.0f)) << "the shared material stays";

    // This makes 45 frames, 0.75 s, unless the clock stands still.
    w.world.Step(30);  // past the duration
    EXPECT_EQ(ShownBeams(w.unitObject).size(), c.goneAfterwards ? 0u : 2u);
    EXPECT_FALSE(line.GetGameObject().IsDestroyed()) << "the template stays";
  }
}

// One warning over two volleys shows that it is not repeated for each volley. Each volley still
// lands one hit with neither scanner nor ricochets set.
TEST(TurretShoot, ALaserWithoutALineTemplateWarnsOnceAndStillHits) {
  TurretShootWorld<Turrets::LaserShootAttributeHandler> w;
  auto& provider = w.unitObject.AddComponent<RecordingProvider>();
  w.handler.SetDamageProvider(&provider);
  w.Characteristic<AttackRateAttribute>(0.1f);
  Engine::LogCapture log;
  for (int volley = 0; volley < 2; ++volley) {
    w.Fire();
    w.StepUntilReady();
  }
  EXPECT_EQ(provider.hits.size(), 2u);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "_lineVFXTemplate"));
  EXPECT_TRUE(ShownBeams(w.unitObject).empty());
}

TEST(TurretShoot, TheTemplatesContractServesWhenNeitherDefinitionNorUnitNamesOne) {
  TurretShootWorld<Turrets::ShotgunShootAttributeHandler> w;
  w.unit.RemoveAttribute<Fundamentals::StaticsTag, Combat::ProjectileContractAttribute>();
  w.handler.SetProjectileContract(Services::Assets::ReferenceInstantiateContract<Combat::Projectile>("TurretPellet"));
  w.Fire();
  w.StepUntilReady();
  // Neither an amount nor a pellet count is set, so a missing one has to count as 1.
  EXPECT_EQ(w.factory->spawns.size(), 1u);
}

TEST(TurretShoot, EachVolleyIsAnnouncedOnceOnTheBusWithItsShooterAndTarget) {
  TurretShootWorld<Turrets::RocketShootAttributeHandler> w;
  Factories::FactoriesManager factories;
  Units::UnitsManager units;
  Events::EventsManager bus;
  w.handler.Construct(factories, units, bus);
  // Given again after Construct, which receives a factories manager, so that the recording factory
  // is the last one set before the turret fires.
  w.handler.SetProjectilesFactory(w.factory);
  // The event's Weapon is expected to carry this value, while Shooter and Target match the names
  // of the game objects that TurretShootWorld makes.
  auto id = std::make_shared<Units::UnitAttribute>();
  id->SetValue("Rocket");
  w.unit.AddAttribute<Gameplay::ParametersTag, Units::UnitAttribute>(nullptr, id);
  w.Characteristic<Items::AmountAttribute>(3);
  std::vector<Events::ShotFiredEvent> shots;
  [[maybe_unused]] const auto token = bus.Subscribe<Events::ShotFiredEvent>([&](auto& shot) { shots.push_back(shot); });

  w.Fire();
  w.StepUntilReady();
  ASSERT_EQ(w.factory->spawns.size(), 3u);
  ASSERT_EQ(shots.size(), 1u) << "one record a volley, not a rocket";
  EXPECT_EQ(shots[0].Shooter, "Turret");
  EXPECT_EQ(shots[0].Weapon, "Rocket");
  EXPECT_EQ(shots[0].Target, "Target");

  // The marker is added again but the count stays at 1, so the event belongs to a volley that
  // really starts and not to the marker.
  w.unit.GetAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>()->SetValue({});
  w.Fire();
  w.world.Step(2);
  EXPECT_EQ(shots.size(), 1u) << "no target, no volley";
}
