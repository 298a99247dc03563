/*
 * Tests how an enemy reacts to hits: a surviving hit tilts the spine and lets it swing back, a
 * killing one throws the ragdoll. Each test builds an ImpactWorld and calls Hit, which lowers the
 * health and then raises the damage event the controller listens to. The health at that moment
 * decides between flinch and throw, so the order inside Hit matters. The flinch is read from the
 * controller, the spine's rotation and the constraint weights; the throw is read from a counter
 * and a direction recorded when the ragdoll reports it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "Combat/Specifics/HitImpact/EnemyHitImpactController.h"
#include "Combat/Specifics/HitImpact/RotationConstraint.h"
#include "Combat/Specifics/Ragdolls/RagdollController.h"
#include "Engine/Core/EulerAngles.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Support/PhysicsScene.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using Combat::EnemyHitImpactController;
using Combat::HitImpactSettings;

namespace {

/// Takes each hit as it comes: the test lowers the health first, as a real receiver would.
class HitRelay : public Engine::Component, public Combat::IDamageReceiver {
 public:
  using Combat::IDamageReceiver::ReceiveDamage;
  // Data that is not an AttackData, a null pointer included, is dropped without an event.
  void ReceiveDamage(const std::shared_ptr<Fundamentals::IData>& data) override {
    if (auto attackData = std::dynamic_pointer_cast<Combat::AttackData>(data)) _onDamageReceived.Raise(attackData);
  }
  DamageEvent& OnDamageReceived() override { return _onDamageReceived; }

 private:
  DamageEvent _onDamageReceived;
};

// The random range runs from 5 to 5, which takes the chance out of it: every hit rolls exactly 5,
// and the tests can expect exact tilts.
HitImpactSettings Tuning() {
  return {.ragdollDeath = true,
          .maxSideForce = 30.0f,
          .hitDurationSeconds = 0.2f,
          .returnDurationSeconds = 0.3f,
          .maxForwardForce = 10.0f,
          .randomForwardForcePerHit = {5.0f, 5.0f},
          .ragdollForce = 50.0f,
          .hitPos = {0.0f, 1.0f, 0.0f}};
}

// Members initialise from top to bottom, so the scene comes first and each object precedes its
// components. The enemy stays inactive until the constructor has set its health, ragdoll and rig.
struct ImpactWorld {
  TestSupport::PhysicsScene scene;
  Engine::GameObject& object = Inactive(scene.Make("Enemy"));
  Engine::GameObject& spine = scene.Make("Spine", {0.0f, 1.2f, 0.0f}, 0, &object);
  Engine::GameObject& hips = scene.Make("Hips", {0.0f, 1.0f, 0.0f}, 0, &object);
  Units::Unit& unit = object.AddComponent<Units::Unit>();
  HitRelay& receiver = object.AddComponent<HitRelay>();
  Combat::RagdollController& ragdoll = object.AddComponent<Combat::RagdollController>();
  Combat::RotationConstraint& upper = spine.AddComponent<Combat::RotationConstraint>();
  Combat::RotationConstraint& lower = hips.AddComponent<Combat::RotationConstraint>();
  EnemyHitImpactController& impact = object.AddComponent<EnemyHitImpactController>();
  std::shared_ptr<Equipments::HealthAttribute> health = std::make_shared<Equipments::HealthAttribute>();
  int throws = 0;
  glm::vec3 thrown{0.0f};

  explicit ImpactWorld(const HitImpactSettings& settings = Tuning()) {
    ragdoll.SetPhysics(&scene.physics);
    unit.AddAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>(nullptr,
                                                                         std::make_shared<Items::UniqueIdAttribute>());
    health->SetMaxValue(10.0f);
    health->SetValue(10.0f);
    unit.AddAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>(nullptr, health);
    hips.AddComponent<Engine::BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
    auto& body = hips.AddComponent<Engine::RigidBody>();
    // Gravity would add a downward part to the velocity and bend the recorded throw direction.
    body.SetUseGravity(false);
    ragdoll.SetBodies(&body, {&body}, {});
    impact.SetSettings(settings);
    impact.SetEnemy(&unit, &receiver, &ragdoll);
    impact.SetRig(&spine.GetTransform(), {&upper, &lower});
    object.SetActive(true);
    // The body already moves when OnHit is raised, so the direction can be taken here. Normalising
    // drops the strength, and the expected values need not know the ragdoll's force.
    ragdoll.OnHit.Subscribe([this, &body] {
      ++throws;
      thrown = glm::normalize(body.Velocity());
    });
  }
  static Engine::GameObject& Inactive(Engine::GameObject& created) {
    created.SetActive(false);
    return created;
  }
  /// A hit along `direction` (none when zero) that lowers the health by `damage`.
  void Hit(glm::vec3 direction, float damage = 1.0f) {
    health->SetValue(health->Value() - damage);
    auto attack = std::make_shared<Combat::AttackData>();
    // A zero vector cannot be normalised, so such a hit carries no direction attribute at all,
    // which is the case the controller has to cope with.
    if (glm::length(direction) > 0.0f) {
      auto move = std::make_shared<Combat::MoveDirectionAttribute>();
      move->SetValue(direction);
      attack->AddAttribute<Gameplay::VariablesTag, Combat::MoveDirectionAttribute>(nullptr, move);
    }
    receiver.ReceiveDamage(attack);
  }
  glm::quat Tilt() const { return spine.GetTransform().LocalRotation(); }
};

// A quaternion and its negative describe the same rotation, hence the absolute value. The dot
// product is the cosine of half the angle between them, so the limit lets about half a degree
// through.
bool SameRotation(glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }

}  // namespace

TEST(EnemyHitImpactControllerTest, TheTiltLeansAwayFromTheShotAndSwingsBack) {
  struct Case {
    glm::vec3 direction;
    float sideDegrees;
  };
  // The side tilt is 30 degrees times the x part of the shot's horizontal direction. (2, 0, 0)
  // gives 30 whatever its length, (-1, 5, 0) ignores the height and gives -30, and the diagonal
  // (1, 0, 1) gives 30 * 0.707, about 21.2.
  const Case cases[] = {
      {{0.0f, 0.0f, -1.0f}, 0.0f},
      {{2.0f, 0.0f, 0.0f}, 30.0f},
      {{-1.0f, 5.0f, 0.0f}, -30.0f},
      {{1.0f, 0.0f, 1.0f}, 30.0f * std::sqrt(0.5f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.direction.x << "," << c.direction.y << "," << c.direction.z);
    ImpactWorld world;
    world.Hit(c.direction);
    EXPECT_TRUE(world.impact.IsRotating());
    world.scene.Step(9);  // past the 0.1 s tilt, within the 0.2 s hit phase
    EXPECT_TRUE(SameRotation(world.Tilt(), Engine::EulerAngles::ToRotation({10.0f, 0.0f, c.sideDegrees})));
    // Nine frames are 0.15 s of the 0.2 s rise, so the weight is about 0.75. One frame more or
    // less would shift it by 0.083, beyond the tolerance.
    EXPECT_NEAR(world.upper.Weight(), 9.0f / 60.0f / 0.2f, 0.03f);
    world.scene.Step(22);  // 0.52 s: the weights are back at 0
    EXPECT_FLOAT_EQ(world.upper.Weight(), 0.0f);
    EXPECT_FLOAT_EQ(world.lower.Weight(), 0.0f);
    // The weights reach zero before the tilt has ended, so a zero weight does not mean the flinch
    // is over.
    EXPECT_TRUE(world.impact.IsRotating());
    world.scene.Step(20);  // 0.85 s: the backward tilt has run out and the flinch ends
    EXPECT_FALSE(world.impact.IsRotating());
    EXPECT_TRUE(SameRotation(world.Tilt(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
    EXPECT_FLOAT_EQ(world.impact.CurrentForwardForce(), 0.0f);
  }
}

TEST(EnemyHitImpactControllerTest, HitsBeforeTheSwingBackEndsAddToTheBackwardTilt) {
  ImpactWorld world;
  world.Hit({0.0f, 0.0f, -1.0f});
  // The roll of 5 is raised to 10, the value of maxForwardForce. That setting is no ceiling: the
  // following hits add their 5 on top and reach 15 and 20.
  EXPECT_FLOAT_EQ(world.impact.CurrentForwardForce(), 10.0f) << "at least the smallest tilt";
  world.scene.Step(3);
  world.Hit({0.0f, 0.0f, -1.0f});
  EXPECT_FLOAT_EQ(world.impact.CurrentForwardForce(), 15.0f);
  world.Hit({0.0f, 0.0f, -1.0f});
  EXPECT_FLOAT_EQ(world.impact.CurrentForwardForce(), 20.0f);
  // One second lets the flinch finish. The next hit then starts from 10 again instead of
  // continuing to 25.
  world.scene.Step(60);
  ASSERT_FALSE(world.impact.IsRotating());
  world.Hit({0.0f, 0.0f, -1.0f});
  EXPECT_FLOAT_EQ(world.impact.CurrentForwardForce(), 10.0f);
}

TEST(EnemyHitImpactControllerTest, ANoughtStrengthStopsFlinchesButNotTheDeathThrow) {
  struct Case {
    const char* name;
    float strength;
    float attackStrength;
    bool attacking;
  };
  // The first case switches the default strength off. The second leaves it at 1 and switches off
  // the one that applies while the unit carries the attack state.
  const Case cases[] = {{"off", 0.0f, 1.0f, false}, {"off while attacking", 1.0f, 0.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HitImpactSettings settings = Tuning();
    settings.impactStrength = c.strength;
    settings.attackImpactStrength = c.attackStrength;
    ImpactWorld world(settings);
    if (c.attacking)
      world.unit.AddAttribute<Gameplay::EffectsTag, Combat::AttackStateAttribute>(
          nullptr, std::make_shared<Combat::AttackStateAttribute>());
    world.Hit({1.0f, 0.0f, 0.0f});
    EXPECT_FALSE(world.impact.IsRotating());
    if (c.attacking) {
      world.unit.RemoveAttribute<Gameplay::EffectsTag, Combat::AttackStateAttribute>();
      world.Hit({1.0f, 0.0f, 0.0f});
      EXPECT_TRUE(world.impact.IsRotating()) << "the attack's end restores the default strength";
    }
    // The earlier hits took 1 health each, leaving 9 or 8, so 20 damage kills in both cases. The
    // throw must come although flinches were off.
    world.Hit({0.0f, 0.0f, -1.0f}, 20.0f);
    // The throw is carried out a frame after the killing hit.
    world.scene.Step();
    EXPECT_EQ(world.throws, 1);
  }
}

TEST(EnemyHitImpactControllerTest, TwoKillingHitsInOneFrameThrowTheRagdollOnceAlongTheShot) {
  struct Case {
    const char* name;
    bool ragdollDeath;
    glm::vec3 direction;
  };
  const Case cases[] = {
      {"along the shot", true, {0.0f, -3.0f, -4.0f}},
      {"no direction", true, {0.0f, 0.0f, 0.0f}},
      {"no ragdoll death", false, {0.0f, 0.0f, -1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HitImpactSettings settings = Tuning();
    settings.ragdollDeath = c.ragdollDeath;
    ImpactWorld world(settings);
    // Leaves 9 health and starts a flinch, so that the death has one to stop.
    world.Hit({1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(world.impact.IsRotating());
    // The first of the two brings the health to exactly 0 and the second to -9. Both reach the
    // controller as killing hits before a frame has passed.
    world.Hit(c.direction, 9.0f);
    world.Hit(c.direction, 9.0f);
    EXPECT_FALSE(world.impact.IsRotating()) << "the death stops the flinch";
    EXPECT_EQ(world.throws, 0) << "the throw waits a frame";
    world.scene.Step(3);
    EXPECT_EQ(world.throws, c.ragdollDeath ? 1 : 0);
    // (0, -3, -4) has length 5, so the shot's direction is (0, -0.6, -0.8); z keeps its -0.8 in
    // the expected vector.
    if (c.ragdollDeath && glm::length(c.direction) > 0.0f) {
      // The ragdoll lifts every push: the shot's y becomes 1 before normalising.
      const glm::vec3 expected = glm::normalize(glm::vec3(0.0f, 1.0f, -0.8f));
      EXPECT_NEAR(glm::length(world.thrown - expected), 0.0f, 1e-4f);
    }
    if (c.ragdollDeath && glm::length(c.direction) == 0.0f) {
      // Without a shot to follow just the sign of z is checked, since the hit itself fixes no
      // exact direction.
      EXPECT_GE(world.thrown.z, 0.0f) << "a forward throw";
    }
  }
}
