#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/SceneTypes.h"
#include "Engine/Time/Time.h"
#include "Support/SceneBuilders.h"
#include "Support/TestContent.h"

using namespace Engine;
using TestSupport::SceneWorld;

namespace {

// A binary fraction, so that frame sums land exactly on authored times.
constexpr float kFrame = 1.0f / 64.0f;

std::shared_ptr<AnimatorController> DummyController() {
  static auto controller = [] {
    TypeRegistry registry;
    RegisterSceneTypes(registry);
    RegisterAnimationTypes(registry);
    return TestSupport::LoadContent<AnimatorController>("Animation/Dummy.controller.json", registry);
  }();
  return controller;
}

std::shared_ptr<AnimatorController> UnitController() {
  static auto controller = [] {
    TypeRegistry registry;
    RegisterSceneTypes(registry);
    RegisterAnimationTypes(registry);
    return TestSupport::LoadContent<AnimatorController>("Animation/MeleeEnemy.controller.json", registry);
  }();
  return controller;
}

// Game code of the kind that drives an animator from its own update.
class Brain : public Component {
 public:
  std::function<void(Animator&)> onUpdate;
  void Update() override {
    if (auto run = std::exchange(onUpdate, nullptr)) run(*GetComponent<Animator>());
  }
};

struct AnimatedWorld {
  SceneWorld world;
  std::vector<std::string> events;  // "frame:name"

  Animator& MakeDummy(const std::string& name, bool unscaled = false) {
    GameObject& object = world.Make(name);
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(DummyController());
    animator.SetUseUnscaledTime(unscaled);
    animator.OnAnimationEvent.Subscribe(
        [this](const AnimationEventInfo& e) { events.push_back(std::to_string(Time::FrameCount()) + ":" + e.name); });
    return animator;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.loop.RunFrame(kFrame);
  }
};

}  // namespace

TEST(Animator, WhatAnUpdateSetsShowsInTheSameFrameAndEventsArriveAtTheirTime) {
  AnimatedWorld w;
  Animator& animator = w.MakeDummy("Dummy");
  auto& brain = animator.GetGameObject().AddComponent<Brain>();  // after the animator on its object
  w.Run(10);

  brain.onUpdate = [](Animator& a) { a.SetTrigger("Attack"); };
  const std::uint64_t triggerFrame = Time::FrameCount();
  w.Run(1);
  EXPECT_EQ(animator.CurrentState(0).name, "Attack");

  // The event sits 0.375 s into the clip: the 24th frame of the state, counting the trigger's.
  w.Run(23);
  EXPECT_EQ(w.events, (std::vector<std::string>{std::to_string(triggerFrame + 23) + ":Attack"}));
}

TEST(Animator, APausedRunHoldsScaledAnimatorsAndRunsUnscaledOnes) {
  AnimatedWorld w;
  Animator& scaled = w.MakeDummy("Scaled");
  Animator& unscaled = w.MakeDummy("Unscaled", true);
  Time::SetTimeScale(0.0f);
  for (Animator* a : {&scaled, &unscaled}) a->Play("Attack");
  w.Run(32);
  EXPECT_EQ(scaled.CurrentState(0).normalizedTime, 0.0f);
  EXPECT_EQ(unscaled.CurrentState(0).normalizedTime, 32 * kFrame / 0.75f);
  EXPECT_EQ(w.events.size(), 1u) << "only the unscaled animator passed its attack event";
  Time::SetTimeScale(1.0f);
}

TEST(Animator, EnablingAgainStartsOverAndDisabledAnimatorsStandStill) {
  AnimatedWorld w;
  Animator& animator = w.MakeDummy("Pooled");
  animator.SetBool("Move", true);
  w.Run(40);
  ASSERT_EQ(animator.CurrentState(0).name, "Run");

  animator.GetGameObject().SetActive(false);  // back to the pool
  const float heldAt = animator.CurrentState(0).normalizedTime;
  w.Run(10);
  EXPECT_EQ(animator.CurrentState(0).normalizedTime, heldAt);

  animator.GetGameObject().SetActive(true);  // reused
  EXPECT_EQ(animator.CurrentState(0).name, "Idle");
  EXPECT_FALSE(animator.GetBool("Move"));
  EXPECT_EQ(animator.CurrentState(0).normalizedTime, 0.0f);
}

TEST(Animator, SamplesAStandUpClipOntoTheBonesBelowIt) {
  AnimatedWorld w;
  Animator& animator = w.MakeDummy("Ragdoll");
  GameObject& hips = w.world.Make("Hips", &animator.GetGameObject());
  GameObject& head = w.world.Make("Head", &hips);
  w.world.Make("Hand", &hips);  // not in the clip: left as it is
  hips.GetTransform().SetLocalPosition({5.0f, 5.0f, 5.0f});

  EXPECT_EQ(animator.SampleClipOnHierarchy("GetUpForward", 0.0f), 2);
  EXPECT_EQ(hips.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.2f, 0.0f));
  EXPECT_NEAR(glm::degrees(glm::angle(hips.GetTransform().LocalRotation())), 90.0f, 1e-3f);
  EXPECT_EQ(head.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.6f, 0.1f));

  // Then it plays the stand-up state from its start and ends in Idle.
  animator.Play("GetUpForward", 0, 0.0f);
  w.Run(64);
  EXPECT_EQ(animator.CurrentState(0).name, "Idle");
}

TEST(Animator, AHandlerMayRemoveTheControllerWhileItRaises) {
  struct Case {
    const char* name;
    std::function<void(AnimatedWorld&, Animator&)> act;
  };
  // Leaving Idle is followed by entering Attack in the same raise.
  const Case cases[] = {
      {"play", [](AnimatedWorld&, Animator& a) { a.Play("Attack"); }},
      {"frame",
       [](AnimatedWorld& w, Animator& a) {
         a.SetTrigger("Attack");
         w.Run(1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimatedWorld w;
    Animator& animator = w.MakeDummy("Dummy");
    std::vector<std::string> changes;
    animator.OnStateExited.Subscribe([&](const AnimatorStateChange& change) {
      changes.push_back("exit " + change.state);
      animator.SetController(nullptr);
    });
    animator.OnStateEntered.Subscribe(
        [&](const AnimatorStateChange& change) { changes.push_back("enter " + change.state); });
    c.act(w, animator);
    EXPECT_EQ(changes, (std::vector<std::string>{"exit Idle", "enter Attack"}));
    EXPECT_EQ(animator.StateMachine(), nullptr);
    w.Run(1);
  }
}

// With poses applied, the state that plays moves the bones below the animator each frame
// (the stand-up clip raises the hips from 0.2 to 1 over its second); without, they stay.
TEST(Animator, AppliesThePlayingStatesPoseOnlyWhenAsked) {
  for (const bool apply : {true, false}) {
    SCOPED_TRACE(apply ? "applied" : "not applied");
    AnimatedWorld w;
    Animator& animator = w.MakeDummy("Unit");
    animator.SetApplyPoses(apply);
    GameObject& hips = w.world.Make("Hips", &animator.GetGameObject());
    hips.GetTransform().SetLocalPosition({5.0f, 5.0f, 5.0f});
    animator.Play("GetUpForward", 0, 0.0f);
    w.Run(32);  // half the clip
    if (apply)
      EXPECT_NEAR(hips.GetTransform().LocalPosition().y, 0.6f, 0.02f);
    else
      EXPECT_EQ(hips.GetTransform().LocalPosition(), glm::vec3(5.0f));
  }
}

TEST(Animator, BonesMadeRenamedOrDestroyedAfterASampleAreFoundAtTheNext) {
  AnimatedWorld w;
  Animator& animator = w.MakeDummy("Ragdoll");
  GameObject& hips = w.world.Make("Hips", &animator.GetGameObject());
  GameObject& hand = w.world.Make("Hand", &hips);
  ASSERT_EQ(animator.SampleClipOnHierarchy("GetUpForward", 0.0f), 1);

  GameObject& head = w.world.Make("Head", &hips);
  EXPECT_EQ(animator.SampleClipOnHierarchy("GetUpForward", 0.0f), 2) << "a bone made below it";
  EXPECT_EQ(head.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.6f, 0.1f));
  hand.SetName("Head");
  EXPECT_EQ(animator.SampleClipOnHierarchy("GetUpForward", 0.0f), 3) << "an object renamed to a bone";
  head.Destroy();
  w.world.Step();
  EXPECT_EQ(animator.SampleClipOnHierarchy("GetUpForward", 0.0f), 2) << "a bone destroyed";
  EXPECT_EQ(animator.SampleClipOnHierarchy("GetUpForward", 0.0f), 2) << "nothing changed since";
  GameObject& elsewhere = w.world.Make("Head");
  EXPECT_EQ(animator.SampleClipOnHierarchy("GetUpForward", 0.0f), 2) << "a bone's name made outside it";
  elsewhere.GetTransform().SetParent(&hips.GetTransform(), false);
  EXPECT_EQ(animator.SampleClipOnHierarchy("GetUpForward", 0.0f), 3) << "an object moved below it";
  EXPECT_EQ(elsewhere.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.6f, 0.1f));
}

// A further layer lays the pose of its clip over the base layer's, by its weight: the unit
// controller's hit flinch leans the look back over the idle bob, half as far at half weight
// and not at all at 0; its clip-less state leaves the look to the base layer.
TEST(Animator, AFurtherLayerLaysItsPoseOverTheBaseLayersByItsWeight) {
  struct Case {
    float weight;
    float z;  // the look's z 0.0625 s into the flinch: the clip has -0.2 * 0.0625 / 0.08 there
  };
  for (const Case& c : {Case{1.0f, -0.15625f}, Case{0.5f, -0.078125f}, Case{0.0f, 0.0f}}) {
    SCOPED_TRACE(c.weight);
    SceneWorld world;
    GameObject& unit = world.Make("Unit");
    auto& animator = unit.AddComponent<Animator>();
    animator.SetController(UnitController());
    animator.SetApplyPoses(true);
    Transform& look = world.Make("Look", &unit).GetTransform();
    const int layer = animator.LayerIndex("Hit Layer");
    ASSERT_EQ(layer, 1);
    animator.SetLayerWeight(layer, c.weight);
    world.loop.RunFrame(kFrame);
    EXPECT_EQ(animator.CurrentState(layer).name, "None");
    EXPECT_EQ(look.LocalPosition().z, 0.0f) << "a state without a clip leaves the look to the base layer";
    animator.SetTrigger("Hit");
    world.loop.RunFrame(0.0f);  // enters the flinch at its start
    for (int i = 0; i < 4; ++i) world.loop.RunFrame(kFrame);
    EXPECT_NEAR(look.LocalPosition().z, c.z, 1e-4f);
    for (int i = 0; i < 20; ++i) world.loop.RunFrame(kFrame);
    EXPECT_EQ(animator.CurrentState(layer).name, "None");
    EXPECT_NEAR(look.LocalPosition().z, 0.0f, 1e-4f) << "back to the base layer's pose";
  }
}
