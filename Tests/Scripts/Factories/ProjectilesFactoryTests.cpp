/*
 * Follows projectiles from the spawn request through flight, release and reuse. A gun with a
 * speed, held by an owner with a unit id, is all the factory is given; the tests then read from
 * the spawned projectile which values were copied, which were worked out from start and target,
 * and which were cleared. Spawns finish in a later frame, so most tests wait through Await, while
 * unknown ids are answered without any step. Released projectiles return to a pool, which makes
 * leftover state the main thing to guard against.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Projectile.h"
#include "Combat/Specifics/Projectiles/ProjectileMovementController.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Factories/Specifics/ProjectilesFactory.h"
#include "FactoryTestWorld.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Support/RecordingDevice.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using Combat::Projectile;
using Factories::ProjectilesFactory;
using Gameplay::EffectsTag;
using Gameplay::StatusesTag;
using Gameplay::VariablesTag;

namespace {

// A bare attribute container plays the unit, so no handler of a real unit prefab takes part in
// these tests.
class Owner : public Fundamentals::AttributableComponent {};

/// The factory over the "Shot" prefab, and a pistol held by a unit of id "Walker".
struct ProjectilesWorld : FactoryTests::FactoryWorld {
  // Members are initialised from top to bottom, so each object has to stand above the component
  // that is added to it.
  ProjectilesFactory factory;
  Engine::GameObject& ownerObject = assets.world.Make("Enemy");
  Owner& owner = ownerObject.AddComponent<Owner>();
  Engine::GameObject& gunObject = assets.world.Make("Gun");
  TestSupport::RecordingDevice& gun = gunObject.AddComponent<TestSupport::RecordingDevice>();

  ProjectilesWorld() {
    factory.Construct(assetsManager);
    factory.SetProjectileContract("shot", std::make_shared<ProjectilesFactory::Contract>("Shot"));
    owner.AddAttribute<Gameplay::ParametersTag, Units::UnitAttribute>(nullptr,
                                                                      std::make_shared<Units::UnitAttribute>("Walker"));
    // The speed belongs to the gun, and shots are expected to carry the same 10. The child test
    // derives its velocity from this number.
    auto speed = std::make_shared<Combat::MovementSpeedAttribute>();
    speed->SetMaxValue(10.0f);
    speed->SetValue(10.0f);
    gun.AddAttribute<Equipments::CharacteristicsTag, Combat::MovementSpeedAttribute>(nullptr, speed);
    // SpawnProjectile receives only the gun, so the "Walker" damage source can be reached only
    // through the owner set here.
    gun.Activate(owner);
  }

  ProjectilesFactory::ProjectileHandle Fire(glm::vec3 start, glm::vec3 target, glm::quat rotation) {
    return assets.Await(factory.SpawnProjectile("shot", &gun, start, target, rotation, false));
  }
};

}  // namespace

TEST(ProjectilesFactory, AnUnknownIdGivesNoProjectileAtOnce) {
  ProjectilesWorld w;
  const auto spawn = w.factory.SpawnProjectile("nothing", &w.gun, {}, {0, 0, 1}, glm::quat(1, 0, 0, 0), false);
  // No frame has been stepped, so the request must already be complete when the call returns.
  // Callers can therefore read an empty result at once for an unknown id.
  ASSERT_TRUE(spawn.IsCompleted());
  EXPECT_FALSE(spawn.Result().IsValid());
  const auto child = w.factory.SpawnChildProjectile("nothing", w.owner, {}, {}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(child.IsCompleted());
  EXPECT_FALSE(child.Result().IsValid());
}

TEST(ProjectilesFactory, AShotIsPlacedDressedAndHandedOverInALaterFrame) {
  ProjectilesWorld w;
  const glm::quat rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  // The frame number is taken before the request, so the strict comparison below fails if the
  // projectile is handed over in the frame that asked for it.
  const std::uint64_t frame = Engine::Time::FrameCount();
  const auto spawn = w.factory.SpawnProjectile("shot", &w.gun, {1, 2, 3}, {1, 0, 13}, rotation, false);
  const auto shot = w.assets.Await(spawn);
  ASSERT_TRUE(shot.IsValid());
  EXPECT_GT(Engine::Time::FrameCount(), frame);
  EXPECT_EQ((shot->GetAttribute<VariablesTag, Combat::StartPositionAttribute>()->Value()), glm::vec3(1, 2, 3));
  // The target (1, 0, 13) lies below the start height of 2, so its y becomes 2 and the shot flies
  // level instead of into the ground.
  EXPECT_EQ((shot->GetAttribute<VariablesTag, Combat::EndPositionAttribute>()->Value()), glm::vec3(1, 2, 13))
      << "a target below the muzzle is raised to its height";
  EXPECT_EQ((shot->GetAttribute<Fundamentals::DynamicsTag, DpsManager::DamageSourceAttribute>()->Value()), "Walker");
  // The projectile keeps a handle to the gun itself, so the pointers are compared, not the values.
  EXPECT_EQ((shot->GetAttribute<VariablesTag, Combat::DeviceAttribute>()->Value().Get()), &w.gun);
  EXPECT_EQ((shot->GetAttribute<Equipments::CharacteristicsTag, Combat::MovementSpeedAttribute>()->Value()), 10.0f);
}

// A projectile's first life leaves statuses, effect markers and distance behind; its
// next life from the pool starts where it is fired, with none of them.
TEST(ProjectilesFactory, AReusedProjectileStartsWithoutStatusesEffectsOrDistance) {
  ProjectilesWorld w;
  const auto first = w.Fire({0, 1, 0}, {0, 1, 10}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(first.IsValid());
  // At speed 10 and sixty steps a second, 20 steps cover roughly 3 units, well beyond the 1 unit
  // that separates a used mover from a fresh one.
  w.assets.world.Step(20);
  // This pointer is read again after the reuse; that holds because the second shot is asserted to
  // be the same instance.
  auto* mover = first->GetGameObject().GetComponent<Combat::ProjectileMovementController>();
  ASSERT_NE(mover, nullptr);
  EXPECT_GT(mover->TotalDistance(), 1.0f);
  // One leftover is put under the statuses tag and one under the effects tag, so both groups have
  // to be cleared for the checks below to pass.
  first->AddAttribute<StatusesTag, Status::ImposedStatusesAttribute>();
  first->AddAttribute<EffectsTag, Combat::DeathAttribute>();
  ProjectilesFactory::ReleaseProjectile(first);
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());

  // The second shot starts somewhere else, so a start position left over from the first life would
  // show.
  const auto second = w.Fire({5, 1, 5}, {5, 1, 15}, glm::quat(1, 0, 0, 0));
  ASSERT_EQ(second.Get(), first.Get()) << "the pooled instance is reused";
  EXPECT_FALSE((second->ContainAttribute<StatusesTag, Status::ImposedStatusesAttribute>()));
  EXPECT_FALSE((second->ContainAttribute<EffectsTag, Combat::DeathAttribute>()));
  // The limit is 1 and not exactly 0 because the mover may already have run for a few frames while
  // Fire waited for the spawn.
  EXPECT_LT(mover->TotalDistance(), 1.0f) << "the distance restarts at 0";
  EXPECT_EQ((second->GetAttribute<VariablesTag, Combat::StartPositionAttribute>()->Value()), glm::vec3(5, 1, 5));
}

TEST(ProjectilesFactory, ReleasingWhatIsGoneDoesNothing) {
  // A default handle refers to nothing. The test passes if the call returns without touching a
  // projectile.
  ProjectilesFactory::ReleaseProjectile(ProjectilesFactory::ProjectileHandle());
}

TEST(ProjectilesFactory, TheWarmUpDressesAndReturnsEveryKindWithoutErrors) {
  ProjectilesWorld w;
  Engine::LogCapture log;
  w.factory.PreloadProjectiles();
  // The warm-up spawns arrive over later frames, so the world is stepped before the shot is fired
  // and the log is read.
  w.assets.world.Step(10);
  const auto shot = w.Fire({0, 1, 0}, {0, 1, 10}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(shot.IsValid());
  // A projectile that went through the warm-up must carry the values of the gun that now fires it.
  EXPECT_EQ((shot->GetAttribute<Fundamentals::DynamicsTag, DpsManager::DamageSourceAttribute>()->Value()), "Walker");
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST(ProjectilesFactory, AChildTakesItsParentsValuesButNotItsEffectsAndAimsFromItsOwnStart) {
  ProjectilesWorld w;
  const auto parent = w.Fire({0, 1, 0}, {0, 1, 10}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(parent.IsValid());
  // The marker goes on the parent before the child is requested, so copying the parent's effects
  // along with its other values would be noticed.
  parent->AddAttribute<EffectsTag, Combat::DeathAttribute>();
  // No device is passed here. The gun and the damage source checked below have to come from the
  // parent's attributes.
  const auto child = w.assets.Await(w.factory.SpawnChildProjectile("shot", *parent.Get(), {0, 4, 0}, {0, 0, 3},
                                                                   glm::quat(1, 0, 0, 0)));
  ASSERT_TRUE(child.IsValid());
  ASSERT_NE(child.Get(), parent.Get());
  EXPECT_EQ((child->GetAttribute<VariablesTag, Combat::DeviceAttribute>()->Value().Get()), &w.gun);
  EXPECT_EQ((child->GetAttribute<Fundamentals::DynamicsTag, DpsManager::DamageSourceAttribute>()->Value()), "Walker");
  EXPECT_FALSE((child->ContainAttribute<EffectsTag, Combat::DeathAttribute>()));
  // Unlike a shot from a gun, whose low target is raised to the start height, the child keeps y 0
  // although it starts at y 4.
  EXPECT_EQ((child->GetAttribute<VariablesTag, Combat::EndPositionAttribute>()->Value()), glm::vec3(0, 0, 3))
      << "a child's end below its start stays there";
  EXPECT_EQ((child->GetAttribute<VariablesTag, Combat::StartPositionAttribute>()->Value()), glm::vec3(0, 4, 0));
  // By now its mover has made the aim its velocity, at the speed it inherited.
  const glm::vec3 velocity = child->GetAttribute<VariablesTag, Combat::MoveDirectionAttribute>()->Value();
  // From (0, 4, 0) to (0, 0, 3) the offset is (0, -4, 3) with length 5, so the direction is (0,
  // -0.8, 0.6) and speed 10 gives (0, -8, 6). Aiming from the parent's start at y 1 would give a y
  // of about -3.2 instead.
  EXPECT_NEAR(velocity.y, -8.0f, 1e-4f);
  EXPECT_NEAR(velocity.z, 6.0f, 1e-4f);
}
