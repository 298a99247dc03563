/*
 * Covers attributes that refer to assets, scene objects or components instead of holding plain
 * values. Each test subscribes a small log, or reads the reference back, after passing values with
 * SetInstance, SetValue or CopyInstance. An expired or destroyed target counts as missing, so
 * swapping it for an empty reference raises no event. Bindings to a unit's own parts come out of a
 * copy empty, while a navigation agent keeps its handle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AttributeTestKit.h"
#include "Fundamentals/Specifics/Attributes/IconSpriteAttribute.h"
#include "Fundamentals/Specifics/Attributes/ItemMeshAttribute.h"
#include "Fundamentals/Specifics/Attributes/MaterialAttribute.h"
#include "Fundamentals/Specifics/Attributes/MeshAttribute.h"
#include "Fundamentals/Specifics/Attributes/MeshFilterAttribute.h"
#include "Fundamentals/Specifics/Attributes/NavigationAgentAttribute.h"
#include "Fundamentals/Specifics/Attributes/RendererAttribute.h"
#include "Fundamentals/Specifics/Attributes/SceneObjectAttribute.h"
#include "Fundamentals/Specifics/Attributes/SkinnedMeshRendererAttribute.h"
#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"
#include "Fundamentals/Specifics/Attributes/TransformAttribute.h"
#include "Support/SceneBuilders.h"

using namespace AttributeTestKit;

namespace {

// The subscriptions capture this log's address, so it must stay in place and alive while a watched
// attribute can still raise events.
struct Log {
  std::vector<std::string> lines;
  template <class A>
  void Watch(A& a) {
    a.OnChanged.Subscribe([this](IAttribute&) { lines.push_back("changed"); });
    // The generic parameter lets one Watch serve attributes with different value types, as the
    // value itself is not recorded.
    a.OnValueChanged.Subscribe([this](const auto&) { lines.push_back("value"); });
  }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(ReferenceAttributes, TakeOnlyAnotherObjectAndCountAGoneOneAsMissing) {
  auto mesh = std::make_shared<const Mesh>("hat");
  auto other = std::make_shared<const Mesh>("cap");
  auto gone = std::make_shared<const Mesh>("old");
  // The reference does not own the mesh, so resetting the last shared pointer leaves it expired.
  // That differs from a default-constructed reference, though both must be treated as missing.
  const AssetReference<Mesh> goneReference = gone;
  gone.reset();

  struct Case {
    const char* name;
    AssetReference<Mesh> held;
    AssetReference<Mesh> given;
    Lines events;
    std::shared_ptr<const Mesh> after;
  };
  // In the third row an expired reference meets an empty one and nothing happens; in the fourth an
  // empty reference does replace a live mesh, so missing values are passed on and not skipped.
  const Case cases[] = {
      {"another mesh", mesh, other, {"changed", "value"}, other},
      {"the same mesh", mesh, mesh, {}, mesh},
      {"a gone mesh over none", {}, goneReference, {}, nullptr},
      {"none over a mesh", mesh, {}, {"changed", "value"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshAttribute attribute(c.held);
    Log log;
    log.Watch(attribute);
    ItemMeshAttribute source(c.given);  // a derived named class gives its reference too
    attribute.SetInstance(&source);
    EXPECT_EQ(log.lines, c.events);
    // Locking turns the weak value into a shared pointer, which is null for a missing mesh and so
    // matches the nullptr rows.
    EXPECT_EQ(attribute.Value().lock(), c.after);
  }
  MaterialAttribute material;
  Log log;
  log.Watch(material);
  // The temporary attribute lives until the end of the full expression, so the raw pointer stays
  // valid for the whole call.
  material.SetInstance(std::make_shared<MeshAttribute>(mesh).get());
  EXPECT_TRUE(log.lines.empty()) << "another kind is ignored";
}

TEST(ReferenceAttributes, SpriteSetValueAnnouncesOnlyTheValue) {
  auto icon = std::make_shared<const Sprite>("icon");
  SpriteAttribute sprite;
  Log log;
  log.Watch(sprite);
  sprite.SetValue(icon);
  // Setting the icon already held is announced again: SetValue does not compare, unlike
  // SetInstance, so callers that repeat a sprite cause repeated updates.
  sprite.SetValue(icon);
  EXPECT_EQ(log.lines, (Lines{"value", "value"}));
  log.lines.clear();
  IconSpriteAttribute other(std::make_shared<const Sprite>("other"));
  sprite.SetInstance(&other);
  EXPECT_EQ(log.lines, (Lines{"changed", "value"}));
}

TEST(ReferenceAttributes, SceneObjectsCompareByEngineIdentity) {
  TestSupport::SceneWorld world;
  Engine::GameObject& a = world.Make("A");
  Engine::GameObject& b = world.Make("B");
  SceneObjectAttribute attribute(a.Handle());
  Log log;
  log.Watch(attribute);
  SceneObjectAttribute same(a.Handle());
  attribute.SetInstance(&same);
  EXPECT_TRUE(log.lines.empty());
  // The handle is taken while B is alive and outlives it, giving an attribute that refers to a
  // destroyed object instead of nothing.
  SceneObjectAttribute toB(b.Handle());
  b.Destroy();
  SceneObjectAttribute none;
  attribute.SetInstance(&toB);
  EXPECT_EQ(log.lines, (Lines{"changed", "value"})) << "a destroyed object differs from a live one";
  log.lines.clear();
  attribute.SetInstance(&none);
  EXPECT_TRUE(log.lines.empty()) << "a destroyed object equals a missing one";
}

TEST(ReferenceAttributes, BindingsToOwnPartsAreNeverCopiedAndAgentsAre) {
  TestSupport::SceneWorld world;
  Engine::GameObject& unit = world.Make("Unit");
  // A recording component stands in for the renderer, filter and agent, since these attributes
  // accept a handle to the base component type.
  Engine::Component& part = unit.AddComponent<TestSupport::RecordingComponent>();
  const Engine::ComponentHandle<Engine::Component> handle(&part);

  const std::vector<std::shared_ptr<IAttribute>> bindings = {
      std::make_shared<RendererAttribute>(handle), std::make_shared<SkinnedMeshRendererAttribute>(handle),
      std::make_shared<MeshFilterAttribute>(handle),
      std::make_shared<TransformAttribute>(Engine::ComponentHandle<Engine::Transform>(&unit.GetTransform()))};
  for (const auto& binding : bindings) {
    SCOPED_TRACE(typeid(*binding).name());
    const auto copy = binding->CopyInstance();
    EXPECT_EQ(typeid(*copy), typeid(*binding));
    // The cast gives null for a binding of another kind, so one loop can check the differently
    // typed values.
    if (auto* renderer = AttributeCast<RendererAttribute>(copy.get())) {
      EXPECT_FALSE(renderer->Value().IsValid());
    }
    if (auto* filter = AttributeCast<MeshFilterAttribute>(copy.get())) {
      EXPECT_FALSE(filter->Value().IsValid());
    }
    if (auto* transform = AttributeCast<TransformAttribute>(copy.get())) {
      EXPECT_FALSE(transform->Value().IsValid());
    }
  }
  // Taking values keeps the receiver's own binding.
  RendererAttribute own(handle);
  // The source is empty, and the receiver must still point to its part afterwards; the mesh
  // attribute above would have been cleared by an empty source.
  own.SetInstance(std::make_shared<RendererAttribute>().get());
  EXPECT_EQ(own.Value().Get(), &part);

  NavigationAgentAttribute agent;
  agent.SetValue(handle);
  const auto agentCopy = std::static_pointer_cast<NavigationAgentAttribute>(agent.CopyInstance());
  // The copy refers to the very same component, so the agent is shared between the original and
  // its copy.
  EXPECT_EQ(agentCopy->Value().Get(), &part);
}
