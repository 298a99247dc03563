/*
 * Runs the game's own melee enemy from the content catalogue, so the tests cover the template's
 * settings as well as the code. Both spawn it, write its health directly and advance the loop by
 * virtual frames, 60 to the second. The first follows death and release; the second follows a
 * tilt, a ragdoll fall and a reuse. Both end by requiring that nothing was logged as a warning or
 * an error.
 */
#include <gtest/gtest.h>

#include "Combat/Specifics/Ragdolls/RagdollController.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/ContentWorld.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Interfaces/AttackData.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace {

using namespace Implementations;

TEST(MeleeEnemyDeathTest, TheGamesMeleeEnemyDiesAtZeroHealthAndIsReleasedASecondLater) {
  // Created before the world, so problems logged while the content loads count too.
  Engine::LogCapture log;
  TestSupport::ContentWorld world{{.navigation = true}};  // the enemy walks with a navigation agent
  auto& loop = world.Loop();
  auto& content = world.Content();
  auto spawned = content.InstantiateAsync("MeleeEnemy");
  loop.RunVirtualFrames(1);
  ASSERT_TRUE(spawned.Succeeded()) << spawned.Error();
  auto& unit = *spawned.Result().Get()->GetComponent<Units::Unit>();
  int releases = 0;
  unit.OnReleased().Subscribe([&](auto&) { ++releases; });
  const auto health = unit.GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>();
  ASSERT_TRUE(health);
  // Compared with its own maximum, so the template's health can be retuned without touching the
  // test.
  ASSERT_FLOAT_EQ(health->Value(), health->MaxValue());

  // No hit is involved: the fall of the value alone has to bring the death, and the marker is
  // expected before any frame runs.
  health->SetValue(0.0f);
  EXPECT_TRUE((unit.ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>()));
  // A release time of one second is 60 frames. None has come after 61 and exactly one after 63, so
  // a frame or two of start-up is allowed for.
  loop.RunVirtualFrames(2 + 59);
  EXPECT_EQ(releases, 0);
  loop.RunVirtualFrames(2);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);
}

// The shipped melee enemy flinches and falls as its template says: a hit tilts its body away
// from the shot, the killing hit throws its ragdoll along the shot and leaves it lying, and
// the enemy reused from its pool stands in its authored pose with its bodies kinematic again.
TEST(MeleeEnemyDeathTest, TheGamesMeleeEnemyTiltsWhenHitAndFallsAsARagdollAlongTheKillingShot) {
  Engine::LogCapture log;
  TestSupport::ContentWorld world{{.navigation = true}};
  auto& loop = world.Loop();
  auto& content = world.Content();
  auto spawned = content.InstantiateAsync("MeleeEnemy");
  loop.RunVirtualFrames(1);
  ASSERT_TRUE(spawned.Succeeded()) << spawned.Error();
  Engine::GameObject& enemy = *spawned.Result().Get();
  auto& unit = *enemy.GetComponent<Units::Unit>();
  auto* ragdoll = enemy.GetComponent<Combat::RagdollController>();
  auto* receiver = enemy.GetComponent<Combat::IDamageReceiver>();
  Engine::GameObject* body = nullptr;
  for (std::size_t i = 0; i < enemy.ChildCount(); ++i)
    if (enemy.Child(i).Name() == "Body") body = &enemy.Child(i);
  ASSERT_TRUE(ragdoll && receiver && body);
  auto* bodyRigid = body->GetComponent<Engine::RigidBody>();
  ASSERT_NE(bodyRigid, nullptr);
  // Taken before the first hit, as the reference for the pose after the reuse.
  const glm::vec3 restPosition = body->GetTransform().LocalPosition();
  const auto health = unit.GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>();
  // Raises the event without going through ReceiveDamage, so it takes no health away. The health
  // must be set before each shot, because it decides whether the enemy tilts or falls.
  const auto shot = [&](glm::vec3 direction) {
    auto attack = std::make_shared<Combat::AttackData>();
    auto move = std::make_shared<Combat::MoveDirectionAttribute>();
    move->SetValue(direction);
    attack->AddAttribute<Gameplay::VariablesTag, Combat::MoveDirectionAttribute>(nullptr, move);
    receiver->OnDamageReceived().Raise(attack);  // as the receiver announces an applied hit
  };

  health->SetValue(health->MaxValue() * 0.5f);
  shot({1.0f, 0.0f, 0.0f});
  loop.RunVirtualFrames(3);
  // w is the cosine of half the rotation angle, so less than 0.9999 means a tilt of more than
  // about 1.6 degrees.
  EXPECT_LT(std::abs(body->GetTransform().LocalRotation().w), 0.9999f) << "the hit tilts the body";
  EXPECT_FALSE(ragdoll->IsRagdollOn()) << "a hit the enemy survives only tilts it";
  EXPECT_FALSE(bodyRigid->Enabled()) << "a standing enemy's ragdoll bodies stay out of the physics world";
  loop.RunVirtualFrames(30);
  EXPECT_NEAR(std::abs(body->GetTransform().LocalRotation().w), 1.0f, 1e-5f) << "the tilt swings back";

  // The fall is measured in world space from here, since the body should travel along the shot's z
  // axis.
  const glm::vec3 before = body->GetTransform().Position();
  health->SetValue(0.0f);
  shot({0.0f, 0.0f, 1.0f});
  loop.RunVirtualFrames(3);
  EXPECT_TRUE(ragdoll->IsRagdollOn());
  EXPECT_TRUE(ragdoll->IsDead());
  EXPECT_FALSE(bodyRigid->IsKinematic());
  EXPECT_TRUE(bodyRigid->Enabled());
  loop.RunVirtualFrames(20);
  EXPECT_GT(body->GetTransform().Position().z, before.z + 0.1f) << "thrown along the killing shot";

  // The enemy has been dead for 23 frames, so its own release is still to come. Switching it off
  // and on stands for the trip through the pool and has to undo the ragdoll.
  enemy.SetActive(false);
  enemy.SetActive(true);
  loop.RunVirtualFrames(1);
  EXPECT_FALSE(ragdoll->IsDead());
  EXPECT_TRUE(bodyRigid->IsKinematic());
  EXPECT_FALSE(bodyRigid->Enabled());
  // The local position is compared, which leaves out where the enemy itself stands.
  const glm::vec3 reused = body->GetTransform().LocalPosition();
  EXPECT_NEAR(glm::length(reused - restPosition), 0.0f, 1e-4f) << "the reused enemy stands in its authored pose";
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
