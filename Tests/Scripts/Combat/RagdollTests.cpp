/*
 * Drives a ragdoll controller through whole physics frames and checks when its bodies turn
 * dynamic, when it stands up again and where its root and bones end up. The tests build a
 * RagdollWorld, whose constructor wires the controller and only then activates the root; they hit,
 * kill or re-enable the ragdoll, step the scene and read the recorded switches, the animator and
 * the transforms. Durations are written as step counts at 60 steps a second, so the order and
 * number of steps between two calls is part of what is tested. Two tests reach the ragdoll
 * indirectly, through a death attribute and through a held pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Combat/Specifics/Health/PlayerDeathAttributeHandler.h"
#include "Combat/Specifics/Ragdolls/RagdollController.h"
#include "Combat/Specifics/Ragdolls/RagdollRaycastTester.h"
#include "Engine/Input/PointerSource.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/SceneTypes.h"
#include "Engine/Time/Time.h"
#include "HealthWorld.h"
#include "Support/PhysicsScene.h"
#include "Support/TestContent.h"

using Implementations::Combat::RagdollController;

namespace {

constexpr int kGroundLayer = 1;
constexpr float kFrame = 1.0f / 60.0f;

// The static lambda runs on the first call only, so all worlds share one loaded controller; the
// registry is needed just for the load and is gone once the lambda returns.
std::shared_ptr<Engine::AnimatorController> GetUpController() {
  static auto controller = [] {
    Engine::TypeRegistry registry;
    Engine::RegisterSceneTypes(registry);
    Engine::RegisterAnimationTypes(registry);
    return TestSupport::LoadContent<Engine::AnimatorController>("Animation/Dummy.controller.json", registry);
  }();
  return controller;
}

/// A humanoid of two boxes ("Hips" and "Head") over a ground box whose top is at y = 0.
/// The clip "GetUpForward" holds the hips at (0, 0.2, 0) turned 90 degrees about x at its
/// start; the body lying on its front plays "Attack" instead.
struct RagdollWorld {
  // Members initialise in declaration order and the later ones use the earlier ones: the scene
  // must exist before any object, the root before its components and its child bones, and the
  // bones before their bodies.
  TestSupport::PhysicsScene scene;
  Engine::GameObject& ground = scene.Make("Ground", {0.0f, -0.5f, 0.0f}, kGroundLayer);
  // The root is inactive before it gets any component. The constructor activates it after the
  // setters, so the controller has its bodies, names and ground mask when it is first enabled.
  Engine::GameObject& root = Inactive(scene.Make("Enemy", {0.0f, 2.0f, 0.0f}));
  Engine::Animator& animator = root.AddComponent<Engine::Animator>();
  RagdollController& ragdoll = root.AddComponent<RagdollController>();
  Engine::GameObject& hips = scene.Make("Hips", {0.0f, 1.0f, 0.0f}, 0, &root);
  Engine::GameObject& head = scene.Make("Head", {0.0f, 1.6f, 0.0f}, 0, &root);
  Engine::RigidBody& hipsBody = Body(hips);
  Engine::RigidBody& headBody = Body(head);
  std::vector<bool> switches;       // OnAbleChanged values after the first enable
  std::vector<double> switchTimes;  // game time of each
  int hits = 0;

  explicit RagdollWorld(bool gravity = true) {
    ragdoll.SetPhysics(&scene.physics);
    ground.AddComponent<Engine::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
    animator.SetController(GetUpController());
    hipsBody.SetUseGravity(gravity);
    headBody.SetUseGravity(gravity);
    ragdoll.SetAnimator(&animator);
    ragdoll.SetBodies(&hipsBody, {&hipsBody, &headBody}, {&hips.GetTransform(), &head.GetTransform()});
    ragdoll.SetAnimatorNames({"GetUpForward", "GetUpForward"}, {"Attack", "Attack"});
    ragdoll.SetGroundLayerMask(1u << kGroundLayer);
    root.SetActive(true);
    // Subscribed after the activation, so nothing raised by the first enable lands in `switches`
    // and StandUps starts at zero.
    ragdoll.OnAbleChanged.Subscribe([this](bool on) {
      switches.push_back(on);
      switchTimes.push_back(Engine::Time::TimeSinceStart());
    });
    ragdoll.OnHit.Subscribe([this] { ++hits; });
  }
  static Engine::GameObject& Inactive(Engine::GameObject& created) {
    created.SetActive(false);
    return created;
  }
  static Engine::RigidBody& Body(Engine::GameObject& bone) {
    bone.AddComponent<Engine::BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
    return bone.AddComponent<Engine::RigidBody>();
  }
  // The hit point is the hips' own position, which makes the hips the nearest body. Forget lets
  // the returned operation run on by itself; the tests follow it by stepping the scene.
  void Hit(glm::vec3 direction, float force = 10.0f) {
    ragdoll.Hit(hips.GetTransform().Position(), direction, force).Forget();
  }
  /// One get-up animation whichever way the body lies.
  void OneGetUp() { ragdoll.SetAnimatorNames({"GetUpForward", "GetUpForward"}, {"GetUpForward", "GetUpForward"}); }
  /// Teleports the hips to a local pose of the root.
  void PoseHips(glm::vec3 localPosition, glm::quat localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
    hips.GetTransform().SetLocalPosition(localPosition);
    hips.GetTransform().SetLocalRotation(localRotation);
  }
  std::string State() const { return animator.CurrentState(0).name; }
  // A `false` is the ragdoll going off, that is, a stand-up. The `true` values raised when it goes
  // on are recorded too but do not count here.
  int StandUps() const { return static_cast<int>(std::count(switches.begin(), switches.end(), false)); }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

// The y of the direction is replaced by 1 before normalising, whatever its sign or size: (3, -7,
// 4) becomes (3, 1, 4) / sqrt(26), about (0.59, 0.20, 0.78). No step runs between the hit and the
// checks, so gravity has not yet changed the velocities.
TEST(RagdollControllerTest, AHitLiftsTheNearestBodyAlongTheDirectionWithItsYSetToOne) {
  struct Case {
    glm::vec3 direction;
    glm::vec3 pushed;
  };
  const Case cases[] = {
      {{0.0f, -5.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
      {{3.0f, -7.0f, 4.0f}, glm::normalize(glm::vec3(3.0f, 1.0f, 4.0f))},
      {{-2.0f, 9.0f, 0.0f}, glm::normalize(glm::vec3(-2.0f, 1.0f, 0.0f))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.direction.x << "," << c.direction.y << "," << c.direction.z);
    // A new world for each case, since a hit leaves the bodies dynamic and the hit count raised.
    RagdollWorld world;
    ASSERT_TRUE(world.hipsBody.IsKinematic());
    world.Hit(c.direction, 20.0f);
    EXPECT_FALSE(world.hipsBody.IsKinematic());
    EXPECT_FALSE(world.headBody.IsKinematic());
    EXPECT_FALSE(world.animator.Enabled());
    EXPECT_EQ(world.hits, 1);
    const glm::vec3 velocity = world.hipsBody.Velocity();
    // The force acts as an impulse: the speed is force divided by mass at once, with no frame time
    // in it.
    EXPECT_NEAR(glm::length(velocity), 20.0f / world.hipsBody.Mass(), 1e-3f);
    ExpectNear(glm::normalize(velocity), c.pushed);
    EXPECT_LT(glm::length(world.headBody.Velocity()), 1e-4f) << "only the nearest body is pushed";
  }
}

// Each hit must restart the one-second time-out. After the second hit 58 steps are 0.97 s, which
// is already 1.47 s after the first, so a surviving first timer would show as a stand-up. Three
// more steps make 1.02 s and the stand-up is due.
TEST(RagdollControllerTest, TwoHitsHalfASecondApartStandUpOneSecondAfterTheSecond) {
  RagdollWorld world;
  world.OneGetUp();
  world.Hit({0.0f, 0.0f, 1.0f});
  const double first = Engine::Time::TimeSinceStart();
  world.scene.Step(30);
  world.Hit({0.0f, 0.0f, 1.0f});
  const double second = Engine::Time::TimeSinceStart();
  ASSERT_NEAR(second - first, 0.5, 1e-6);
  world.scene.Step(58);
  EXPECT_EQ(world.StandUps(), 0) << "past the first hit's time-out";
  world.scene.Step(3);
  ASSERT_EQ(world.StandUps(), 1);
  // The time-out can only be noticed on a frame boundary, hence one frame of tolerance.
  EXPECT_NEAR(world.switchTimes.back() - second, 1.0, kFrame + 1e-6);
  EXPECT_TRUE(world.hipsBody.IsKinematic());
  world.scene.Step(31);  // past the 0.5 s blend
  EXPECT_TRUE(world.animator.Enabled());
  EXPECT_EQ(world.State(), "GetUpForward");
}

TEST(RagdollControllerTest, AKilledRagdollNeverStandsUpEvenWhenHitAgain) {
  struct Case {
    const char* name;
    bool hitFirst;
    bool hitAfter;
  };
  const Case cases[] = {{"hit then kill", true, false}, {"kill then hit", false, true}, {"kill only", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RagdollWorld world;
    if (c.hitFirst) world.Hit({1.0f, 0.0f, 0.0f});
    world.ragdoll.Kill();
    if (c.hitAfter) world.Hit({1.0f, 0.0f, 0.0f});
    // Hits are announced on a dead ragdoll as well, so the first two cases expect one hit and
    // "kill only" expects none.
    EXPECT_EQ(world.hits, (c.hitFirst ? 1 : 0) + (c.hitAfter ? 1 : 0));
    if (c.hitAfter) {
      // Read before any step, so the speed comes from the push and not from falling.
      EXPECT_GT(glm::length(world.hipsBody.Velocity()), 1.0f) << "a dead body still takes the push";
    }
    // 240 steps are 4 s, far beyond the one second after which a living ragdoll stands up.
    world.scene.Step(240);
    EXPECT_EQ(world.StandUps(), 0);
    EXPECT_TRUE(world.ragdoll.IsRagdollOn());
    EXPECT_FALSE(world.animator.Enabled());
    EXPECT_FALSE(world.hipsBody.IsKinematic());
  }
}

// Switching the root off and on again is what revives the body. No step runs between the enable
// and the checks, so the stand-up, the animator start and the move of the root must all happen
// inside the enable call.
TEST(RagdollControllerTest, ReuseStandsAKilledBodyUpAtOnceWithoutTheBlend) {
  RagdollWorld world;
  world.OneGetUp();
  world.ragdoll.Kill();
  world.scene.Step(90);  // the body falls onto the ground
  ASSERT_LT(world.hips.GetTransform().Position().y, 0.5f);
  // The height of 0.3 must not reach the root: it takes x and z from the hips but y from the
  // ground's top, giving (3, 0, 1).
  world.hips.GetTransform().SetPosition({3.0f, 0.3f, 1.0f});
  world.root.SetActive(false);
  world.root.SetActive(true);
  EXPECT_FALSE(world.ragdoll.IsDead());
  ASSERT_EQ(world.StandUps(), 1);
  EXPECT_TRUE(world.animator.Enabled()) << "no blend: the get-up state starts within the enable";
  EXPECT_EQ(world.State(), "GetUpForward");
  EXPECT_TRUE(world.hipsBody.IsKinematic());
  ExpectNear(world.root.GetTransform().Position(), {3.0f, 0.0f, 1.0f}, 1e-3f);  // on the ground under the hips
}

TEST(RagdollControllerTest, TheWayTheBodyLiesChoosesTheGetUpAnimation) {
  struct Case {
    const char* name;
    glm::vec3 hipsEulerDegrees;
    const char* state;
  };
  // A turn of -90 degrees about x points the hips' local +z up, and +90 points it down. Upright
  // leaves it level, the borderline case, which shares the animation of a body on its back.
  const Case cases[] = {
      {"on its back", {-90.0f, 0.0f, 0.0f}, "GetUpForward"},
      {"upright", {0.0f, 0.0f, 0.0f}, "GetUpForward"},
      {"on its front", {90.0f, 0.0f, 0.0f}, "Attack"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RagdollWorld world(false);
    // Zero force switches the ragdoll on without moving it, and with gravity off the pose set
    // below holds until the time-out.
    world.Hit({0.0f, 0.0f, 1.0f}, 0.0f);
    world.PoseHips({0.0f, 1.0f, 0.0f});
    world.hips.GetTransform().SetRotation(glm::quat(glm::radians(c.hipsEulerDegrees)));
    // 60 steps for the time-out, then 32 to pass the 30-step blend with two frames to spare; the
    // state is read once the animator runs again.
    world.scene.Step(60 + 32);
    EXPECT_EQ(world.StandUps(), 1);
    EXPECT_EQ(world.State(), c.state);
  }
}

// Recomputes the blend by hand after nine frames and compares it with the hips' local pose. The
// position mixes linearly with the eased weight; the rotation mixes its four components with the
// same weight and is then normalised.
TEST(RagdollControllerTest, TheBlendInterpolatesRotationsComponentWiseAndNormalises) {
  RagdollWorld world(false);
  world.PoseHips({0.0f, 1.0f, 0.0f});
  world.Hit({0.0f, 0.0f, 1.0f}, 0.0f);  // lying still, upright: the lying pose is the identity
  // After 59 steps the scene advances one frame at a time until the stand-up is recorded. The test
  // therefore stands exactly on the blend's first frame, even if rounding shifts the time-out by a
  // frame.
  world.scene.Step(59);
  while (world.StandUps() == 0) world.scene.Step();
  const glm::quat lying(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::quat target(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f)));  // the clip's first key
  EXPECT_NEAR(glm::length(world.hips.GetTransform().LocalPosition() - glm::vec3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-4f)
      << "the first pass applies the lying pose";
  const int frames = 9;
  world.scene.Step(frames);
  // Counted down frame by frame: nine frames of 1/60 s leave 0.5 - 0.15 = 0.35 s.
  float timeLeft = 0.5f;
  for (int i = 0; i < frames; ++i) timeLeft -= Engine::Time::DeltaTime();
  // The progress is 1 - 0.35 / 0.5 = 0.3, and the smoothstep below turns it into the weight 3 *
  // 0.09 - 2 * 0.027 = 0.216.
  const float a = 1.0f - timeLeft / 0.5f;
  const float b = 3.0f * a * a - 2.0f * a * a * a;
  const glm::quat blended =
      glm::normalize(glm::quat(lying.w + (target.w - lying.w) * b, lying.x + (target.x - lying.x) * b,
                               lying.y + (target.y - lying.y) * b, lying.z + (target.z - lying.z) * b));
  const glm::quat actual = world.hips.GetTransform().LocalRotation();
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(glm::dot(actual, blended)), 1.0f, 1e-6f);
  // The two kinds of blend are close but distinct here: at weight 0.216 the component-wise one has
  // turned about 18.5 degrees, a spherical one 0.216 * 90 = 19.4. The small threshold is enough to
  // tell them apart.
  EXPECT_GT(glm::length(glm::vec4(actual.x, actual.y, actual.z, actual.w) -
                        glm::vec4(glm::slerp(lying, target, b).x, glm::slerp(lying, target, b).y,
                                  glm::slerp(lying, target, b).z, glm::slerp(lying, target, b).w)),
            1e-3f)
      << "not a spherical blend";
  // With the weight 0.216 the height is 1 - 0.8 * 0.216, about 0.83.
  ExpectNear(world.hips.GetTransform().LocalPosition(),
             glm::vec3(0.0f, 1.0f, 0.0f) + (glm::vec3(0.0f, 0.2f, 0.0f) - glm::vec3(0.0f, 1.0f, 0.0f)) * b);
}

TEST(PlayerDeathAttributeHandlerTest, TheDeathThrowsTheRagdollOnceAndLeavesItLying) {
  using namespace Implementations;
  RagdollWorld world;
  // The root goes inactive again while the unit and the death handler are added and wired, so that
  // they too are enabled fully configured.
  world.root.SetActive(false);
  auto& unit = world.root.AddComponent<Units::Unit>();
  unit.AddAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>(nullptr,
                                                                       std::make_shared<Items::UniqueIdAttribute>());
  auto& death = world.root.AddComponent<Combat::PlayerDeathAttributeHandler>();
  death.SetAttributable(&unit);
  // Both set: only the ragdoll plays.
  death.SetSettings({.ragdollDeath = true, .animatorDeath = true, .deathReactionParam = "Dead"});
  death.SetRagdollController(&world.ragdoll);
  world.root.SetActive(true);
  // The root was just switched off and on, which can itself record a stand-up. Clearing the list
  // makes the final count cover only what follows the death.
  world.switches.clear();
  unit.AddAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>(nullptr, std::make_shared<Combat::DeathAttribute>());
  world.scene.Step();
  EXPECT_EQ(world.hits, 0) << "the death plays two frames after the marker";
  world.scene.Step();
  EXPECT_EQ(world.hits, 1);
  EXPECT_TRUE(world.ragdoll.IsDead());
  // The speeds of both bodies are added, because the test does not fix which of them takes the
  // push.
  EXPECT_GT(glm::length(world.hipsBody.Velocity()) + glm::length(world.headBody.Velocity()), 1.0f);
  // 180 steps are 3 s, enough for a stand-up and its blend if the death had not cancelled them.
  world.scene.Step(180);
  EXPECT_EQ(world.StandUps(), 0);
  EXPECT_FALSE(world.animator.GetBool("Dead")) << "no death animation with a ragdoll death";
}

// The second hit comes 10 frames into the first blend. 40 steps later the first blend would have
// ended, 50 frames after its start, but only 0.67 s have passed since the second hit, so the body
// must still be limp. After 60 more steps, 1.67 s since that hit, the time-out and the new blend
// are both over.
TEST(RagdollControllerTest, AHitDuringTheBlendLeavesTheAnimatorOffUntilItsOwnStandUp) {
  RagdollWorld world(false);
  world.OneGetUp();
  world.Hit({0.0f, 0.0f, 1.0f}, 0.0f);
  world.scene.Step(59);
  while (world.StandUps() == 0) world.scene.Step();
  const double blendStart = Engine::Time::TimeSinceStart();
  world.scene.Step(10);  // within the 0.5 s blend
  world.Hit({0.0f, 0.0f, 1.0f}, 0.0f);
  world.scene.Step(40);  // past the first blend's end
  EXPECT_FALSE(world.animator.Enabled()) << "the superseded stand-up does not start the animator";
  EXPECT_FALSE(world.hipsBody.IsKinematic());
  world.scene.Step(60);  // the second hit's time-out and blend
  ASSERT_EQ(world.StandUps(), 2);
  // The second stand-up is due 10 frames plus one second after the first, with a frame of
  // tolerance for each of the two.
  EXPECT_NEAR(world.switchTimes.back() - blendStart, 10.0 / 60.0 + 1.0, 2.0 / 60.0);
  EXPECT_TRUE(world.animator.Enabled());
  EXPECT_EQ(world.State(), "GetUpForward");
}

TEST(RagdollControllerTest, WithoutGroundBelowTheRootKeepsItsPlaceButStillTurns) {
  RagdollWorld world;
  world.root.GetTransform().SetPosition({0.0f, 20.0f, 0.0f});  // the hips 11 m above the ground
  world.ragdoll.Kill();
  // Lying on its side: the hips' up axis points along +x, their forward stays level.
  world.hips.GetTransform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
  world.root.SetActive(false);
  world.root.SetActive(true);
  // In the reuse test the root drops to the ground's height; here it stays exactly where it was
  // put. The turn is checked separately, as it does not depend on finding ground.
  ExpectNear(world.root.GetTransform().Position(), {0.0f, 20.0f, 0.0f});
  ExpectNear(world.root.GetTransform().Forward(), {-1.0f, 0.0f, 0.0f});  // facing away from the hips' up
}

TEST(RagdollRaycastTester, AHeldPointerOverABodyHitsItsRagdollAndNothingElseDoes) {
  RagdollWorld world;
  Engine::PointerSource pointers(world.scene.loop);
  Engine::GameObject& eye = RagdollWorld::Inactive(world.scene.Make("Eye", {0.0f, 3.0f, -10.0f}));
  auto& camera = eye.AddComponent<Engine::Camera>();
  camera.SetPixelSize(1080, 1920);
  auto& tester = eye.AddComponent<Implementations::Combat::RagdollRaycastTester>();
  tester.SetPointers(&pointers);
  tester.SetPhysics(&world.scene.physics);
  eye.SetActive(true);
  // Brings the physics bodies in line with the transforms before rays are cast at them.
  world.scene.physics.SyncTransforms();
  // Both screen points are taken before any hit, while the hips are still at their starting place.
  const glm::vec3 onHips = camera.WorldToScreenPoint(world.hips.GetTransform().Position());
  // A point level with the eye, so the ray through it runs parallel to the ground and meets no
  // collider.
  const glm::vec3 beside = camera.WorldToScreenPoint(glm::vec3(6.0f, 3.0f, 0.0f));

  pointers.Report({0, Engine::PointerPhase::Hover, glm::vec2(onHips)});
  world.scene.Step(2);
  EXPECT_EQ(world.hits, 0) << "a pointer that is not held hits nothing";
  pointers.Report({0, Engine::PointerPhase::Down, glm::vec2(beside)});
  world.scene.Step(2);
  EXPECT_EQ(world.hits, 0) << "a held pointer over nothing hits nothing";
  // The pointer went down elsewhere and is dragged onto the hips, so being held is what counts,
  // not where the press began.
  pointers.Report({0, Engine::PointerPhase::Move, glm::vec2(onHips)});
  world.scene.Step(1);
  EXPECT_GE(world.hits, 1) << "a held pointer over the hips hits the ragdoll";
  EXPECT_FALSE(world.hipsBody.IsKinematic());
  const int hits = world.hits;
  pointers.Report({0, Engine::PointerPhase::Up, glm::vec2(onHips)});
  world.scene.Step(3);
  // One more hit is tolerated around the release; a pointer that went on hitting could exceed that
  // in three frames.
  EXPECT_LE(world.hits, hits + 1) << "released, it stops hitting";
}
