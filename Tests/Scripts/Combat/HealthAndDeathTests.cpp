/*
 * Checks what happens to a unit, boss, projectile or carried weapon when health runs out or a
 * target is reached, stepping a physics scene frame by frame. The unit tests build a HealthWorld,
 * write its health through Damage, and read the deaths and releases it counts, along with layers
 * and enabled flags. The death itself happens inside the health write, so some checks come before
 * the first Step; the fall and the timed release need frames to pass. Frame counts assume 60 steps
 * a second, with a few frames of slack around each delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Health/BossHealthHandler.h"
#include "Combat/Specifics/Health/DeathDropWeapon.h"
#include "Combat/Specifics/Health/TargetReachedKillHandler.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/RigidBody.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "HealthWorld.h"
#include "Support/RecordingDevice.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"

using namespace HealthTestKit;
using Combat::DeathSettings;

namespace {
// The kill handler needs no more than an attributable container, so its test runs without a unit
// or health.
class ProjectileContainer : public Fundamentals::AttributableComponent {};
}  // namespace

TEST(HealthAttributeHandlerTest, HealthAtOrBelowZeroKillsExactlyOnceEvenWithTwoHitsInOneFrame) {
  struct Case {
    const char* name;
    std::vector<float> hits;  // all within one frame
    int deaths;
  };
  // Health starts at 10. In "second hit kills" it goes 10, 6, 0 and dies on the exact zero; in
  // "two killing hits" it goes -2, then -7, and the second crossing must not count again. "Wounded
  // only" stops at 0.5, which is still alive.
  const Case cases[] = {
      {"exactly zero", {10.0f}, 1},
      {"second hit kills", {4.0f, 6.0f}, 1},
      {"two killing hits", {12.0f, 5.0f}, 1},
      {"overkill then more", {30.0f, 1.0f, 1.0f}, 1},
      {"wounded only", {9.5f}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HealthWorld<> world;
    // The fixture sets the health to 1 before enabling the unit, so reading 10 here shows that the
    // refill ran.
    ASSERT_FLOAT_EQ(world.health->Value(), 10.0f) << "enabling refills the health";
    for (float hit : c.hits) world.Damage(hit);
    // A single frame is enough to expose a second death, and it ends before the release, which
    // comes two frames after the death.
    world.scene.Step();
    EXPECT_EQ(world.deaths, c.deaths);
    EXPECT_EQ(world.Dead(), c.deaths == 1);
    EXPECT_EQ(world.healthHandler.IsWatchingHealth(), c.deaths == 0) << "a dead unit's damage is not watched";
  }
}

TEST(DeathAttributeHandlerTest, TheSequenceSwitchesOffAtOnceAndReleasesTwoFramesLater) {
  HealthWorld<> world;
  world.Damage(10.0f);
  // No frame has run since the damage, so the mover and the collider must already be off when the
  // health write returns.
  EXPECT_FALSE(world.mover.IsActive());
  EXPECT_FALSE(world.collider.Enabled());
  EXPECT_EQ(world.releases, 0);
  world.scene.Step();
  EXPECT_EQ(world.releases, 0) << "one frame after the death";
  world.scene.Step();
  EXPECT_EQ(world.releases, 1) << "two frames after the death, with a release time of 0";
  // Two more seconds would show a release that repeats.
  world.scene.Step(120);
  EXPECT_EQ(world.releases, 1);
}

TEST(DeathAttributeHandlerTest, FallDownAndReleaseFollowTheirDelaysOnGameTime) {
  // The release time counts from the fall, not from the death: the fall comes about 60 frames in,
  // and the 0.5 s after it put the release near frame 93.
  DeathSettings settings = HealthWorld<>::Release(0.5f);
  settings.fallDown = true;
  settings.delayBeforeFallDownSeconds = 1.0f;
  // Bits 9 and 12 are both set, and the body is expected on layer 9.
  settings.fallDownLayerMask = (1u << kFallDownLayer) | (1u << 12);  // the lowest bit counts
  HealthWorld<> world(settings);
  world.Damage(10.0f);
  // The delay of 1 s is 60 frames. After 61 the body still has its old layer, and after 63 it has
  // the new one, so the start of the wait may cost a frame or two without failing the test.
  world.scene.Step(2 + 59);
  EXPECT_EQ(world.body.Layer(), kDefaultLayer);
  world.scene.Step(2);
  EXPECT_EQ(world.body.Layer(), kFallDownLayer);
  EXPECT_EQ(world.releases, 0);
  // 30 frames for the 0.5 s and one of slack, 94 frames after the death in all.
  world.scene.Step(31);
  EXPECT_EQ(world.releases, 1);
}

TEST(DeathAttributeHandlerTest, AUnitReleasedByAnotherOwnerIsNotReleasedAgainNorSunk) {
  DeathSettings settings = HealthWorld<>::Release(1.0f);
  settings.fallDown = true;
  settings.delayBeforeFallDownSeconds = 0.5f;
  settings.fallDownLayerMask = 1u << kFallDownLayer;
  HealthWorld<> world(settings);
  world.Damage(10.0f);
  // Five frames lie well before the fall at 0.5 s, so both the fall and the release are still
  // pending when the object is disabled.
  world.scene.Step(5);
  world.object.SetActive(false);  // the pool takes it back: the unit releases itself
  EXPECT_EQ(world.releases, 1);
  EXPECT_FALSE(world.Dead()) << "the disabled death handler takes the marker away";
  // Three seconds outlast the 0.5 s fall delay plus the 1 s release time, so a wait that survived
  // the disabling would show up as a second release or a changed layer.
  world.scene.Step(180);
  EXPECT_EQ(world.releases, 1);
  EXPECT_EQ(world.body.Layer(), kDefaultLayer);
}

TEST(DeathAttributeHandlerTest, ARevivedUnitHasFullHealthItsDefaultLayerAndDiesAgain) {
  DeathSettings settings = HealthWorld<>::Release(0.0f);
  settings.fallDown = true;
  settings.fallDownLayerMask = 1u << kFallDownLayer;
  HealthWorld<> world(settings);
  // Overkill leaves the health at -15, so the next life must set it to the maximum; adding 10
  // would give -5.
  world.Damage(25.0f);
  world.scene.Step(3);
  // Without this the layer check after the reuse would pass even if the body had never left its
  // default layer.
  ASSERT_EQ(world.body.Layer(), kFallDownLayer);
  world.Reuse();
  EXPECT_FALSE(world.Dead());
  EXPECT_FLOAT_EQ(world.health->Value(), 10.0f);
  EXPECT_EQ(world.body.Layer(), kDefaultLayer);
  EXPECT_TRUE(world.mover.IsActive());
  EXPECT_TRUE(world.collider.Enabled());
  world.Damage(10.0f);
  // The counter runs on across both lives, so 2 means one death in each.
  EXPECT_EQ(world.deaths, 2) << "the next life is watched again";
}

TEST(DeathAttributeHandlerTest, AnEmptyLayerMaskLeavesTheLayerWithAWarning) {
  DeathSettings settings = HealthWorld<>::Release(0.0f);
  settings.fallDown = true;
  settings.fallDownLayerMask = 0;
  // The capture starts before the world is built, so it covers the setup as well as the death.
  Engine::LogCapture log;
  HealthWorld<> world(settings);
  world.Damage(10.0f);
  world.scene.Step(3);
  EXPECT_EQ(world.body.Layer(), kDefaultLayer);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"_fallDownLayer\" names no layer"));
  EXPECT_EQ(world.releases, 1) << "the release still follows";
}

TEST(BossHealthHandlerTest, ReportsEveryWatchedChangeIncludingTheKillButNotTheRefill) {
  Events::EventsManager bus;
  std::vector<std::pair<float, float>> reports;
  bus.Subscribe<Events::BossHealthChangedEvent>(
      [&](Events::BossHealthChangedEvent& e) { reports.emplace_back(e.MaxHealth, e.CurrentHealth); });
  // Swaps the health handler alone; the default death handler stays, which is why deaths can still
  // be counted.
  HealthWorld<Combat::BossHealthHandler> world;
  int barRefreshes = 0;
  world.healthHandler.OnHealthBarRefresh.Subscribe([&](auto&) { ++barRefreshes; });
  // Injection happens before enabling in a real scope; the refill has already run here.
  world.healthHandler.Construct(bus);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(barRefreshes, 0) << "the refill is silent";
  world.Damage(4.0f);
  world.Damage(7.0f);
  world.Damage(1.0f);  // no longer watched
  // Each pair is maximum, then current health: 10 - 4 = 6, then 6 - 7 = -1, reported without
  // clamping to zero. The third hit lowers the health to -2 after the death and adds no pair.
  const std::vector<std::pair<float, float>> expected{{10.0f, 6.0f}, {10.0f, -1.0f}};
  EXPECT_EQ(reports, expected);
  EXPECT_EQ(barRefreshes, 2);
  EXPECT_EQ(world.deaths, 1);
}

TEST(TargetReachedKillHandlerTest, ListenersSeeTheDeathBeforeTheMarkerGoes) {
  TestSupport::PhysicsScene scene;
  Engine::GameObject& object = scene.Make("Projectile");
  // The object stays inactive until the handler knows its container, so that enabling finds the
  // wiring complete.
  object.SetActive(false);
  auto& container = object.AddComponent<ProjectileContainer>();
  auto& handler = object.AddComponent<Combat::TargetReachedKillHandler>();
  handler.SetAttributable(&container);
  object.SetActive(true);
  // Both listeners write into one list, which makes their relative order testable.
  std::vector<std::string> seen;
  container.OnAttributeAdded.Subscribe([&](const auto&, const auto& attribute) {
    if (Fundamentals::IsInstance<Combat::DeathAttribute>(*attribute)) seen.push_back("death added");
  });
  container.OnAttributeRemoved.Subscribe([&](const auto&, const auto& attribute) {
    if (Fundamentals::IsInstance<Equipments::TargetReachedAttribute>(*attribute)) seen.push_back("reached removed");
  });
  // Adding the marker runs the whole chain before the call returns; no frame is stepped.
  container.AddAttribute<Gameplay::EffectsTag, Equipments::TargetReachedAttribute>(
      nullptr, std::make_shared<Equipments::TargetReachedAttribute>());
  EXPECT_EQ(seen, (std::vector<std::string>{"death added", "reached removed"}));
  EXPECT_FALSE((container.ContainAttribute<Gameplay::EffectsTag, Equipments::TargetReachedAttribute>()));
}

TEST(DeathDropWeaponTest, TheWeaponFallsAtDeathAndIsCarriedAgainOnReuse) {
  HealthWorld<> world;
  // The fixture has already enabled the unit, so it is switched off while the weapon is attached
  // and comes up again with everything in place.
  world.object.SetActive(false);
  // The gun hangs under the hand, which belongs to the unit, while the new parent lies outside it.
  // A dropped gun therefore leaves the unit's hierarchy.
  Engine::GameObject& hand = world.scene.Make("Hand", {0.4f, 1.1f, 0.3f}, kDefaultLayer, &world.object);
  Engine::GameObject& drops = world.scene.Make("Drops", {5.0f, 0.0f, 0.0f});
  Engine::GameObject& gun = world.scene.Make("Gun", {0.0f, 0.0f, 0.2f}, kDefaultLayer, &hand);
  auto& device = gun.AddComponent<TestSupport::RecordingDevice>();
  auto& gunCollider = gun.AddComponent<Engine::BoxCollider>();
  gunCollider.SetSize({0.1f, 0.1f, 0.5f});
  auto& gunBody = gun.AddComponent<Engine::RigidBody>();
  // The gun's collider and body are published as attributes of the device. The drop component is
  // given just the unit and the new parent, so it has to reach them through the device the unit
  // holds.
  auto colliderAttribute = std::make_shared<Combat::ColliderAttribute>();
  colliderAttribute->SetValue(Engine::ComponentHandle<Engine::Collider>(&gunCollider));
  device.AddAttribute<Fundamentals::StaticsTag, Combat::ColliderAttribute>(nullptr, colliderAttribute);
  auto bodyAttribute = std::make_shared<Combat::RigidbodyAttribute>();
  bodyAttribute->SetValue(Engine::ComponentHandle<Engine::RigidBody>(&gunBody));
  device.AddAttribute<Fundamentals::StaticsTag, Combat::RigidbodyAttribute>(nullptr, bodyAttribute);
  auto held = std::make_shared<Combat::DeviceAttribute>();
  held->SetValue(Combat::DeviceAttribute::DeviceHandle(&device));
  world.unit.AddAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>(nullptr, held);
  auto& drop = world.object.AddComponent<Combat::DeathDropWeapon>();
  drop.SetUnit(&world.unit);
  drop.SetNewParent(&drops.GetTransform());
  world.object.SetActive(true);

  EXPECT_FALSE(gunCollider.Enabled()) << "a carried weapon does not collide";
  EXPECT_TRUE(gunBody.IsKinematic());
  world.Damage(10.0f);
  const glm::vec3 worldPose = gun.GetTransform().Position();
  EXPECT_EQ(gun.GetTransform().Parent(), &drops.GetTransform());
  EXPECT_NEAR(glm::length(gun.GetTransform().Position() - worldPose), 0.0f, 1e-5f) << "dropped where it was";
  EXPECT_TRUE(gunCollider.Enabled());
  EXPECT_FALSE(gunBody.IsKinematic());
  world.scene.Step(60);
  // Measured after one second, against the height read right after the death.
  EXPECT_LT(gun.GetTransform().Position().y, worldPose.y - 0.5f) << "it falls";

  world.Reuse();
  EXPECT_EQ(gun.GetTransform().Parent(), &hand.GetTransform());
  // The offset under the hand is compared, not the world position: the gun must get back the local
  // pose it had before the drop, although it has fallen in the meantime.
  EXPECT_NEAR(glm::length(gun.GetTransform().LocalPosition() - glm::vec3(0.0f, 0.0f, 0.2f)), 0.0f, 1e-5f);
  EXPECT_FALSE(gunCollider.Enabled());
  EXPECT_TRUE(gunBody.IsKinematic());
}
