/*
 * Checks the rotation convention and the parent-child arithmetic of transforms against poses
 * worked out by hand. Rotations are tested alone first, then as quaternions and JSON; after that,
 * poses are composed, inverted and carried through reparenting. Vectors are compared with a
 * tolerance, while names, indices and pointers must match exactly. Tests that need objects build
 * their own SceneWorld.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glm/gtc/epsilon.hpp>

#include "Engine/Core/EulerAngles.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Support/SceneBuilders.h"

using namespace Engine;
using TestSupport::SceneWorld;

namespace {

// The tolerance is absolute and per component: one axis off by more than 0.0001 fails, however
// large the values are.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

float RotationDistance(glm::quat a, glm::quat b) { return 1.0f - std::abs(glm::dot(a, b)); }

}  // namespace

// Left-handed, +Z forward; Euler angles apply Z, then X, then Y.
TEST(EulerAngles, AxesFollowTheLeftHandedConvention) {
  struct Case {
    glm::vec3 euler;
    glm::vec3 forward, right, up;
  };
  // The combined cases pin the order. For {90,90,0}, pitch takes forward to (0,-1,0) and yaw
  // leaves it there; yaw first would give (1,0,0), which pitch about X could not change.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},     {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // yaw right
      {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},                                                    // pitch down
      {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},                                                    // roll
      {{90, 90, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}},  // pitch, then yaw outermost
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},    // roll, then yaw
  };
  SceneWorld world;
  Transform& t = world.Make("T").GetTransform();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    t.SetEulerAngles(c.euler);
    ExpectNear(t.Forward(), c.forward, "forward");
    ExpectNear(t.Right(), c.right, "right");
    ExpectNear(t.Up(), c.up, "up");
  }
}

TEST(EulerAngles, RoundTripThroughAnglesAndJson) {
  // In the last two cases pitch is straight down or up, where yaw and roll turn about the same
  // axis. Several angle triples then mean one rotation, so rotations are compared instead of
  // angles.
  const glm::vec3 cases[] = {{10, 20, 30}, {350, 45, 5}, {0, 270, 0}, {80, 190, 300}, {90, 30, 0}, {270, 10, 0}};
  for (const glm::vec3& euler : cases) {
    SCOPED_TRACE(testing::Message() << euler.x << "," << euler.y << "," << euler.z);
    const glm::quat q = EulerAngles::ToRotation(euler);
    const glm::vec3 back = EulerAngles::FromRotation(q);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    EXPECT_LT(RotationDistance(EulerAngles::ToRotation(back), q), 1e-6f);
    glm::quat read{};
    FromJson(ToJson(q), read);
    EXPECT_LT(RotationDistance(read, q), 1e-6f) << ToJson(q).dump();
  }
  EXPECT_EQ(ToJson(EulerAngles::ToRotation({0, 90, 0})).dump(), "[0.0,90.0,0.0]");
}

TEST(Transform, WorldPoseComposesThroughParents) {
  SceneWorld world;
  Transform& parent = world.Make("Parent").GetTransform();
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = world.Make("Child", &parent.GetGameObject()).GetTransform();
  child.SetLocalPosition({0, 0, 1});
  // Scale, then rotate, then translate: (0,0,1) becomes (0,0,2), the yaw turns it to (2,0,0), and
  // the parent's position makes it (12,0,0).
  ExpectNear(child.Position(), {12, 0, 0}, "child forward of a yawed, scaled parent");
  ExpectNear(child.Forward(), {1, 0, 0}, "inherits rotation");
  ExpectNear(child.LossyScale(), {2, 2, 2}, "inherits scale");

  child.SetPosition({10, 4, 0});
  // The inverse order: subtracting the parent's position leaves (0,4,0), the yaw does not affect
  // it, and halving gives (0,2,0).
  ExpectNear(child.LocalPosition(), {0, 2, 0}, "world to local");
  ExpectNear(child.Position(), {10, 4, 0}, "and back");
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3}, "point round trip");
  child.SetRotation(EulerAngles::ToRotation({0, 0, 0}));
  ExpectNear(child.LocalEulerAngles(), {0, 270, 0}, "local undoes the parent's yaw");

  child.LookAt({10, 4, 10});
  ExpectNear(child.Forward(), {0, 0, 1}, "look at");
}

TEST(Transform, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  SceneWorld world;
  Transform& a = world.Make("A").GetTransform();
  a.SetLocalPosition({1, 2, 3});
  a.SetLocalEulerAngles({0, 90, 0});
  Transform& b = world.Make("B").GetTransform();
  b.SetLocalPosition({5, 0, 0});

  b.SetParent(&a, true);
  ExpectNear(b.Position(), {5, 0, 0}, "world position kept");
  ExpectNear(b.Forward(), {0, 0, 1}, "world rotation kept");
  EXPECT_EQ(b.Parent(), &a);

  // Detaching with false leaves the local values as they are, about (3,-2,4) here, so they become
  // the world pose. Attaching again with false must carry the same numbers back under A.
  b.SetParent(nullptr, false);
  const glm::vec3 local = b.LocalPosition();
  b.SetParent(&a, false);
  ExpectNear(b.LocalPosition(), local, "local kept");
  ExpectNear(b.Position(), a.TransformPoint(local), "so the world pose follows the parent");
}

TEST(Transform, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
  SceneWorld world;
  GameObject& root = world.Make("Root");
  for (const char* name : {"a", "b", "c"}) world.Make(name, &root);
  Transform& rt = root.GetTransform();
  auto names = [&] {
    std::string result;
    for (std::size_t i = 0; i < rt.ChildCount(); ++i) result += rt.GetChild(i).GetGameObject().Name();
    return result;
  };
  EXPECT_EQ(names(), "abc");
  rt.GetChild(2).SetSiblingIndex(0);
  EXPECT_EQ(names(), "cab");
  rt.GetChild(0).SetAsLastSibling();
  EXPECT_EQ(names(), "abc");
  EXPECT_EQ(rt.GetChild(1).SiblingIndex(), 1u);
  EXPECT_EQ(rt.Find("b"), &rt.GetChild(1));
  EXPECT_EQ(world.scenes.ActiveScene().Find("Root/c"), &rt.GetChild(2).GetGameObject());
}

TEST(Transform, ParentingUnderADescendantIsRefusedAndActivationFollowsTheNewParent) {
  SceneWorld world;
  GameObject& a = world.Make("A");
  GameObject& b = world.Make("B", &a);
  LogCapture capture;
  // Console output is process-wide state: it is off while the expected error is logged, which the
  // capture still receives, and must be restored for later tests.
  Log::SetConsoleEnabled(false);
  a.GetTransform().SetParent(&b.GetTransform());
  Log::SetConsoleEnabled(true);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot parent 'A' under 'B'"));
  EXPECT_EQ(a.Parent(), nullptr);

  GameObject& off = world.Make("Off", nullptr, false);
  b.GetTransform().SetParent(&off.GetTransform());
  EXPECT_FALSE(b.ActiveInHierarchy());
  // B's own active flag survived its time under Off, so detaching is enough to make it active
  // again.
  b.GetTransform().SetParent(nullptr);
  EXPECT_TRUE(b.ActiveInHierarchy());
  EXPECT_EQ(&b.GetScene(), &world.scenes.ActiveScene());
}
