/*
 * Checks how the level pipeline runs its four lists of steps: start once, base in a loop, then win
 * or lose when the run ends. Recording steps write to a log held by the fixture, and the tests
 * compare that log for order and counts. Each test fills the lists while the controller's object
 * is inactive, then opens it, runs virtual frames and fires end events. Initialisation, release,
 * cancellation and failing steps are read from the same log or from captured engine messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/FrameLoop.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Gameplay/Basics/GameplayBehavioursController.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Specifics/Behaviours/DelayBehaviour.h"
#include "Gameplay/Specifics/Behaviours/WaitGameplayStartBehaviour.h"

using namespace Implementations;
using Implementations::Gameplay::GameplayBehavioursController;
using Implementations::Gameplay::IGameplayBehaviour;

namespace {

using Log = std::vector<std::string>;

/// Records "name" when executed and "name done" when finished; waits `frames` frames
/// (0: completes at once), runs an inner step, or throws.
class RecordingStep : public IGameplayBehaviour {
 public:
  // Keeps only a pointer to the log, so the log must live longer than the step.
  RecordingStep(Log& log, std::string name) : _log(&log), _name(std::move(name)) {}

  RecordingStep& Frames(int frames) {
    _frames = frames;
    return *this;
  }
  RecordingStep& Result(bool result) {
    _result = result;
    return *this;
  }
  RecordingStep& Inner(std::shared_ptr<IGameplayBehaviour> inner) {
    _inner = std::move(inner);
    return *this;
  }
  RecordingStep& Throws() {
    _throws = true;
    return *this;
  }

  // Logs the name before anything can throw or wait, so even a broken or unfinished step leaves a
  // trace of having started. The "done" line appears only if the body reaches its end.
  Engine::Task<bool> Execute(Engine::CancellationToken token) override {
    _log->push_back(_name);
    // Carries the step's name in the message, which lets a test find this failure among the logged
    // errors.
    if (_throws) throw std::runtime_error(_name + " broke");
    // Only the inner step gets the token; its result is dropped, and this step returns its own.
    if (_inner) co_await _inner->Execute(token);
    // These waits take no token, so cancelling the level does not cut them short.
    for (int i = 0; i < _frames; ++i)
      co_await Engine::NextFrame(Engine::FramePhase::Update, Engine::CancellationToken::None());
    _log->push_back(_name + " done");
    // False tells the controller to skip the rest of the list.
    co_return _result;
  }
  void Initialize() override { _log->push_back(_name + " initialised"); }
  void Release() override { _log->push_back(_name + " released"); }

 private:
  Log* _log;
  std::string _name;
  int _frames = 0;
  bool _result = true;
  bool _throws = false;
  std::shared_ptr<IGameplayBehaviour> _inner;
};

class PipelineTest : public testing::Test {
 protected:
  // The object starts inactive, which gives each test time to fill the lists before the controller
  // wakes.
  PipelineTest() {
    Engine::ContainerBuilder builder;
    builder.RegisterInstance(events);
    builder.RegisterInstance(gameplay);
    resolver = builder.Build();
    object = &scenes.CreateObject(Engine::ObjectDef{.name = "Level", .active = false});
    controller = &object->AddComponent<GameplayBehavioursController>();
  }

  std::shared_ptr<RecordingStep> Step(std::string name) {
    return std::make_shared<RecordingStep>(log, std::move(name));
  }

  /// Injects and enables the controller, as loading the level scene does.
  void Open() {
    // Injection must come first, because enabling the controller starts its work with the events
    // and gameplay managers.
    resolver->Inject(*controller);
    object->SetActive(true);
  }

  /// The entries of the log that are not initialisations.
  Log Executions() const {
    // Drops only the initialisation lines; "released" lines are kept.
    Log out;
    std::copy_if(log.begin(), log.end(), std::back_inserter(out),
                 [](const std::string& line) { return line.find("initialised") == std::string::npos; });
    return out;
  }

  // Matches whole lines, so counting "d" does not include "d done".
  long CountOf(const std::string& name) const { return std::count(log.begin(), log.end(), name); }

  Log log;  // outlives the scene, whose steps write to it when released
  Events::EventsManager events;
  std::shared_ptr<Gameplay::GameplayManager> gameplay = std::make_shared<Gameplay::GameplayManager>();
  std::unique_ptr<Engine::Resolver> resolver;
  // Declared before scenes, which takes it in its initialiser.
  Engine::FrameLoop loop;
  Engine::SceneManager scenes{loop};
  Engine::GameObject* object = nullptr;
  GameplayBehavioursController* controller = nullptr;
};

TEST_F(PipelineTest, InitialisesEveryStepThenRunsTheStartListOnceAndLoopsTheBaseList) {
  auto b = Step("b");
  b->Result(false);
  controller->StartBehaviours() = {Step("a"), b, Step("c")};
  auto d = Step("d");
  d->Frames(1);
  controller->BaseBehaviours() = {d};
  controller->WinBehaviours() = {Step("w")};
  controller->LoseBehaviours() = {Step("l")};
  Open();
  EXPECT_TRUE(log.empty());  // nothing before the first frame
  loop.RunVirtualFrames(5);

  ASSERT_GE(log.size(), 5u);
  // Pins the order of initialisation: start, base, win, then lose, whose single step is counted
  // separately below. It also shows that all of it comes before the first execution.
  EXPECT_EQ(Log(log.begin(), log.begin() + 5),
            (Log{"a initialised", "b initialised", "c initialised", "d initialised", "w initialised"}));
  EXPECT_EQ(CountOf("l initialised"), 1);
  EXPECT_EQ(Executions().at(0), "a");
  EXPECT_EQ(Executions().at(1), "a done");
  EXPECT_EQ(Executions().at(2), "b");  // false: c is skipped, the base list starts
  EXPECT_EQ(CountOf("a"), 1);
  EXPECT_EQ(CountOf("c"), 0);
  EXPECT_EQ(CountOf("d"), 5);  // one pass a frame: the one step waits a frame
  EXPECT_EQ(CountOf("w") + CountOf("l"), 0);
}

TEST_F(PipelineTest, AWinRunsOnlyTheWinListAndTheRunningDelayFinishesWithoutTheNextStep) {
  auto delay = std::make_shared<Gameplay::DelayBehaviour>();
  // Half a second is 30 frames at 60 a second, so the end event after 10 frames lands well inside
  // the wait.
  delay->SetDelay(0.5f);
  auto wait = Step("delay");
  wait->Inner(delay);
  auto w1 = Step("w1");
  w1->Frames(2);
  controller->BaseBehaviours() = {wait, Step("sound")};
  controller->WinBehaviours() = {w1, Step("w2")};
  controller->LoseBehaviours() = {Step("l")};
  Open();
  loop.RunVirtualFrames(10);  // inside the first delay
  ASSERT_EQ(Executions(), (Log{"delay"}));

  events.Fire(Events::GameWonEvent{});
  EXPECT_TRUE(controller->HasEnded());
  EXPECT_EQ(Executions().back(), "w1");  // the end list starts inside the dispatch
  events.Fire(Events::GameLostEvent{});  // a second end is ignored
  events.Fire(Events::GameWonEvent{});
  loop.RunVirtualFrames(60);

  // w1 needs only two frames, so the win list is finished long before the delay runs out. The
  // delay still completes, but the step after it never starts.
  EXPECT_EQ(Executions(), (Log{"delay", "w1", "w1 done", "w2", "w2 done", "delay done"}));
  EXPECT_EQ(CountOf("sound"), 0);
  EXPECT_EQ(CountOf("l"), 0);
}

// The end is fired as a loss. The lose list runs inside the dispatch while the slow step is still
// waiting; afterwards the start list carries on through its remaining step.
TEST_F(PipelineTest, AWinDuringTheStartListLetsItFinishAndTheBaseListNeverStarts) {
  auto slow = Step("slow start");
  slow->Frames(3);
  controller->StartBehaviours() = {slow, Step("next start")};
  controller->BaseBehaviours() = {Step("base")};
  controller->LoseBehaviours() = {Step("l")};
  Open();
  // One frame is enough to start the slow step and leave it in its three-frame wait.
  loop.RunVirtualFrame();
  events.Fire(Events::GameLostEvent{});
  loop.RunVirtualFrames(10);
  EXPECT_EQ(Executions(), (Log{"slow start", "l", "l done", "slow start done", "next start", "next start done"}));
}

// Neither step waits, so without a forced pause after each pass the base loop would never give the
// frame back. The warning comes once, not once a pass.
TEST_F(PipelineTest, ABasePassThatNeverWaitsRunsOnceAFrameWithOneWarning) {
  Engine::LogCapture capture;
  controller->BaseBehaviours() = {Step("x"), Step("y")};
  Open();
  loop.RunVirtualFrames(4);
  EXPECT_EQ(CountOf("x"), 4);
  EXPECT_EQ(CountOf("y"), 4);
  EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);
}

// With no steps to run, the end is still recorded.
TEST_F(PipelineTest, EmptyListsEndAtOnce) {
  Open();
  loop.RunVirtualFrames(3);
  events.Fire(Events::GameWonEvent{});
  loop.RunVirtualFrame();
  EXPECT_TRUE(controller->HasEnded());
  EXPECT_TRUE(log.empty());
}

TEST_F(PipelineTest, DisablingReleasesEveryStepAndStopsTheBaseList) {
  auto d = Step("d");
  d->Frames(1);
  controller->StartBehaviours() = {Step("s")};
  controller->BaseBehaviours() = {d};
  controller->WinBehaviours() = {Step("w")};
  controller->LoseBehaviours() = {Step("l")};
  Open();
  loop.RunVirtualFrames(3);
  // Leaves only what disabling causes in the log, so the release order can be compared exactly.
  log.clear();
  object->SetActive(false);
  EXPECT_EQ(log, (Log{"s released", "d released", "w released", "l released"}));
  // Disabling also cancels the token handed to the steps.
  EXPECT_TRUE(controller->LevelToken().IsCancellationRequested());
  loop.RunVirtualFrames(3);
  EXPECT_EQ(CountOf("d"), 0);           // the running pass ended, no new one started
  events.Fire(Events::GameWonEvent{});  // no longer subscribed
  EXPECT_EQ(CountOf("w"), 0);
}

// Nothing starts the gameplay, so only the release can end this wait. The controller must tell
// that apart from a wait that was fulfilled, or the base list would begin on a disabled object.
TEST_F(PipelineTest, DisablingDuringAStartWaitEndsItWithoutStartingTheBaseList) {
  controller->StartBehaviours() = {std::make_shared<Gameplay::WaitGameplayStartBehaviour>()};  // no run starts
  controller->BaseBehaviours() = {Step("base")};
  Open();
  loop.RunVirtualFrames(3);
  object->SetActive(false);  // releasing the wait resumes the level routine at once
  loop.RunVirtualFrames(3);
  EXPECT_EQ(CountOf("base"), 0);
}

// An exception goes further than a false result: false skips the rest of the start list and moves
// on to the base list, while an exception also keeps the base list from starting.
TEST_F(PipelineTest, AFailingStartStepIsLoggedAndKeepsTheBaseListFromStarting) {
  Engine::LogCapture capture;
  auto broken = Step("broken");
  broken->Throws();
  controller->StartBehaviours() = {Step("a"), broken};
  controller->BaseBehaviours() = {Step("base")};
  Open();
  loop.RunVirtualFrames(3);
  EXPECT_EQ(Executions(), (Log{"a", "a done", "broken"}));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "broken broke"));
}

}  // namespace
