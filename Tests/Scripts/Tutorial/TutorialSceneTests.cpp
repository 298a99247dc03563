/*
 * Runs the tutorial's anchor components and its highlight controller in small scenes, and checks
 * when a step is completed and which state is given back. TutorialScene joins a manager with the
 * steps "A", "B" and "C" to a physics scene, and its Anchor method adds anchor components and can
 * connect them to the manager. Tests then step the scene, switch objects on and off, and read the
 * current step and the list of completed ones. The time scale is global, so each TutorialScene
 * begins by setting it to 1 and the highlight test sets it back at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Conditions/Basics/BiggerOrEqualCondition.h"
#include "Data/Basics/DataManager.h"
#include "Database/Basics/DatabaseConfig.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Interactable.h"
#include "Engine/Time/Time.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Support/FakeStorage.h"
#include "Support/PhysicsScene.h"
#include "Support/SceneBuilders.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepChangeTimescale.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetObjectsActive.h"
#include "Tutorial/Specifics/Gameplay/HighlightController.h"
#include "Tutorial/Specifics/TutorialStepAutoAnchor.h"
#include "Tutorial/Specifics/TutorialStepConditionAnchor.h"
#include "Tutorial/Specifics/TutorialStepInteractableAnchor.h"
#include "Tutorial/Specifics/TutorialStepTriggerAnchor.h"
#include "UI/Basics/IUiManager.h"
#include "UI/Basics/UiManager.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/UnitMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace {

using namespace Implementations;
using namespace Implementations::Tutorial;

// Met when its value reaches the target: with a target of 3, Set(1) leaves it open and Set(3)
// meets it.
class Counter final : public Conditions::BiggerOrEqualCondition<int> {
 public:
  explicit Counter(int target) { SetSatisfyingValue(target); }
  void Set(int value) { SetCurrentValue(value); }
};

// A scene with the tutorial of one sequence "S": "A", "B", "C".
struct TutorialScene {
  TestSupport::FakeStorage storage;
  Database::DatabaseManager database;
  TutorialManager manager;
  std::unique_ptr<Engine::Resolver> scope;
  std::vector<std::string> completed;
  // Last, so that the anchors are disabled, and leave the manager, before it goes.
  TestSupport::PhysicsScene world;

  TutorialScene() {
    Engine::Time::SetTimeScale(1.0f);
    database.Construct(std::make_shared<Database::DatabaseConfig>(), storage, "test");
    auto config = std::make_shared<TutorialConfig>();
    config->SetTutorialDatabaseKey("Tutorial");
    config->SetTutorialSequences({std::make_shared<TutorialSequence>("S", std::vector<std::string>{"A", "B", "C"})});
    // No UI manager is passed, so these tests look at steps only and not at the overlay.
    manager.Construct(config, database, nullptr);
    // Comes before any anchor exists, so "A" is already current when the first one registers.
    manager.Initialize();
    manager.OnStepCompleted.Subscribe([this](const std::string& id) { completed.push_back(id); });
    // Nothing is registered in the builder, so the scope given to the anchors resolves none of the
    // test's own objects.
    Engine::ContainerBuilder builder;
    scope = builder.Build();
  }
  // Pass constructNow as false when the anchor first needs a delay, a condition, a button or a
  // behaviour: constructing connects it to the manager, and its step may already be current.
  template <class T>
  T& Anchor(const std::string& id, bool constructNow = true) {
    Engine::GameObject& object = world.Make(id);
    T& anchor = object.AddComponent<T>();
    anchor.SetId(id);
    // The qualified name picks the base class's Construct, which a Construct declared in T would
    // otherwise hide.
    if (constructNow) anchor.TutorialStepAnchor::Construct(manager, *scope);
    return anchor;
  }
};

TEST(TutorialAnchorsTest, EachKindCompletesItsStepOnlyWhileCurrent) {
  TutorialScene scene;
  auto condition = std::make_shared<Counter>(3);
  auto& c = scene.Anchor<TutorialStepConditionAnchor>("C", false);
  c.SetCondition(condition);
  // This kind has two parts to construct: its own takes the scope, and the base one below takes
  // the manager. The condition is set ahead of both.
  c.Construct(*scene.scope);
  c.TutorialStepAnchor::Construct(scene.manager, *scene.scope);
  auto& b = scene.Anchor<TutorialStepAutoAnchor>("B", false);
  // Set before Construct, so the delay is in place whenever the step becomes current.
  b.SetDelay(0.5f);
  b.Construct(scene.manager, *scene.scope);
  // Connected last, so that the anchors of "B" and "C" are already there when "A" completes and
  // the manager moves on.
  auto& a = scene.Anchor<TutorialStepAutoAnchor>("A");  // no delay: completes inside its activation
  scene.world.Step();
  EXPECT_EQ(scene.completed, (std::vector<std::string>{"A"}));
  EXPECT_EQ(scene.manager.CurrentStep("S"), "B");

  condition->Set(1);  // C is not current: its condition is not started yet
  EXPECT_FALSE(condition->Initialized());
  scene.world.Step(20);  // a third of a second
  EXPECT_EQ(scene.manager.CurrentStep("S"), "B");
  Engine::Time::SetTimeScale(0.0f);
  scene.world.Step(60);  // the delay runs on game time, so it waits while time stands still
  EXPECT_EQ(scene.manager.CurrentStep("S"), "B");
  Engine::Time::SetTimeScale(1.0f);
  // The 20 steps before and these 15 make 35/60, about 0.58 seconds of game time, which is past
  // the delay of 0.5. The 60 steps at time scale 0 add nothing.
  scene.world.Step(15);
  EXPECT_EQ(scene.manager.CurrentStep("S"), "C");
  // Reaching the target completes "C" within this call, with no frame in between.
  condition->Set(3);
  EXPECT_TRUE(scene.manager.IsTutorialSequenceCompleted("S"));
  EXPECT_EQ(scene.completed, (std::vector<std::string>{"A", "B", "C"}));
  a.Complete();  // long past: ignored
  EXPECT_EQ(scene.completed.size(), 3u);
}

// A condition anchor that goes stops listening; met meanwhile, its condition completes the
// step as soon as the anchor is back.
TEST(TutorialAnchorsTest, AConditionAnchorThatGoesStopsListening) {
  TutorialScene scene;
  auto condition = std::make_shared<Counter>(3);
  auto& a = scene.Anchor<TutorialStepConditionAnchor>("A", false);
  a.SetCondition(condition);
  a.Construct(*scene.scope);
  a.TutorialStepAnchor::Construct(scene.manager, *scene.scope);
  scene.world.Step();
  a.GetGameObject().SetActive(false);
  // The value is kept in the condition although the disabled anchor does not react to it.
  condition->Set(3);
  EXPECT_EQ(scene.manager.CurrentStep("S"), "A") << "a disabled anchor completed its step";
  // Enabling finds the condition already met and completes the step at once, without a further
  // change of the value.
  a.GetGameObject().SetActive(true);
  EXPECT_EQ(scene.manager.CurrentStep("S"), "B");
  EXPECT_EQ(scene.completed, (std::vector<std::string>{"A"}));
}

// A delay anchor that goes while it waits drops the wait: its step is not completed behind
// its back; enabled again while its step is current, it waits its whole delay anew.
TEST(TutorialAnchorsTest, ADelayAnchorThatGoesDropsItsWait) {
  TutorialScene scene;
  auto& a = scene.Anchor<TutorialStepAutoAnchor>("A", false);
  a.SetDelay(1.0f);
  a.Construct(scene.manager, *scene.scope);
  // Half of the one-second delay has passed when the anchor is disabled.
  scene.world.Step(30);
  a.GetGameObject().SetActive(false);
  // Had the wait gone on, it would have reached 1.5 seconds here and completed "A".
  scene.world.Step(60);
  EXPECT_EQ(scene.manager.CurrentStep("S"), "A") << "the dropped wait completed the step";
  a.GetGameObject().SetActive(true);
  // 45 steps are 0.75 seconds. A resumed wait would stand at 1.25 and be over; a new one still has
  // 0.25 to go.
  scene.world.Step(45);
  EXPECT_EQ(scene.manager.CurrentStep("S"), "A");
  // The new wait now stands at 75/60, or 1.25 seconds, and has ended.
  scene.world.Step(30);
  EXPECT_EQ(scene.manager.CurrentStep("S"), "B");
  EXPECT_EQ(scene.completed, (std::vector<std::string>{"A"}));
}

TEST(TutorialAnchorsTest, AStoppedTimeScaleDoesNotOutliveItsAnchor) {
  TutorialScene scene;
  auto& a = scene.Anchor<TutorialStepAutoAnchor>("A", false);
  // A delay far longer than the test keeps "A" current, so a restored time scale can only come
  // from the disabling.
  a.SetDelay(100.0f);
  a.AddBehavior(std::make_shared<TutorialStepChangeTimescale>(0.0f, 1.0f));
  a.Construct(scene.manager, *scene.scope);
  scene.world.Step();
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  a.GetGameObject().SetActive(false);  // disabled (or unloaded) while its step is current
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  // Giving the time scale back does not count as completing the step.
  EXPECT_EQ(scene.manager.CurrentStep("S"), "A");
}

// What a current step showed or stopped is given back when its anchor is disabled or its
// object destroyed (the scene unloaded); an anchor that its own step hides keeps it so.
TEST(TutorialAnchorsTest, AnAnchorThatGoesGivesBackWhatItsStepSet) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "disabled");
    TutorialScene scene;
    Engine::GameObject& hint = scene.world.Make("Hint");
    // Starts hidden, so that showing it is a change the step has to give back.
    hint.SetActive(false);
    auto& a = scene.Anchor<TutorialStepAutoAnchor>("A", false);
    a.SetDelay(100.0f);
    auto show = std::make_shared<TutorialStepEnableObjects>();
    show->AddObject(hint.Handle());
    // With this flag the hint is hidden again when the step ends or its anchor goes.
    show->SetAutoDeactive(true);
    a.AddBehavior(show);
    a.AddBehavior(std::make_shared<TutorialStepChangeTimescale>(0.0f, 1.0f));
    a.Construct(scene.manager, *scene.scope);
    scene.world.Step();
    EXPECT_TRUE(hint.ActiveSelf());
    if (destroy) {
      // Destruction is followed by a Step before the state is read, while disabling has to give it
      // back at once. The checks below use only the hint and the time scale, since the anchor is
      // gone in this case.
      a.GetGameObject().Destroy();
      scene.world.Step();
    } else {
      a.GetGameObject().SetActive(false);
    }
    EXPECT_FALSE(hint.ActiveSelf());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  }
  TutorialScene scene;
  auto& a = scene.Anchor<TutorialStepAutoAnchor>("A", false);
  a.SetDelay(100.0f);
  auto hide = std::make_shared<TutorialStepDisableObjects>();
  // The step hides the very object its anchor sits on. That disables the anchor during its own
  // activation, which must not be taken for an anchor that goes, or the object would be shown
  // again straight away.
  hide->AddObject(a.GetGameObject().Handle());
  hide->SetAutoDeactive(true);
  a.AddBehavior(hide);
  a.Construct(scene.manager, *scene.scope);
  scene.world.Step();
  EXPECT_FALSE(a.GetGameObject().ActiveSelf()) << "a step that hides its own anchor keeps it hidden";
  EXPECT_EQ(scene.manager.CurrentStep("S"), "A");
}

// The clicked and the entered anchor complete their step only while it is current and while
// they are enabled; disabling and enabling again leaves one subscription, not two.
TEST(TutorialAnchorsTest, ClickAndTriggerAnchorsCompleteTheirStepOnlyWhileCurrent) {
  struct Case {
    const char* name;
    bool trigger;
  };
  for (const Case& c : {Case{"clicked", false}, Case{"entered", true}}) {
    SCOPED_TRACE(c.name);
    TutorialScene scene;
    // Just one of button and ball is set in each case, and act chooses by testing the button.
    Engine::Interactable* button = nullptr;
    Engine::Transform* ball = nullptr;
    Engine::GameObject* anchorObject = nullptr;
    if (c.trigger) {
      Engine::GameObject& zone = scene.world.Make("Zone");
      auto& volume = zone.AddComponent<Engine::BoxCollider>();
      volume.SetIsTrigger(true);
      // The box reaches 1 unit to each side, so a ball of radius 0.3 is outside at x = 10 and well
      // inside at the origin.
      volume.SetSize({2.0f, 2.0f, 2.0f});
      auto& anchor = zone.AddComponent<TutorialStepTriggerAnchor>();
      anchor.SetId("B");
      anchor.Construct(scene.manager, *scene.scope);
      anchorObject = &anchor.GetGameObject();
      Engine::GameObject& thing = scene.world.Make("Ball", {10.0f, 0.0f, 0.0f});
      thing.AddComponent<Engine::SphereCollider>().SetRadius(0.3f);
      ball = &thing.GetTransform();
    } else {
      button = &scene.world.Make("Button").AddComponent<Engine::Interactable>();
      auto& anchor = scene.Anchor<TutorialStepInteractableAnchor>("B", false);
      anchor.SetInteractable(button);
      anchor.Construct(scene.manager, *scene.scope);
      anchorObject = &anchor.GetGameObject();
    }
    int acts = 0;
    // Clicks the button, or moves the ball into the volume and out again.
    auto act = [&] {
      ++acts;
      if (button) {
        button->PointerDown();
        button->PointerUp();
        return;
      }
      ball->SetPosition({0.0f, 0.0f, 0.0f});
      scene.world.Step(3);
      ball->SetPosition({10.0f, 0.0f, 0.0f});
      scene.world.Step(3);
    };
    scene.world.Step();
    act();  // "A" is current
    EXPECT_EQ(scene.manager.CurrentStep("S"), "A");
    // Completed by hand, because "A" has no anchor here; this makes "B" current while its anchor
    // is enabled.
    scene.manager.CompleteTutorialStep("A");
    anchorObject->SetActive(false);
    act();  // current, but disabled
    EXPECT_EQ(scene.manager.CurrentStep("S"), "B");
    // Switches the anchor on, off and on again before the act that counts, so its subscribing and
    // unsubscribing have to match.
    anchorObject->SetActive(true);
    anchorObject->SetActive(false);
    anchorObject->SetActive(true);
    act();
    EXPECT_EQ(scene.manager.CurrentStep("S"), "C");
    EXPECT_EQ(scene.completed, (std::vector<std::string>{"A", "B"})) << "after " << acts << " acts";
  }
}

TEST(HighlightControllerTest, AHighlightStopsTimeUntilTheTargetIsSelectedOrDies) {
  struct Case {
    const char* name;
    float timeScaleBefore;
    bool dies;
    float timeScaleAfter;
  };
  // The scale found before the highlight comes back afterwards, such as 1.5. A scale of 0 is the
  // exception and becomes 1, because restoring it would leave the game standing still.
  for (const Case& c : {Case{"selected during speed-up", 1.5f, false, 1.5f}, Case{"died", 1.0f, true, 1.0f},
                        Case{"time stood still before", 0.0f, false, 1.0f}}) {
    SCOPED_TRACE(c.name);
    TestSupport::SceneWorld world;
    Events::EventsManager events;
    Gameplay::GameplayManager gameplay;
    gameplay.StartGameplay();
    std::vector<std::string> fired;
    events.Subscribe<Events::TutorialObjectHighlighted>([&](Events::TutorialObjectHighlighted&) { fired.push_back("highlighted"); });
    events.Subscribe<Events::TutorialObjectHighlightReset>([&](Events::TutorialObjectHighlightReset&) { fired.push_back("reset"); });
    auto& highlight = world.Make("Tutorial").AddComponent<HighlightController>();
    highlight.Construct(events, gameplay, nullptr, nullptr);
    auto& target = world.Make("Enemy").AddComponent<Fundamentals::AttributableSceneObject>();
    // Set before ApplyHighlight, since this is the value the controller has to remember.
    Engine::Time::SetTimeScale(c.timeScaleBefore);

    highlight.ApplyHighlight(&target, false);
    world.Step();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(gameplay.IsGameplayPaused());
    EXPECT_EQ(highlight.Highlighted(), &target);
    // Adding either attribute ends the highlight within the call: no Step lies between it and the
    // checks below.
    if (c.dies) target.AddAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
    else target.AddAttribute<Gameplay::EffectsTag, Units::SelectedEffectAttribute>();
    EXPECT_EQ(Engine::Time::TimeScale(), c.timeScaleAfter);
    EXPECT_FALSE(gameplay.IsGameplayPaused());
    EXPECT_EQ(highlight.Highlighted(), nullptr);
    EXPECT_EQ(fired, (std::vector<std::string>{"highlighted", "reset"}));

    highlight.ApplyHighlight(&target, c.dies);  // a dead target is not highlighted again
    world.Step();
    // A selected target can be highlighted a second time although it still carries its attribute;
    // a dead one is refused.
    EXPECT_EQ(highlight.Highlighted() != nullptr, !c.dies);
    // Ends the second highlight while the target and the controller still exist.
    highlight.ResetHighlight();
  }
  Engine::Time::SetTimeScale(1.0f);
}

}  // namespace
