/*
 * Drives a TutorialManager over a fake save folder and checks what it activates, reports and
 * stores, and in which order. TutorialWorld owns the folder, the frame loop, the config and one
 * log; Start builds a new database and manager over them, so a second Start acts as a restart.
 * Fake anchors, the fake UI manager and the event subscriptions write to that same log, so
 * comparing one vector checks the order across them. The overlay and the finished file take frames
 * to appear, so tests run virtual frames before they look for them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Database/Basics/DatabaseConfig.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Time/FrameLoop.h"
#include "GameplayUI/Specifics/TutorialScreen.h"
#include "Support/FakeStorage.h"
#include "Tutorial/Basics/ITutorialStepAnchor.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "UI/Basics/IUiManager.h"

namespace {

using namespace Implementations::Tutorial;

constexpr const char* kKey = "Tutorial";
// The record's file is the key with ".database" after it, so the two constants have to change
// together.
constexpr const char* kFile = "Tutorial.database";

// Writes "show <class> <layer>" into the log; shows nothing.
class LoggingUiManager : public Implementations::UI::IUiManager {
 public:
  explicit LoggingUiManager(std::vector<std::string>& log) : _log(&log) {}
  // The log line is written when the coroutine body runs, and the returned handle is empty because
  // no element exists here.
  Engine::Task<Engine::ComponentHandle<Engine::Component>> ShowUiElement(std::type_index elementClass, int layer) override {
    const bool tutorial = elementClass == typeid(Implementations::GameplayUI::TutorialScreen);
    _log->push_back(std::string("show ") + (tutorial ? "TutorialScreen" : "other") + " " + std::to_string(layer));
    co_return Engine::ComponentHandle<Engine::Component>();
  }
  void HideUiElement(Engine::ComponentHandle<Engine::Component>) override {}

 private:
  std::vector<std::string>* _log;
};

// Logs "activate <id>" and "deactivate <id>"; may complete its step when activated.
class FakeAnchor : public ITutorialStepAnchor {
 public:
  // A separate name tells two anchors of one step apart in the log, such as "Aim#1" and "Aim#2".
  // An empty name falls back on _id, which works because _id is declared, and so initialised,
  // before _name.
  FakeAnchor(std::string id, std::vector<std::string>& log, std::string name = {})
      : _id(std::move(id)), _name(name.empty() ? _id : std::move(name)), _log(&log) {}
  const std::string& Id() const override { return _id; }
  void Activate() override {
    // Logged before the callback, so that whatever the callback sets off appears after the
    // activation in the log.
    _log->push_back("activate " + _name);
    if (onActivate) onActivate();
  }
  void Deactivate() override { _log->push_back("deactivate " + _name); }
  std::function<void()> onActivate;

 private:
  std::string _id, _name;
  std::vector<std::string>* _log;
};

// One save folder that survives restarts of the tutorial.
struct TutorialWorld {
  Engine::FrameLoop loop;
  TestSupport::FakeStorage storage;
  std::vector<std::string> log;
  std::shared_ptr<TutorialConfig> config = std::make_shared<TutorialConfig>();

  TutorialWorld() {
    config->SetTutorialDatabaseKey(kKey);
    // Both sequences run side by side: finishing "Gameplay" leaves "Play" of "Menu" current, so
    // the tutorial as a whole stays active.
    config->SetTutorialSequences({std::make_shared<TutorialSequence>("Gameplay", std::vector<std::string>{"Move", "Aim", "Win"}),
                                  std::make_shared<TutorialSequence>("Menu", std::vector<std::string>{"Play"})});
  }

  // A fresh start of the services over the same folder.
  struct Run {
    // The manager is constructed on the database, so the database is declared first and destroyed
    // last.
    Implementations::Database::DatabaseManager database;
    TutorialManager manager;
  };
  // Subscribes before Initialize, so that no notice is missed. The optional callback runs between
  // the two, which lets a test register anchors before the first steps become current.
  std::unique_ptr<Run> Start(const std::function<void(TutorialManager&)>& beforeInitialize = {}) {
    auto run = std::make_unique<Run>();
    auto databaseConfig = std::make_shared<Implementations::Database::DatabaseConfig>();
    run->database.Construct(databaseConfig, storage, "test");
    run->manager.Construct(config, run->database, std::make_shared<LoggingUiManager>(log));
    run->manager.OnStepCompleted.Subscribe([this](const std::string& id) { log.push_back("step " + id); });
    // Asks the manager from inside the notice, which shows that its state is already updated by
    // then. A proper finish logs "sequence Gameplay passed" with nothing after it. The raw pointer
    // stays good when the unique_ptr is returned, since the Run itself does not move.
    run->manager.OnSequenceCompleted.Subscribe([this, manager = &run->manager](const std::string& id) {
      log.push_back("sequence " + id + (manager->IsTutorialSequenceCompleted(id) ? " passed" : " NOT passed") +
                    (manager->CurrentStep(id).empty() ? "" : " still active"));
    });
    if (beforeInitialize) beforeInitialize(run->manager);
    run->manager.Initialize();
    return run;
  }
};

TEST(TutorialManagerTest, FirstStartQueuesEverySequenceAndShowsTheOverlayFiveFramesLater) {
  TutorialWorld world;
  FakeAnchor move("Move", world.log);
  // Only "Move" has an anchor; "Play" becomes current without one and leaves no activation in the
  // log.
  auto run = world.Start([&](TutorialManager& manager) { manager.RegisterTutorialAnchor(move); });
  EXPECT_TRUE(run->manager.IsAnyTutorialActive());
  EXPECT_EQ(run->manager.CurrentStep("Gameplay"), "Move");
  EXPECT_EQ(run->manager.CurrentStep("Menu"), "Play");
  EXPECT_EQ(world.log, (std::vector<std::string>{"activate Move"}));
  // Four frames must add nothing and the fifth adds the overlay, so both a shorter and a longer
  // wait would fail.
  world.loop.RunVirtualFrames(4);
  EXPECT_EQ(world.log.size(), 1u);
  world.loop.RunVirtualFrames(1);
  EXPECT_EQ(world.log.back(), "show TutorialScreen 9");
  EXPECT_TRUE(world.storage.requests.empty()) << "initialising writes nothing";
}

TEST(TutorialManagerTest, StepsProgressInOrderAndTheLastWritesAtOnce) {
  TutorialWorld world;
  // Two anchors share the id "Aim", and both have to be activated for the one step.
  FakeAnchor move("Move", world.log), aimA("Aim", world.log, "Aim#1"), aimB("Aim", world.log, "Aim#2"),
      win("Win", world.log);
  auto run = world.Start();
  for (FakeAnchor* anchor : {&move, &aimA, &aimB, &win}) run->manager.RegisterTutorialAnchor(*anchor);
  // Drops whatever registering logged, so the comparison below starts with the first completion.
  world.log.clear();

  run->manager.CompleteTutorialStep("Win");  // not current: ignored
  run->manager.CompleteTutorialStep("Move");
  run->manager.CompleteTutorialStep("Move");  // a second time: ignored
  // The old anchor is deactivated first, then the next step's anchors are activated in the order
  // of their registration, and the notice for the finished step comes last.
  EXPECT_EQ(world.log, (std::vector<std::string>{"deactivate Move", "activate Aim#1", "activate Aim#2", "step Move"}));
  EXPECT_TRUE(world.storage.requests.empty()) << "a middle step writes nothing";
  EXPECT_TRUE(run->manager.IsTutorialStepCompleted("Gameplay", "Move"));
  EXPECT_FALSE(run->manager.IsTutorialStepCompleted("Gameplay", "Aim"));
  EXPECT_FALSE(run->manager.IsTutorialStepCompleted("Gameplay", "Win"));

  run->manager.CompleteTutorialStep("Aim");
  world.log.clear();
  run->manager.CompleteTutorialStep("Win");
  // The last step has no successor to activate, so its own notice is followed directly by that of
  // the sequence.
  EXPECT_EQ(world.log, (std::vector<std::string>{"deactivate Win", "step Win", "sequence Gameplay passed"}));
  // The write is requested within the completing call, but the file is read only after a frame.
  // The assertion ends the test here if there is no request, before files.at could throw.
  ASSERT_EQ(world.storage.requests.size(), 1u);
  world.loop.RunVirtualFrames(1);
  // Comparing parsed values leaves spacing and the order of members out of the check.
  EXPECT_EQ(nlohmann::json::parse(world.storage.files.at(kFile)),
            nlohmann::json::parse(R"({"$type": "System.Collections.Generic.List`1[[System.String, )"
                                  R"(System.Private.CoreLib]], System.Private.CoreLib", "$values": ["Gameplay"]})"));
  // A passed sequence has no current step left to compare with, yet its steps still count as
  // completed.
  EXPECT_TRUE(run->manager.IsTutorialStepCompleted("Gameplay", "Aim"));
  EXPECT_TRUE(run->manager.IsAnyTutorialActive());
}

TEST(TutorialManagerTest, ARestartKeepsPassedSequencesAndRestartsHalfDoneOnes) {
  TutorialWorld world;
  {
    auto run = world.Start();
    for (const char* step : {"Move", "Aim", "Win"}) run->manager.CompleteTutorialStep(step);
    // Gives the requested write time to reach the folder before the block ends and destroys this
    // run.
    world.loop.RunVirtualFrames(10);
  }
  {
    auto run = world.Start();
    EXPECT_TRUE(run->manager.IsTutorialSequenceCompleted("Gameplay"));
    EXPECT_EQ(run->manager.CurrentStep("Gameplay"), "");
    EXPECT_EQ(run->manager.CurrentStep("Menu"), "Play");
    world.loop.RunVirtualFrames(10);
  }
  {
    auto run = world.Start();
    // This run loads "Gameplay" and adds "Menu", so the record has to end up with both names; the
    // last check reads them in that order.
    run->manager.CompleteTutorialStep("Play");
    world.loop.RunVirtualFrames(10);
  }
  world.log.clear();
  FakeAnchor move("Move", world.log);
  auto run = world.Start([&](TutorialManager& manager) { manager.RegisterTutorialAnchor(move); });
  EXPECT_FALSE(run->manager.IsAnyTutorialActive());
  // Ten frames are more than the five the overlay waits, so an overlay would have shown by now.
  world.loop.RunVirtualFrames(10);
  EXPECT_TRUE(world.log.empty()) << "no anchor activated and no overlay when every sequence is passed";
  EXPECT_EQ(run->manager.PassedTutorialSequences(), (std::vector<std::string>{"Gameplay", "Menu"}));
}

TEST(TutorialManagerTest, AStepCompletedInsideItsActivationIsReportedFirst) {
  TutorialWorld world;
  auto run = world.Start();
  FakeAnchor aim("Aim", world.log);
  // Completes the step from within the outer CompleteTutorialStep("Move"), so the manager has to
  // have made "Aim" current before it activates the anchor.
  aim.onActivate = [&] { run->manager.CompleteTutorialStep("Aim"); };
  run->manager.RegisterTutorialAnchor(aim);
  world.log.clear();
  run->manager.CompleteTutorialStep("Move");
  // The inner call runs to its end before the outer one sends its notice, so "step Aim" comes
  // ahead of "step Move".
  EXPECT_EQ(world.log, (std::vector<std::string>{"activate Aim", "deactivate Aim", "step Aim", "step Move"}));
  EXPECT_EQ(run->manager.CurrentStep("Gameplay"), "Win");
}

TEST(TutorialManagerTest, UnknownIdsAreRefusedByTheStepQuery) {
  TutorialWorld world;
  auto run = world.Start();
  try {
    run->manager.IsTutorialStepCompleted("Nope", "Move");
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Unknown sequence: [Nope]");
  }
  try {
    // A known sequence with an unknown step gets a message of its own that names both ids.
    run->manager.IsTutorialStepCompleted("Gameplay", "Jump");
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Unknown step id [Jump] of sequence [Gameplay]!");
  }
}

TEST(TutorialManagerTest, AnUnreadableRecordIsKeptAsideAndTheTutorialStartsAfresh) {
  // The three texts fail at successive stages: parsing, finding the list, and reading an id from
  // it.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not JSON", "{oops"}, {"not a list", R"({"$values": 3})"}, {"an id that is no string", R"({"$values": [1]})"}};
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    TutorialWorld world;
    // Placed before Start, because the manager has to find the record while it starts.
    world.storage.files[kFile] = text;
    auto run = world.Start();
    EXPECT_EQ(run->manager.CurrentStep("Gameplay"), "Move");
    EXPECT_FALSE(world.storage.files.contains(kFile));
    // The text must be unchanged under the new name, so nothing of the player's record is lost.
    EXPECT_EQ(world.storage.files.at(std::string(kFile) + ".unreadable"), text);
  }
  TutorialWorld empty;
  // A bare null is valid JSON, and the tutorial then begins at its first steps.
  empty.storage.files[kFile] = "null";
  EXPECT_EQ(empty.Start()->manager.CurrentStep("Menu"), "Play");
}

TEST(TutorialManagerTest, UnsoundConfigurationsAreRefusedAtInitialise) {
  auto sequence = std::make_shared<TutorialSequence>("A", std::vector<std::string>{"x"});
  // The second row lists the same object twice, so the id "A" occurs twice.
  const std::vector<std::pair<const char*, std::vector<std::shared_ptr<TutorialSequence>>>> cases = {
      {"a sequence without steps", {std::make_shared<TutorialSequence>("B", std::vector<std::string>{})}},
      {"a sequence listed twice", {sequence, sequence}},
  };
  for (const auto& [name, sequences] : cases) {
    SCOPED_TRACE(name);
    TutorialWorld world;
    world.config->SetTutorialSequences(sequences);
    EXPECT_THROW(world.Start(), std::runtime_error);
  }
}

TEST(TutorialManagerTest, NextStepFollowsTheFirstOccurrence) {
  // "a" stands at 0 and 2; the lookup stops at 0 and gives "b", not "c". The last step and an
  // unknown one both give an empty string, so a caller cannot tell them apart by the result.
  TutorialSequence sequence("S", {"a", "b", "a", "c"});
  EXPECT_EQ(sequence.GetNextStep("a"), "b");
  EXPECT_EQ(sequence.GetNextStep("c"), "");
  EXPECT_EQ(sequence.GetNextStep("z"), "");
}

}  // namespace
