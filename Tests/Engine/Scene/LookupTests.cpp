/*
 * Checks which component a lookup returns when several objects in one small hierarchy match. The
 * markers carry ids 1 to 4 in depth-first order, so an expected id identifies both the object and
 * the component found. The last checks look upwards from a child placed below the inactive branch.
 */
#include <gtest/gtest.h>

#include "Support/SceneBuilders.h"

using namespace Engine;
using TestSupport::SceneWorld;

namespace {
struct Marker : Component {
  int id = 0;
  explicit Marker(int value = 0) : id(value) {}
};
struct SpecialMarker : Marker {
  using Marker::Marker;
};
}  // namespace

TEST(Lookup, FindsComponentsOnTheObjectBelowItAndAboveIt) {
  SceneWorld world;
  GameObject& root = world.Make("Root");
  GameObject& left = world.Make("Left", &root);
  GameObject& leftLeaf = world.Make("LeftLeaf", &left);
  GameObject& right = world.Make("Right", &root, false);
  left.AddComponent<Marker>(1);
  // Added before the plain Marker, so asking this object for a Marker yields id 2, not 3.
  leftLeaf.AddComponent<SpecialMarker>(2);
  leftLeaf.AddComponent<Marker>(3);
  right.AddComponent<Marker>(4);

  EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Marker>()->id, 1);
  EXPECT_EQ(root.GetComponentInChildren<SpecialMarker>()->id, 2) << "derived types match their base";
  EXPECT_EQ(leftLeaf.GetComponent<Marker>()->id, 2) << "first in component order";
  EXPECT_EQ(leftLeaf.GetComponents<Marker>().size(), 2u);
  EXPECT_EQ(leftLeaf.GetComponentInParent<Marker>()->id, 2);
  EXPECT_EQ(leftLeaf.GetComponentInParent<Transform>(), &leftLeaf.GetTransform());

  auto ids = [](const std::vector<Marker*>& found) {
    std::vector<int> result;
    for (Marker* m : found) result.push_back(m->id);
    return result;
  };
  EXPECT_EQ(ids(root.GetComponentsInChildren<Marker>()), (std::vector<int>{1, 2, 3})) << "inactive skipped";
  // The order is depth-first: going level by level would put Right's 4 ahead of 2 and 3.
  EXPECT_EQ(ids(root.GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4}));
  GameObject& rightLeaf = world.Make("RightLeaf", &right);
  EXPECT_EQ(rightLeaf.GetComponentInParent<Marker>(), nullptr) << "inactive ancestors skipped";
  EXPECT_EQ(rightLeaf.GetComponentInParent<Marker>(true)->id, 4);
}
