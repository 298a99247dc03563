/*
 * Exercises the UI steps by running them as coroutine tasks in a small scene whose frames are
 * advanced by hand at 1/60 s, so durations turn into exact frame counts. A step is normally given
 * its targets, then Initialize, then Execute or Interrupt; the checks then read both the returned
 * task and the component that the step changes. Sequences and the controller are tried with a
 * counting step that can throw, and the single step kinds share one table of expected looks. The
 * time scale is global state, so tests that change it must put it back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/Text.h"
#include "Support/UiBuilders.h"
#include "UI/Basics/ComplexBehaviour.h"
#include "UI/Basics/DelayBehaviour.h"
#include "UI/Basics/RewardsMerge.h"
#include "UI/Specifics/BehavioursController.h"
#include "UI/Specifics/Behaviours/AppearanceFloatingUpBehaviour.h"
#include "UI/Specifics/Behaviours/ButtonStateBehaviour.h"
#include "UI/Specifics/Behaviours/EnableDisableElementBehaviour.h"
#include "UI/Specifics/Behaviours/FadeBehaviour.h"
#include "UI/Specifics/Behaviours/MoveToBottomBehaviour.h"
#include "UI/Specifics/Behaviours/OpacityBehaviour.h"
#include "UI/Specifics/Behaviours/ScaleEaseBehaviour.h"
#include "UI/Specifics/Behaviours/SetActiveBehaviour.h"
#include "UI/Specifics/Behaviours/SetButtonContentPositionBehaviour.h"
#include "UI/Specifics/Behaviours/SetTargetsBehaviour.h"
#include "UI/Specifics/Behaviours/WaitButonClickBehaviour.h"
#include "UI/Specifics/Views/Button.h"

using namespace Implementations::UI;
using Engine::ComponentHandle;
using TestSupport::SceneWorld;

namespace {

// Wraps a component in a handle without taking ownership; the component belongs to its game
// object, so the scene has to outlive the step that holds the handle.
template <class T>
ComponentHandle<T> HandleOf(T& component) {
  return ComponentHandle<T>(&component);
}

// A step that counts its calls and can be told to fail.
class CountingBehaviour : public Behaviour {
 public:
  // The count goes up before the throw, so a failing step shows executed == 1 while _isExecuted
  // stays false. Because this is a coroutine, the exception is kept in the returned task and does
  // not reach the caller of Execute.
  Engine::Task<> Execute() override {
    if (_isExecuted) co_return;
    ++executed;
    if (fail) throw std::runtime_error("the step broke");
    _isExecuted = true;
  }
  // Interrupting marks the step as executed without adding to executed, so the two counters tell
  // which way a step was finished. A second call, or one after a full run, is not counted.
  void Interrupt() override {
    if (_isExecuted) return;
    ++interrupted;
    _isExecuted = true;
  }
  int executed = 0;
  int interrupted = 0;
  bool fail = false;
};

// A three-step sequence: enable the first object, wait 2 s, activate the last one. Both objects
// start inactive, so their active flags show how far the run has come. The world is declared first
// because the objects are made from it, and members are destroyed in reverse order.
struct SequenceWorld {
  SceneWorld world;
  Engine::GameObject& first = world.Make("First", nullptr, false);
  Engine::GameObject& last = world.Make("Last", nullptr, false);
  std::shared_ptr<ComplexBehaviour> complex = std::make_shared<ComplexBehaviour>();
  std::shared_ptr<DelayBehaviour> delay = std::make_shared<DelayBehaviour>();

  SequenceWorld() {
    auto enable = std::make_shared<EnableDisableElementBehaviour>();
    enable->EnableElements().push_back(first.Handle());
    delay->SetDelay(2.0f);
    auto setActive = std::make_shared<SetActiveBehaviour>();
    setActive->SetTarget(last.Handle(), true);
    complex->Behaviours() = {enable, delay, setActive};
    complex->Initialize();
  }
  // The time scale outlives the fixture. Putting it back here keeps a test that set it to zero
  // from freezing the tests that follow.
  ~SequenceWorld() { Engine::Time::SetTimeScale(1.0f); }
};

}  // namespace

TEST(ComplexBehaviour, RunsItsStepsInTurnOnGameTime) {
  SequenceWorld w;
  Engine::Task<> run = w.complex->Execute();
  EXPECT_TRUE(w.first.ActiveSelf());  // the first step runs at once
  EXPECT_FALSE(w.last.ActiveSelf());
  w.world.Step(119);  // 119 frames of 1/60 s: still inside the 2 s
  EXPECT_FALSE(w.last.ActiveSelf());
  // Frame 120 brings the clock to 120 / 60 = 2 s. The delay ends and the last step runs within
  // that same frame, so the whole run is complete without a further one.
  w.world.Step(1);
  EXPECT_TRUE(w.last.ActiveSelf());
  EXPECT_TRUE(run.IsCompleted());
  EXPECT_TRUE(w.complex->IsExecuted());

  // Executed: a second run changes nothing; after Initialize it runs again.
  w.last.SetActive(false);
  EXPECT_TRUE(w.complex->Execute().IsCompleted());
  EXPECT_FALSE(w.last.ActiveSelf());
  w.complex->Initialize();
  // The run is pending again because the delay was also reset by initializing the sequence. The
  // test leaves it unfinished; run is declared after w, so it is destroyed before the steps and
  // the world.
  run = w.complex->Execute();
  EXPECT_FALSE(run.IsCompleted());
}

TEST(ComplexBehaviour, StandsStillWhileTheTimeScaleIsZero) {
  SequenceWorld w;
  Engine::Task<> run = w.complex->Execute();
  Engine::Time::SetTimeScale(0.0f);
  // These 600 frames are 10 s of real time, five times the delay, but add nothing to game time.
  w.world.Step(600);
  EXPECT_FALSE(w.last.ActiveSelf());
  EXPECT_FALSE(run.IsCompleted());
  Engine::Time::SetTimeScale(1.0f);
  // After the pause the full 2 s are still to be waited: 120 frames, plus one to spare, so this
  // check does not pin the exact frame.
  w.world.Step(121);
  EXPECT_TRUE(w.last.ActiveSelf());
  EXPECT_TRUE(run.IsCompleted());
}

TEST(ComplexBehaviour, InterruptDuringTheDelayEndsTheRunAtTheNextFrame) {
  SequenceWorld w;
  Engine::Task<> run = w.complex->Execute();
  w.world.Step(30);
  // Interrupt acts on the steps, while the coroutine of the run is still suspended in the delay.
  // That is why the task and the sequence's own executed flag change only when the next frame
  // resumes it.
  w.complex->Interrupt();
  // The last step was interrupted, not executed: a set-active interrupt leaves the object alone.
  EXPECT_FALSE(w.last.ActiveSelf());
  EXPECT_FALSE(run.IsCompleted());
  EXPECT_FALSE(w.complex->IsExecuted());
  w.world.Step(1);
  EXPECT_TRUE(run.IsCompleted());
  EXPECT_TRUE(w.complex->IsExecuted());
  // Checked again after the resumed run has finished, since that is where the last step would have
  // activated the object if it had still been due.
  EXPECT_FALSE(w.last.ActiveSelf());
}

TEST(ComplexBehaviour, AChildErrorEndsTheRunAndTheStepStaysNotExecuted) {
  SceneWorld world;
  auto broken = std::make_shared<CountingBehaviour>();
  broken->fail = true;
  auto after = std::make_shared<CountingBehaviour>();
  ComplexBehaviour complex;
  complex.Behaviours() = {broken, after};
  // The first step throws before it waits for anything, so the run has already ended when Execute
  // returns and no frame is needed. The error shows as the task's status, and the second step is
  // never started.
  Engine::Task<> run = complex.Execute();
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_EQ(run.Status(), Engine::TaskStatus::Faulted);
  EXPECT_EQ(after->executed, 0);
  EXPECT_FALSE(complex.IsExecuted());
}

TEST(DelayBehaviour, InterruptBeforeAnyRunOnlyMarksItExecuted) {
  SceneWorld world;
  DelayBehaviour delay;
  delay.SetDelay(5.0f);
  delay.Interrupt();
  EXPECT_TRUE(delay.IsExecuted());
  // Although 5 s are set, the run completes with no frame stepped, because the interrupt has
  // already used up the step.
  EXPECT_TRUE(delay.Execute().IsCompleted());
}

TEST(BehavioursController, StartsARunAndLogsTheErrorThatEndsIt) {
  SceneWorld world;
  auto& controller = world.Make("Steps").AddComponent<BehavioursController>();
  auto delay = std::make_shared<DelayBehaviour>();
  delay->SetDelay(1.0f);
  auto broken = std::make_shared<CountingBehaviour>();
  broken->fail = true;
  auto after = std::make_shared<CountingBehaviour>();
  controller.Behaviours() = {delay, broken, after};
  controller.Initialize();
  // The capture is created before the run starts, so that it is in place when the failing step
  // throws during the frames below.
  Engine::LogCapture log;
  controller.Execute();
  EXPECT_TRUE(controller.IsRunning());
  controller.Execute();  // joins the run going: the steps are not started twice
  // 60 frames are the 1 s delay, after which the broken step runs and throws. Its count of exactly
  // 1 also shows that the second Execute did not start another pass.
  world.Step(60);
  EXPECT_EQ(broken->executed, 1);
  EXPECT_EQ(after->executed, 0);
  EXPECT_FALSE(controller.IsRunning());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the step broke"));
}

// Each row runs one step kind through the same four checks: a full run, an interrupt without a
// run, an interrupt under way for steps that take time, and a repeated Execute. All rows act on
// the components of one object, so a row's reset has to set up whatever its looks depend on.
TEST(BehaviourKinds, ExecuteAndInterruptReachTheirLooks) {
  SceneWorld world;
  Engine::Canvas& canvas = TestSupport::MakeCanvas(world, "Canvas");
  Engine::RectTransform& rect = TestSupport::MakeRect(world, "Rect", canvas.GetGameObject());
  Engine::GameObject& object = rect.GetGameObject();
  auto& group = object.AddComponent<Engine::CanvasGroup>();
  auto& image = object.AddComponent<Engine::Image>();
  auto& text = object.AddComponent<Engine::Text>();
  auto& layout = object.AddComponent<Engine::LayoutElement>();
  const glm::vec4 red{1, 0, 0, 1};
  const glm::vec4 blue{0, 0, 1, 1};

  struct Row {
    std::string name;
    // Builds a new, configured step at each call, because a step that has been executed or
    // interrupted would skip the next check.
    std::function<std::shared_ptr<IBehaviour>()> make;
    std::function<void()> reset;
    // Duration times 60, so 0.5 s gives 30. Zero marks a step that ends within Execute and also
    // skips the check of interrupting it while it runs.
    int framesToEnd;                     // frames of execution until the step has ended
    std::function<bool()> afterExecute;  // the look once Execute has ended
    std::function<bool()> afterInterrupt;  // the look after Interrupt without a run
  };
  const std::vector<Row> rows = {
      {"fade",
       [&] {
         auto s = std::make_shared<FadeBehaviour>();
         // Fades from 0.2 to 0.8. An interrupt without a run goes straight to the end value 0.8,
         // neither staying at the reset value 1 nor taking the start value.
         s->SetTarget(HandleOf(group), 0.2f, 0.8f, 0.5f);
         return s;
       },
       [&] { group.SetAlpha(1.0f); }, 30, [&] { return std::abs(group.Alpha() - 0.8f) < 1e-4f; },
       [&] { return std::abs(group.Alpha() - 0.8f) < 1e-4f; }},
      {"opacity",
       [&] {
         auto s = std::make_shared<OpacityBehaviour>();
         // Here the two looks differ: Execute applies the end values at once, while an interrupt
         // without a run applies the start values. The reset alpha of 0.5 equals neither, so a
         // step that did nothing would be noticed.
         s->SetTargets(HandleOf(group), HandleOf(image), {.startAlfa = 0.1f, .endAlfa = 0.9f, .startColor = red, .endColor = blue});
         return s;
       },
       [&] { group.SetAlpha(0.5f); }, 0, [&] { return group.Alpha() == 0.9f && image.Color() == blue; },
       [&] { return group.Alpha() == 0.1f && image.Color() == red; }},
      {"scale ease",
       [&] {
         auto s = std::make_shared<ScaleEaseBehaviour>();
         // An interrupt without a run leaves the start width 10, but one during the tween
         // completes it to 300. The reset width 100 differs from both.
         s->SetTarget(HandleOf(layout), 10.0f, 300.0f, 0.5f);
         return s;
       },
       [&] { layout.SetPreferredWidth(100.0f); }, 30,
       [&] { return std::abs(layout.PreferredSize(Engine::Axis::Horizontal) - 300.0f) < 1e-3f; },
       [&] { return layout.PreferredSize(Engine::Axis::Horizontal) == 10.0f; }},
      {"floating up",
       [&] {
         auto s = std::make_shared<AppearanceFloatingUpBehaviour>();
         // Only y is animated, so x keeps its 7. The run ends at y = 50 with the object
         // deactivated; an interrupt without a run deactivates it too but leaves y at 0.
         s->SetTarget(HandleOf(rect), -50.0f, 50.0f, 0.5f);
         return s;
       },
       [&] {
         // Both ways of finishing leave the object inactive, so it must be activated again before
         // each check. The last reset of the row also leaves it active for the rows after it.
         object.SetActive(true);
         rect.SetAnchoredPosition({7, 0});
       },
       30, [&] { return !object.ActiveSelf() && rect.AnchoredPosition() == glm::vec2(7, 50); },
       [&] { return !object.ActiveSelf() && rect.AnchoredPosition() == glm::vec2(7, 0); }},
      {"content position",
       [&] {
         auto s = std::make_shared<SetButtonContentPositionBehaviour>();
         // Sets y alone: (3, 4) becomes (3, -12). As with the colour, sprite and text setters
         // below, an interrupt applies the value just as a run does.
         s->Values().push_back({HandleOf(rect), -12.0f});
         return s;
       },
       [&] { rect.SetAnchoredPosition({3, 4}); }, 0, [&] { return rect.AnchoredPosition() == glm::vec2(3, -12); },
       [&] { return rect.AnchoredPosition() == glm::vec2(3, -12); }},
      {"images colour",
       [&] {
         auto s = std::make_shared<SetImagesColorBehaviour>();
         s->Values().push_back({HandleOf(image), blue});
         return s;
       },
       [&] { image.SetColor(red); }, 0, [&] { return image.Color() == blue; }, [&] { return image.Color() == blue; }},
      {"images sprite",
       [&] {
         auto s = std::make_shared<SetImagesSpriteBehaviour>();
         s->Values().push_back({HandleOf(image), "Open Case"});
         return s;
       },
       [&] { image.SetSprite(""); }, 0, [&] { return image.Sprite() == "Open Case"; },
       [&] { return image.Sprite() == "Open Case"; }},
      {"texts colour",
       [&] {
         auto s = std::make_shared<SetTextsColorBehaviour>();
         s->Values().push_back({HandleOf(text), red});
         return s;
       },
       [&] { text.SetColor(blue); }, 0, [&] { return text.Color() == red; }, [&] { return text.Color() == red; }},
      {"texts value",
       [&] {
         auto s = std::make_shared<SetTextsValueBehaviour>();
         s->Values().push_back({HandleOf(text), "Claim"});
         return s;
       },
       [&] { text.SetText(""); }, 0, [&] { return text.GetText() == "Claim"; },
       [&] { return text.GetText() == "Claim"; }},
      {"set active",
       [&] {
         auto s = std::make_shared<SetActiveBehaviour>();
         // Unlike the setters above, an interrupt does not apply the value: the object stays
         // active as the reset left it, and only Execute deactivates it.
         s->SetTarget(object.Handle(), false);
         return s;
       },
       [&] { object.SetActive(true); }, 0, [&] { return !object.ActiveSelf(); }, [&] { return object.ActiveSelf(); }},
      {"enable and disable the same object",
       [&] {
         auto s = std::make_shared<EnableDisableElementBehaviour>();
         // With the same object in both lists, disabling has the last word, for a run as well as
         // for an interrupt.
         s->EnableElements().push_back(object.Handle());
         s->DisableElements().push_back(object.Handle());
         return s;
       },
       [&] { object.SetActive(true); }, 0, [&] { return !object.ActiveSelf(); },
       [&] { return !object.ActiveSelf(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Execute, run to the end.
    row.reset();
    std::shared_ptr<IBehaviour> step = row.make();
    step->Initialize();
    Engine::Task<> run = step->Execute();
    world.Step(row.framesToEnd);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(step->IsExecuted());
    EXPECT_TRUE(row.afterExecute());
    // Interrupt before any run.
    row.reset();
    step = row.make();
    step->Initialize();
    step->Interrupt();
    EXPECT_TRUE(step->IsExecuted());
    EXPECT_TRUE(row.afterInterrupt());
    // Interrupt while running ends at the execute look (tween kinds complete their tween).
    if (row.framesToEnd > 0) {
      row.reset();
      step = row.make();
      step->Initialize();
      run = step->Execute();
      // Five of the 30 frames put the interrupt well inside the tween.
      world.Step(5);
      step->Interrupt();
      EXPECT_TRUE(step->IsExecuted());
      // The suspended run needs one more frame to notice the interrupt and complete.
      world.Step(1);
      EXPECT_TRUE(run.IsCompleted());
      EXPECT_TRUE(row.afterExecute());
    }
    // An executed step does nothing more.
    row.reset();
    // The step was finished by an interrupt above. For a tween, completion without any frame shows
    // that no new tween was started.
    EXPECT_TRUE(step->Execute().IsCompleted());
  }
}

TEST(BehaviourKinds, AStepWithoutItsTargetFails) {
  SceneWorld world;
  FadeBehaviour fade;
  // No target was set, and the error ends up in the task instead of being thrown at the caller. It
  // ends at once, before any frame of fading.
  Engine::Task<> run = fade.Execute();
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_EQ(run.Status(), Engine::TaskStatus::Faulted);
}

TEST(WaitButonClickBehaviour, EndsWhenAPressOnTheButtonEndsOrWhenInterrupted) {
  SceneWorld world;
  auto& button = world.Make("Button").AddComponent<Button>();
  WaitButonClickBehaviour wait;
  wait.SetButton(HandleOf(button));
  wait.Initialize();
  Engine::Task<> run = wait.Execute();
  world.Step(3);
  EXPECT_FALSE(run.IsCompleted());
  // Releasing the pointer is what counts as the click. The waiting run picks it up by the next
  // frame, hence the single step before the check.
  button.OnPointerUp.Raise();
  world.Step(1);
  EXPECT_TRUE(run.IsCompleted());
  EXPECT_TRUE(wait.IsExecuted());

  // Initialize makes the finished step wait afresh, so the earlier release does not end the second
  // run; this time the interrupt does.
  wait.Initialize();
  run = wait.Execute();
  wait.Interrupt();
  world.Step(1);
  EXPECT_TRUE(run.IsCompleted());
}

TEST(ButtonStateBehaviour, ReplaysALookFromItsStartAndNeverEnds) {
  SceneWorld world;
  auto look = std::make_shared<CountingBehaviour>();
  auto pressed = std::make_shared<CountingBehaviour>();
  ButtonStateBehaviour state;
  state.DefaultStateBehaviours() = {look};
  state.PressedStateBehaviours() = {pressed};
  state.Initialize();
  EXPECT_TRUE(state.Execute().IsCompleted());
  EXPECT_TRUE(state.Execute().IsCompleted());
  EXPECT_EQ(look->executed, 2);  // initialised before each play, so it plays again
  EXPECT_TRUE(state.ExecutePressed().IsCompleted());
  EXPECT_EQ(pressed->executed, 1);
  // A button state can be played again at any time, so an interrupt does not mark it as executed,
  // in contrast to the one-shot steps.
  state.Interrupt();
  EXPECT_FALSE(state.IsExecuted());
}

TEST(MoveToBottomBehaviour, RaisesItsTargetAndPutsItBack) {
  SceneWorld world;
  Engine::GameObject& parent = world.Make("Parent");
  std::vector<Engine::GameObject*> children;
  for (int i = 0; i < 4; ++i) children.push_back(&world.Make("Child " + std::to_string(i), &parent));
  MoveToBottomBehaviour move;
  move.SetTarget(HandleOf(children[1]->GetTransform()), true);
  move.Activate();
  // With four children the last sibling index is 3, so the child moves from 1 to the end.
  // Deactivate has to bring back the index it held before, not just move it away from the end.
  EXPECT_EQ(children[1]->GetTransform().SiblingIndex(), 3u);
  move.Deactivate();
  EXPECT_EQ(children[1]->GetTransform().SiblingIndex(), 1u);
}

TEST(RewardsMerge, SumsRewardsByItemInOrderOfFirstAppearance) {
  using Implementations::Rewards::ItemReward;
  const std::vector<std::shared_ptr<ItemReward>> rewards = {std::make_shared<ItemReward>("a", 2),
                                                            std::make_shared<ItemReward>("b", 1),
                                                            std::make_shared<ItemReward>("a", 3)};
  // The two "a" entries add up to 2 + 3 = 5 and keep the first place, although "b" stands between
  // them.
  const auto merged = MergeItemRewards(rewards);
  ASSERT_EQ(merged.size(), 2u);
  // The rewards are dereferenced to compare item and amount; comparing the shared pointers would
  // compare addresses.
  EXPECT_EQ(*merged[0], ItemReward("a", 5));
  EXPECT_EQ(*merged[1], ItemReward("b", 1));
  EXPECT_EQ(rewards[0]->Amount(), 2);  // the status's own rewards are not changed
}
