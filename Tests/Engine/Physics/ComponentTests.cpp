/*
 * Drives the physics components through a whole scene: objects get colliders, bodies and joints,
 * the frame loop is stepped, and the results are read from transforms, trigger events or direct
 * world queries. Changes flow both ways: a dynamic body moves its object, while a pose, layer,
 * scale or active flag set on an object has to reach the physics world. Transform changes on
 * active objects are read after a step, but switching an object on or off is also checked with no
 * step between. The last two tests cover a scene without a physics system and components authored
 * in JSON.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Support/ContentFolder.h"
#include "Support/PhysicsBuilders.h"
#include "Support/PhysicsScene.h"

using namespace Engine;
using TestSupport::PhysicsScene;

namespace {

// The box is 1 m high and centred at y = -0.5, so its top face lies at y = 0.
GameObject& AddGround(PhysicsScene& s, int layer = 0) {
  GameObject& ground = s.Make("Ground", {0, -0.5f, 0}, layer);
  ground.AddComponent<BoxCollider>().SetSize({100, 1, 100});
  return ground;
}

// Counts the trigger events that reach one collider.
struct TriggerLog {
  std::vector<TriggerContact> enters;
  std::vector<TriggerContact> exits;
  // The handlers capture this, so a log must not be moved or copied away once it listens.
  void Listen(Collider& collider) {
    collider.OnTriggerEnter.Subscribe([this](const TriggerContact& c) { enters.push_back(c); });
    collider.OnTriggerExit.Subscribe([this](const TriggerContact& c) { exits.push_back(c); });
  }
};

}  // namespace

TEST(PhysicsComponents, ADynamicBodyFallsOntoTheGroundAndMovesItsObject) {
  PhysicsScene s;
  AddGround(s);
  GameObject& crate = s.Make("Crate", {0, 3, 0});
  crate.AddComponent<BoxCollider>();
  auto& body = crate.AddComponent<RigidBody>();
  // The position given to Make is local to the parent: the label starts 1 m above the crate and so
  // ends at 0.5 + 1 = 1.5.
  GameObject& label = s.Make("Label", {0, 1, 0}, 0, &crate);
  s.StepSeconds(3.0f);
  EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.01f);
  EXPECT_NEAR(label.GetTransform().Position().y, 1.5f, 0.01f) << "children ride along";
  EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, 0.01f);

  // Moving the object in code teleports the body.
  crate.GetTransform().SetPosition({5, 2, 0});
  s.Step(3);
  EXPECT_NEAR(crate.GetTransform().Position().x, 5.0f, 1e-4f);
  EXPECT_LT(crate.GetTransform().Position().y, 2.0f) << "and it falls from there";
}

TEST(PhysicsComponents, AKinematicBodySwitchedToDynamicFallsAndImpulsesPushIt) {
  PhysicsScene s;
  GameObject& bone = s.Make("Bone", {0, 10, 0});
  bone.AddComponent<CapsuleCollider>();
  auto& body = bone.AddComponent<RigidBody>();
  body.SetKinematic(true);
  s.StepSeconds(0.5f);
  EXPECT_EQ(bone.GetTransform().Position().y, 10.0f);
  bone.GetTransform().SetPosition({0, 9, 0});  // animated
  s.Step(2);
  // The capsule reaches 1 m below its object: 9 - 1 = 8.
  EXPECT_NEAR(body.GetBounds().min.y, 8.0f, 1e-3f) << "a kinematic body follows its object";

  body.SetKinematic(false);
  body.AddImpulse({2, 0, 0});
  s.StepSeconds(1.0f);
  // One second of free fall is about 4.9 m, so from 9 m the bone ends near 4.1, under the limit of
  // 5.
  EXPECT_LT(bone.GetTransform().Position().y, 9.0f - 4.0f);
  EXPECT_GT(bone.GetTransform().Position().x, 1.5f) << "2 N s on 1 kg is 2 m/s sideways";
}

TEST(PhysicsComponents, CollidersFollowTheirObjectsPoseScaleLayerAndActivity) {
  PhysicsScene s;
  PhysicsWorld& world = s.physics.World();
  GameObject& unit = s.Make("Unit", {0, 0, 5}, 3);
  auto& sphere = unit.AddComponent<SphereCollider>();
  // Rays run along +z from z = 0, so moving the origin in x tells where the sphere at z = 5 lies
  // and how wide it is.
  auto hits = [&](glm::vec3 origin, LayerMask mask) {
    return world.RaycastAny(origin, {0, 0, 1}, 20, mask, TriggerMode::Collide);
  };
  EXPECT_TRUE(hits({0, 0, 0}, 1u << 3));
  EXPECT_EQ(s.physics.ColliderOf(sphere.PhysicsHandle()).Get(), &sphere);

  unit.GetTransform().SetPosition({4, 0, 5});
  unit.SetLayer(5);
  unit.GetTransform().SetLocalScale({3, 3, 3});
  // One step has to carry position, layer and scale together. The sphere then spans x from 4 - 1.5
  // to 4 + 1.5, so x = 5.4 hits, while the unscaled radius would end at 4.5.
  s.Step();
  EXPECT_FALSE(hits({0, 0, 0}, kAllLayers));
  EXPECT_TRUE(hits({4, 0, 0}, 1u << 5));
  EXPECT_FALSE(hits({4, 0, 0}, 1u << 3));
  EXPECT_TRUE(hits({5.4f, 0, 0}, kAllLayers)) << "radius 0.5 scaled by 3";

  unit.SetActive(false);
  EXPECT_FALSE(hits({4, 0, 0}, kAllLayers)) << "a disabled collider leaves the world at once";
  // Moved while disabled, so coming back has to read the object's pose afresh instead of restoring
  // the old one at x = 4.
  unit.GetTransform().SetPosition({-4, 0, 5});
  unit.SetActive(true);
  EXPECT_TRUE(hits({-4, 0, 0}, kAllLayers)) << "and comes back where its object is";

  unit.Destroy();
  s.Step();
  EXPECT_EQ(world.ColliderCount(), 0);
}

// A collider's pose is recomputed only when its object or an ancestor changed: a change
// made only above it, or a new parent, must still reach the world, also after still frames.
TEST(PhysicsComponents, CollidersFollowChangesMadeOnlyToTheirAncestors) {
  struct Case {
    const char* name;
    // Plain function pointer: the lambdas below capture nothing, so they convert to it, and each
    // receives the objects as arguments.
    void (*change)(GameObject& base, GameObject& arm, GameObject& tip, GameObject& other);
    glm::vec3 expected;     // the tip's world position after the change
    bool underBase = true;  // whether the tip still hangs below the base afterwards
  };
  const Case cases[] = {
      {"the root moves",
       [](GameObject& base, GameObject&, GameObject&, GameObject&) {
         base.GetTransform().SetPosition({3, 0, 5});
       },
       {5, 0, 5}},
      {"the parent moves locally",
       [](GameObject&, GameObject& arm, GameObject&, GameObject&) {
         arm.GetTransform().SetLocalPosition({0, 1, 0});
       },
       {2, 1, 5}},
      {"the parent turns",
       [](GameObject&, GameObject& arm, GameObject&, GameObject&) {
         // Turning +90 degrees about y takes the tip's offset (2, 0, 0) to (0, 0, -2); with the
         // base at z = 5 the tip is at z = 3.
         arm.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
       },
       {0, 0, 3}},
      {"the root grows",
       [](GameObject& base, GameObject&, GameObject&, GameObject&) {
         // Scaling the base doubles the tip's offset to x = 4 but leaves the base's own position
         // alone.
         base.GetTransform().SetLocalScale({2, 2, 2});
       },
       {4, 0, 5}},
      {"the tip keeps its local pose under a new parent",
       [](GameObject&, GameObject&, GameObject& tip, GameObject& other) {
         // Passing false keeps the local offset, not the world pose: -6 + 2 = -4.
         tip.GetTransform().SetParent(&other.GetTransform(), false);
       },
       {-4, 0, 0},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    GameObject& base = s.Make("Base", {0, 0, 5});
    GameObject& arm = s.Make("Arm", {0, 0, 0}, 0, &base);
    GameObject& tip = s.Make("Tip", {2, 0, 0}, 0, &arm);
    GameObject& other = s.Make("Other", {-6, 0, 0});
    auto& sphere = tip.AddComponent<SphereCollider>();
    auto position = [&] { return s.physics.World().GetColliderPose(sphere.PhysicsHandle()).position; };
    s.Step(3);  // still frames first
    EXPECT_NEAR(glm::distance(position(), glm::vec3(2, 0, 5)), 0.0f, 1e-4f);
    c.change(base, arm, tip, other);
    s.Step();
    EXPECT_NEAR(glm::distance(position(), c.expected), 0.0f, 1e-4f);
    s.Step(2);
    EXPECT_NEAR(glm::distance(position(), c.expected), 0.0f, 1e-4f);
    // Once more after still frames: the base moves 1 m along z.
    base.GetTransform().SetPosition(base.GetTransform().Position() + glm::vec3(0, 0, 1));
    s.Step();
    // After reparenting, the tip must not follow its former base, so its expected position stays
    // (-4, 0, 0).
    const glm::vec3 moved = c.expected + (c.underBase ? glm::vec3(0, 0, 1) : glm::vec3(0.0f));
    EXPECT_NEAR(glm::distance(position(), moved), 0.0f, 1e-4f);
  }
}

TEST(PhysicsComponents, AHitboxSwitchedOnInsideAnEnemyReportsInTheSameFrame) {
  PhysicsScene s;
  GameObject& enemy = s.Make("Enemy", {0, 0, 1});
  auto& enemyCollider = enemy.AddComponent<CapsuleCollider>();
  GameObject& hitbox = s.Make("Hitbox", {0, 1, 0.5f});
  auto& trigger = hitbox.AddComponent<SphereCollider>();
  trigger.SetIsTrigger(true);
  hitbox.SetActive(false);
  TriggerLog hitboxLog, enemyLog;
  // The hitbox is already off here, and listening starts afterwards, so the logs hold just what
  // the switch causes.
  s.Step(3);
  hitboxLog.Listen(trigger);
  enemyLog.Listen(enemyCollider);

  // Frames shorter than a fixed step: none runs in them.
  hitbox.SetActive(true);
  s.loop.RunFrame(0.001f);
  ASSERT_EQ(hitboxLog.enters.size(), 1u);
  EXPECT_EQ(hitboxLog.enters[0].trigger.Get(), &trigger);
  EXPECT_EQ(hitboxLog.enters[0].other.Get(), &enemyCollider);
  EXPECT_EQ(enemyLog.enters.size(), 1u) << "both colliders hear of it";

  hitbox.SetActive(false);
  s.loop.RunFrame(0.001f);
  EXPECT_EQ(hitboxLog.exits.size(), 1u);
  // Full steps now must not deliver the same enter or exit a second time.
  s.Step(3);
  EXPECT_EQ(hitboxLog.enters.size(), 1u);
  EXPECT_EQ(hitboxLog.exits.size(), 1u);
}

TEST(PhysicsComponents, TwoTriggersHearOfEachOtherOnce) {
  PhysicsScene s;
  GameObject& a = s.Make("A");
  // The centres are 0.5 m apart and each radius is 0.5, so the spheres overlap from the start.
  GameObject& b = s.Make("B", {0.5f, 0, 0});
  TriggerLog logA, logB;
  for (auto [object, log] : {std::pair{&a, &logA}, std::pair{&b, &logB}}) {
    auto& sphere = object->AddComponent<SphereCollider>();
    sphere.SetIsTrigger(true);
    log->Listen(sphere);
  }
  s.Step(3);
  ASSERT_EQ(logA.enters.size(), 1u);
  ASSERT_EQ(logB.enters.size(), 1u);
  EXPECT_EQ(logA.enters[0].trigger.Get(), a.GetComponent<SphereCollider>());
  EXPECT_EQ(logA.enters[0].other.Get(), b.GetComponent<SphereCollider>());
  b.Destroy();
  s.Step(3);
  EXPECT_EQ(logA.exits.size(), 1u);
}

TEST(PhysicsComponents, AnObjectDestroyedInsideATriggerStillLeavesIt) {
  PhysicsScene s;
  GameObject& zone = s.Make("Zone");
  auto& trigger = zone.AddComponent<BoxCollider>();
  trigger.SetSize({4, 4, 4});
  trigger.SetIsTrigger(true);
  TriggerLog log;
  log.Listen(trigger);
  // The zone reaches 2 m from its centre; the unit at z = 5 reaches in to 4.5 and is outside,
  // while at z = 1 it is inside.
  GameObject& unit = s.Make("Unit", {0, 0, 5});
  unit.AddComponent<SphereCollider>();
  s.Step(2);
  EXPECT_TRUE(log.enters.empty());
  unit.GetTransform().SetPosition({0, 0, 1});
  s.Step(2);
  ASSERT_EQ(log.enters.size(), 1u);

  unit.Destroy();
  s.Step(2);
  ASSERT_EQ(log.exits.size(), 1u);
  EXPECT_FALSE(log.exits[0].other.IsValid()) << "the exit carries the destroyed collider's stale handle";
  EXPECT_EQ(log.exits[0].trigger.Get(), &trigger);
}

TEST(PhysicsComponents, AJointHoldsTwoBodiesOnceBothExist) {
  PhysicsScene s;
  GameObject& anchor = s.Make("Anchor", {0, 5, 0});
  GameObject& arm = s.Make("Arm", {1, 5, 0});
  // The joint and the arm's body come first; the anchor's body only later.
  auto& joint = arm.AddComponent<Joint>();
  arm.AddComponent<BoxCollider>().SetSize({1, 0.2f, 0.2f});
  arm.AddComponent<RigidBody>();
  // The anchor is local to the arm: (1, 5, 0) + (-1, 0, 0) puts the pivot at (0, 5, 0), where the
  // anchor object stands.
  joint.SetAnchor({-1, 0, 0});
  joint.SetLimits({0, 0, -30}, {0, 0, 10});
  // At radius 0.1 the sphere stays clear of the arm, whose near end is at x = 0.5.
  anchor.AddComponent<SphereCollider>().SetRadius(0.1f);
  auto& anchorBody = anchor.AddComponent<RigidBody>();
  anchorBody.SetKinematic(true);
  // No step has run yet, so the arm is still at its starting pose when the last piece of the joint
  // arrives.
  joint.SetConnectedBody(ComponentHandle<RigidBody>(&anchorBody));
  s.StepSeconds(3.0f);
  EXPECT_TRUE(s.physics.World().IsValid(joint.PhysicsHandle()));
  const glm::vec3 fromPivot = arm.GetTransform().Position() - glm::vec3(0, 5, 0);
  // The y is negated so that a droop counts as positive; the lower z limit of -30 stops it at 30.
  EXPECT_NEAR(glm::degrees(std::atan2(-fromPivot.y, fromPivot.x)), 30.0f, 2.0f);
}

TEST(PhysicsComponents, MeshCollidersAreStaticGroundForRaysAndBodies) {
  PhysicsScene s;
  GameObject& level = s.Make("Level");
  level.AddComponent<MeshCollider>().SetMesh(TestSupport::QuadMesh(10.0f));
  GameObject& crate = s.Make("Crate", {0, 2, 0});
  crate.AddComponent<SphereCollider>();
  crate.AddComponent<RigidBody>();
  s.StepSeconds(2.0f);
  EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
  CastHit hit;
  // The ray is aimed at x = 3, z = 3 to miss the crate resting at the origin and meet the mesh 5 m
  // down.
  ASSERT_TRUE(s.physics.World().RaycastClosest({3, 5, 3}, {0, -1, 0}, 10, kAllLayers, TriggerMode::Collide, hit));
  EXPECT_EQ(s.physics.ColliderOf(hit.collider).Get(), level.GetComponent<MeshCollider>());
  EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
}

TEST(PhysicsComponents, WithoutASystemCollidersReportAndDoNothing) {
  FrameLoop loop;
  SceneManager scenes(loop);
  // No PhysicsScene here, just a loop and a scene manager. The capture has to exist before the
  // collider is added, or it could miss the error.
  LogCapture log;
  GameObject& thing = scenes.CreateObject("Thing");
  auto& collider = thing.AddComponent<SphereCollider>();
  EXPECT_FALSE(collider.PhysicsHandle());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Thing: a collider needs a PhysicsSystem"));
}

TEST(PhysicsComponents, ContentAuthorsCollidersBodiesAndJoints) {
  TestSupport::RegisterEngineTypes();
  RegisterPhysicsTypes(TypeRegistry::Instance());
  TestSupport::ContentFolder folder;
  folder.Write("level.json", R"({"$type": "Engine.SceneAsset, Engine", "objects": [
    {"name": "Floor", "layer": 1, "components": [
      {"$type": "Engine.MeshCollider, Engine", "_vertices": [[-5, 0, -5], [-5, 0, 5], [5, 0, 5], [5, 0, -5]],
       "_triangles": [0, 1, 2, 0, 2, 3]}]},
    {"name": "Anchor", "position": [0, 4, 0], "components": [
      {"$type": "Engine.SphereCollider, Engine", "_radius": 0.1},
      {"$type": "Engine.RigidBody, Engine", "_isKinematic": true}]},
    {"name": "Arm", "position": [0, 3, 0], "components": [
      {"$type": "Engine.CapsuleCollider, Engine", "_radius": 0.1, "_height": 1.0},
      {"$type": "Engine.RigidBody, Engine", "_mass": 2},
      {"$type": "Engine.Joint, Engine", "_connectedBody": {"$ref": "Anchor"}, "_anchor": [0, 1, 0],
       "_lowerDegrees": [-20, 0, -20], "_upperDegrees": [20, 0, 20]}]},
    {"name": "Zone", "components": [{"$type": "Engine.BoxCollider, Engine", "_isTrigger": true, "_size": [2, 2, 2],
                                     "_center": [0, 1, 0]}]}]})");
  folder.Write("broken.json", R"({"$type": "Engine.SceneAsset, Engine", "objects": [
    {"name": "Floor", "components": [{"$type": "Engine.MeshCollider, Engine", "_vertices": [[0, 0, 0]],
                                      "_triangles": [0, 0, 4]}]}]})");
  folder.WriteCatalogue({{"Level", "level.json"}, {"Broken", "broken.json"}});
  PhysicsScene s;
  SceneLoader content(s.scenes);
  content.Assets().LoadIndex(folder.CatalogueFile());
  auto load = s.scenes.LoadSceneAsync("Level");
  s.StepSeconds(2.0f);
  ASSERT_TRUE(load.Succeeded()) << load.Error();
  Scene* scene = s.scenes.FindScene(load.Result());
  GameObject* arm = scene->Find("Arm");
  ASSERT_NE(arm, nullptr);
  EXPECT_TRUE(s.physics.World().IsValid(arm->GetComponent<Joint>()->PhysicsHandle()));
  // The authored anchor, 1 m above the arm at y = 3, meets the Anchor object at y = 4, so the arm
  // starts in its rest pose. Unheld, it would drop to the floor within the 2 s.
  EXPECT_NEAR(glm::distance(arm->GetTransform().Position(), glm::vec3(0, 3, 0)), 0.0f, 0.01f)
      << "hanging straight down from its anchor";
  EXPECT_TRUE(s.physics.World().RaycastAny({0, 2, 0}, {0, -1, 0}, 3, 1u << 1, TriggerMode::Ignore));
  // Centre y of 1 plus half the height of 2 gives 2.
  EXPECT_EQ(scene->Find("Zone")->GetComponent<BoxCollider>()->GetBounds().max.y, 2.0f);

  LogCapture log;
  auto broken = s.scenes.LoadSceneAsync("Broken", LoadSceneMode::Additive);
  s.Step(3);
  ASSERT_TRUE(broken.IsDone());
  EXPECT_FALSE(broken.Succeeded());
  EXPECT_NE(broken.Error().find("broken.json"), std::string::npos) << broken.Error();
  // One vertex makes 0 the sole valid index, hence "below 1"; the third entry, 4, is the one
  // named.
  EXPECT_NE(broken.Error().find("\"_triangles\" to index \"_vertices\" (below 1), found 4"), std::string::npos)
      << broken.Error();
}
