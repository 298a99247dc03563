/*
 * Runs the drop lesson, its reminder, its carrier and its pickup against real managers in a
 * stepped scene, with a fake storage under the database. DropWorld sets up a started run, a
 * two-step sequence and a highlight; a test adds the component it examines, announces landings and
 * collections as events, then steps frames. Results are read from two logs, completed step ids and
 * highlighted object names, and from the components' getters. The time scale is global and a shown
 * highlight brings it to zero, so a test that must let time run on lifts the highlight first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Basics/DataManager.h"
#include "Database/Basics/DatabaseConfig.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/InputData.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Input/Specifics/InputManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/Drops/DropEvents.h"
#include "Levels/Specifics/Drops/GameplayDrop.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/WillDropItemAttribute.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/IUnitsFactory.h"
#include "Units/Specifics/Components/Unit.h"
#include "Support/FakeStorage.h"
#include "Support/SceneBuilders.h"
#include "Tutorial/Basics/TutorialConfig.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Tutorial/Basics/TutorialSequence.h"
#include "Tutorial/Specifics/Gameplay/GameplayDropTutorialController.h"
#include "Tutorial/Specifics/Gameplay/HighlightController.h"
#include "Tutorial/Specifics/Gameplay/HighlightedDropPickup.h"
#include "Tutorial/Specifics/Gameplay/TutorialDropCarrier.h"
#include "Tutorial/Specifics/Gameplay/TutorialGameplayDropChecker.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"
#include "UI/Basics/UiManager.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/UnitMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace {

using namespace Implementations;
using namespace Implementations::Tutorial;

// A going run with the tutorial of one sequence "Drops": "Drop Wait", "Drop Select", a
// highlight that records what it shows, and pickups made on demand.
struct DropWorld {
  TestSupport::FakeStorage storage;
  Database::DatabaseManager database;
  TutorialManager manager;
  // Built from an empty container and lent by reference to the anchors. It is declared before the
  // scene, so it outlives them.
  std::unique_ptr<Engine::Resolver> scope;
  Events::EventsManager events;
  Gameplay::GameplayManager gameplay;
  // Step ids in the order of their completion, so a comparison checks the order as well as the
  // content.
  std::vector<std::string> completed;
  std::vector<std::string> highlighted;
  // Last, so that the scene's components leave the managers before they go.
  TestSupport::SceneWorld world;
  // Points at a component that lives in the scene; it is set in the constructor and is not to be
  // deleted here.
  HighlightController* highlight = nullptr;

  DropWorld() {
    // An earlier test may have left the global scale at another value, and at zero the timed
    // checks would not advance.
    Engine::Time::SetTimeScale(1.0f);
    database.Construct(std::make_shared<Database::DatabaseConfig>(), storage, "test");
    auto config = std::make_shared<TutorialConfig>();
    config->SetTutorialDatabaseKey("Tutorial");
    // The order matters: with "Drop Wait" completed, the current step of "Drops" is "Drop Select".
    config->SetTutorialSequences(
        {std::make_shared<TutorialSequence>("Drops", std::vector<std::string>{"Drop Wait", "Drop Select"})});
    manager.Construct(config, database, nullptr);
    manager.Initialize();
    // Added after Initialize, so whatever initialising raises stays out of the log. The handler
    // captures this, so a DropWorld must stay where it was built and not be copied or moved.
    manager.OnStepCompleted.Subscribe([this](const std::string& id) { completed.push_back(id); });
    scope = Engine::ContainerBuilder().Build();
    gameplay.StartGameplay();
    highlight = &world.Make("Tutorial").AddComponent<HighlightController>();
    highlight->Construct(events, gameplay, nullptr, nullptr);
    // One entry is written per event, so an object highlighted twice appears twice. The tests rely
    // on that to notice a check that runs again.
    events.Subscribe<Events::TutorialObjectHighlighted>([this](Events::TutorialObjectHighlighted& event) {
      highlighted.push_back(event.Attributable->GetGameObject().Name());
    });
  }
  // The body runs before the members are destroyed, so the highlight is lifted while its managers
  // and scene still exist. The scale is written last, for the next test, whatever the lift did to
  // it.
  ~DropWorld() {
    highlight->ResetHighlight();
    Engine::Time::SetTimeScale(1.0f);
  }
  // The id is set before Construct, so the manager never meets an anchor without one. The id also
  // names the object.
  TutorialStepAnchor& Anchor(const std::string& id) {
    auto& anchor = world.Make(id).AddComponent<TutorialStepAnchor>();
    anchor.SetId(id);
    anchor.Construct(manager, *scope);
    return anchor;
  }
  // Returns the reminder not yet activated: the test calls Activate, or the lesson that was given
  // the checker does. The seconds are play time; about 60 steps of the scene make one.
  TutorialGameplayDropChecker& Checker(float seconds) {
    auto& checker = world.Make("Drop Reminder").AddComponent<TutorialGameplayDropChecker>();
    checker.Construct(events, gameplay);
    checker.SetHighlightController(highlight);
    checker.SetCheckTimer(seconds);
    return checker;
  }
  // Making a drop announces nothing; the lesson and the reminder hear of it through Dropped.
  Levels::GameplayDrop& Drop(const std::string& name) { return world.Make(name).AddComponent<Levels::GameplayDrop>(); }
  void Dropped(Levels::GameplayDrop& drop) { events.Fire(Levels::DropDroppedEvent{Engine::ComponentHandle<Levels::GameplayDrop>(&drop)}); }
  // Announces a collection without removing the drop, so the reference stays good for later
  // checks.
  void Received(Levels::GameplayDrop& drop) {
    events.Fire(Levels::DropReceivedEvent{Engine::ComponentHandle<Levels::GameplayDrop>(&drop)});
  }
};

// Each case lands two drops and collects the second at once. The named event then happens about
// half way through the one-second check of the first.
TEST(TutorialDropReminderTest, ADropLeftLyingIsPointedAtUnlessCollectedSelectedOrTheReminderGoes) {
  enum class Then { Nothing, CollectedInTime, Selected, DroppedAgain, Disabled, NotActivated };
  struct Case {
    const char* name;
    Then then;
    std::vector<std::string> highlighted;  // a second and a bit after the landing
  };
  for (const Case& c : {Case{"left lying: pointed at after its time", Then::Nothing, {"Drop"}},
                        Case{"collected before its check ends: cancelled", Then::CollectedInTime, {}},
                        Case{"already selected: not pointed at", Then::Selected, {}},
                        Case{"announced twice: one check", Then::DroppedAgain, {"Drop"}},
                        Case{"disabled: every check cancelled", Then::Disabled, {}},
                        Case{"never activated: nothing heard", Then::NotActivated, {}}}) {
    SCOPED_TRACE(c.name);
    DropWorld w;
    auto& checker = w.Checker(1.0f);
    if (c.then != Then::NotActivated) {
      checker.Activate();
      checker.Activate();  // a second activation adds no second subscription
    }
    auto& drop = w.Drop("Drop");
    auto& other = w.Drop("Other");
    w.Dropped(drop);
    w.Dropped(other);
    // Two drops make two checks in spite of the double Activate; without activation the landings
    // go unheard.
    EXPECT_EQ(checker.PendingChecks(), c.then == Then::NotActivated ? 0u : 2u);
    w.Received(other);  // the other is collected at once: its check never points at it
    EXPECT_FALSE(checker.IsChecking(&other));
    // Half of the check's time: 30 of about 60 steps.
    w.world.Step(30);
    if (c.then == Then::CollectedInTime) w.Received(drop);
    if (c.then == Then::Selected) drop.AddAttribute<Gameplay::EffectsTag, Units::SelectedEffectAttribute>();
    // The first deadline has to stand. Had this announcement restarted the check, just 32 steps
    // would have passed at the next comparison and nothing would be highlighted yet.
    if (c.then == Then::DroppedAgain) w.Dropped(drop);
    if (c.then == Then::Disabled) checker.GetGameObject().SetActive(false);
    // 30 + 32 = 62 steps, just past one second, so a check that is still alive has come due.
    w.world.Step(32);
    EXPECT_EQ(w.highlighted, c.highlighted);
    // A check that came due is gone even if it pointed at nothing, as with the selected drop.
    EXPECT_EQ(checker.PendingChecks(), 0u);
    // The highlight holds time still. Without this lift the 90 steps below would count no play
    // time, and a leftover check could not show itself.
    w.highlight->ResetHighlight();
    w.world.Step(90);
    EXPECT_EQ(w.highlighted, c.highlighted) << "a check ran twice";
  }
}

// Takes one check through three obstacles in turn: stopped time, an ended run and a paused run.
// None of them may fire it or drop it.
TEST(TutorialDropReminderTest, TheCheckCountsPlayTimeAndWaitsForAGoingUnpausedRun) {
  DropWorld w;
  auto& checker = w.Checker(1.0f);
  checker.Activate();
  auto& drop = w.Drop("Drop");
  w.Dropped(drop);
  Engine::Time::SetTimeScale(0.0f);
  // Two seconds' worth of steps, but at scale zero they add nothing to the check.
  w.world.Step(120);
  EXPECT_TRUE(w.highlighted.empty()) << "the reminder counts play time only";
  Engine::Time::SetTimeScale(1.0f);
  w.gameplay.EndGameplay();
  // 70 steps at scale one are more than the check's second, so now the state of the run alone
  // holds it back.
  w.world.Step(70);
  EXPECT_TRUE(w.highlighted.empty()) << "the reminder fired in a run that is not going";
  w.gameplay.StartGameplay();
  w.gameplay.PauseGameplay();
  w.world.Step(10);
  EXPECT_TRUE(w.highlighted.empty()) << "the reminder fired during a pause";
  EXPECT_TRUE(checker.IsChecking(&drop));
  w.gameplay.UnpauseGameplay();
  // Two steps are far too few for a fresh second. The highlight comes because the time had already
  // run out and the check was waiting for the run.
  w.world.Step(2);
  EXPECT_EQ(w.highlighted, (std::vector<std::string>{"Drop"}));
  EXPECT_FALSE(checker.IsChecking(&drop));
}

// The lesson: the first drop completes the wait and is highlighted; its collection or the
// lift of its highlight completes the lesson; a later drop is the reminder's business.
TEST(GameplayDropLessonTest, TheFirstDropIsTaughtAndItsCollectionOrLiftEndsTheLesson) {
  enum class End { Collected, Lifted, OtherLifted };
  for (End end : {End::Collected, End::Lifted, End::OtherLifted}) {
    SCOPED_TRACE(static_cast<int>(end));
    DropWorld w;
    auto& wait = w.Anchor("Drop Wait");
    auto& selected = w.Anchor("Drop Select");
    // Ten seconds keep the reminder from coming due in the few steps of this test, so the
    // highlight seen below is the lesson's own.
    auto& checker = w.Checker(10.0f);
    auto& lesson = w.world.Make("Drop Lesson").AddComponent<GameplayDropTutorialController>();
    lesson.SetSequence("Drops");
    lesson.SetHighlightController(w.highlight);
    lesson.SetSteps(&wait, &selected);
    lesson.SetDropChecker(&checker);
    // The sequence, highlight, steps and reminder are set before Construct, and two frames pass
    // before the first event, so the lesson is fully wired when it hears one.
    lesson.Construct(w.manager, w.events, nullptr);
    w.world.Step(2);
    auto& first = w.Drop("First");
    auto& second = w.Drop("Second");
    w.Received(second);  // a collection before any drop of the lesson: the lesson waits on
    EXPECT_TRUE(w.completed.empty());
    w.Dropped(first);
    // Read straight after the event, with no step between: the lesson takes the drop and completes
    // the wait inside the call. The highlight is read after further frames.
    EXPECT_TRUE(lesson.HasTaughtDrop());
    EXPECT_EQ(w.completed, (std::vector<std::string>{"Drop Wait"}));
    EXPECT_TRUE(checker.IsChecking(&first)) << "the lesson did not activate its reminder";
    w.world.Step(2);
    EXPECT_EQ(w.highlighted, (std::vector<std::string>{"First"}));
    // Play time stands still for as long as the taught drop is highlighted.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    w.Dropped(second);  // only the first drop is taught
    w.world.Step(2);
    EXPECT_EQ(w.highlighted, (std::vector<std::string>{"First"}));
    if (end == End::Collected) w.Received(first);
    if (end == End::Lifted) w.highlight->ResetHighlight();
    // Fired by hand for a drop that was never highlighted; "First" keeps its highlight, so the
    // lesson has to compare the object in the event with the one it taught.
    if (end == End::OtherLifted) w.events.Fire(Events::TutorialObjectHighlightReset(&second));
    if (end == End::OtherLifted) {
      EXPECT_EQ(w.manager.CurrentStep("Drops"), "Drop Select") << "another object's lift ended the lesson";
      // This ends the lesson although "First" was the taught drop: after the teaching, a
      // collection is not matched against the taught drop, while a lift is.
      w.Received(second);
    }
    EXPECT_TRUE(w.manager.IsTutorialSequenceCompleted("Drops"));
    EXPECT_EQ(w.completed, (std::vector<std::string>{"Drop Wait", "Drop Select"}));
  }
}

TEST(GameplayDropLessonTest, APassedLessonSwitchesItsObjectOffAndDisablingStopsIt) {
  {
    DropWorld w;
    // Both steps are completed before the lesson exists, so it finds its sequence passed when it
    // starts.
    for (const char* step : {"Drop Wait", "Drop Select"}) w.manager.CompleteTutorialStep(step);
    ASSERT_TRUE(w.manager.IsTutorialSequenceCompleted("Drops"));
    auto& checker = w.Checker(1.0f);
    auto& lesson = w.world.Make("Drop Lesson").AddComponent<GameplayDropTutorialController>();
    lesson.SetSequence("Drops");
    lesson.SetHighlightController(w.highlight);
    lesson.SetDropChecker(&checker);
    lesson.Construct(w.manager, w.events, nullptr);
    w.world.Step(2);
    // The lesson has switched off its own object within the first two frames.
    EXPECT_FALSE(lesson.GetGameObject().ActiveSelf());
    auto& drop = w.Drop("Drop");
    w.Dropped(drop);
    // 90 steps exceed the reminder's second. The test never activates the reminder itself, so a
    // highlight here would mean that the passed lesson had done so.
    w.world.Step(90);
    EXPECT_TRUE(w.highlighted.empty()) << "a passed lesson taught or reminded";
  }
  {
    DropWorld w;
    auto& wait = w.Anchor("Drop Wait");
    auto& lesson = w.world.Make("Drop Lesson").AddComponent<GameplayDropTutorialController>();
    lesson.SetSequence("Drops");
    lesson.SetHighlightController(w.highlight);
    lesson.SetSteps(&wait, nullptr);
    lesson.Construct(w.manager, w.events, nullptr);
    w.world.Step(2);
    // Disabled after it has started, so what is tested is that the lesson stops listening, not
    // that it never began.
    lesson.GetGameObject().SetActive(false);
    auto& drop = w.Drop("Drop");
    w.Dropped(drop);
    w.world.Step(2);
    EXPECT_TRUE(w.completed.empty()) << "a disabled lesson still listened";
    EXPECT_TRUE(w.highlighted.empty());
  }
}

// The lesson's drop: the third enemy spawned carries an item, and only it; with the lesson
// passed no enemy is marked.
TEST(TutorialDropCarrierTest, TheNumberedEnemyCarriesTheLessonsDropUnlessTheLessonIsPassed) {
  for (bool passed : {false, true}) {
    SCOPED_TRACE(passed ? "passed" : "not passed");
    DropWorld w;
    if (passed)
      for (const char* step : {"Drop Wait", "Drop Select"}) w.manager.CompleteTutorialStep(step);
    auto& spawner = w.world.Make("Spawner").AddComponent<Spawners::EnemiesSpawnController>();
    auto& carrier = w.world.Make("Carrier").AddComponent<TutorialDropCarrier>();
    carrier.SetSequence("Drops");
    carrier.SetEnemiesSpawnController(&spawner);
    // Counted from one: 3 marks "Enemy 2", the third in the loop below.
    carrier.SetCarrierNumber(3);
    carrier.Construct(w.manager);
    w.world.Step(2);
    std::vector<bool> carries;
    for (int i = 0; i < 5; ++i) {
      auto& unit = w.world.Make("Enemy " + std::to_string(i)).AddComponent<Units::Unit>();
      // The spawn is raised by hand and the attribute read right after it, so the carrier has to
      // mark the unit within the call.
      spawner.OnUnitSpawned.Raise(unit);
      carries.push_back(unit.ContainAttribute<Gameplay::EffectsTag, Levels::WillDropItemAttribute>());
    }
    // The parentheses give five times false; in braces the two values would be read as elements.
    EXPECT_EQ(carries, passed ? std::vector<bool>(5, false) : (std::vector<bool>{false, false, true, false, false}));
  }
}

// A tap on the highlighted drop picks it up (which lifts the highlight); a tap beside it,
// or a highlighted enemy, is left alone.
TEST(HighlightedDropPickupTest, ATapOnTheHighlightedDropPicksItUp) {
  Input::InputManager input;  // outlives the scene, whose teardown unsubscribes the pickup from it
  DropWorld w;
  auto data = std::make_shared<Data::DataManager>();
  Engine::GameObject& eye = w.world.Make("Main Camera");
  eye.GetTransform().SetPosition({0.0f, 10.0f, -10.0f});
  eye.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
  auto& camera = eye.AddComponent<Engine::Camera>();
  // The camera is stored under its name before the pickup is constructed with this data.
  data->SetData<Engine::Camera>("Main Camera", &camera);
  auto& pickup = w.world.Make("Pickup").AddComponent<HighlightedDropPickup>();
  pickup.Construct(w.events, input, data);
  auto& drop = w.Drop("Drop");
  drop.GetGameObject().GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
  // Projected with the same camera, so the tap lands on the drop whatever the size of the screen.
  const glm::vec2 at = glm::vec2(camera.WorldToScreenPoint({1.0f, 0.0f, 2.0f}));
  auto press = [&](glm::vec2 point) {
    Engine::InputData data;
    data.pointer.position = point;
    input.OnPointerDown.Raise(data);
  };

  press(at);  // nothing is highlighted yet
  // DeathAttribute on the drop is how this test tells that it was picked up.
  EXPECT_FALSE((drop.ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>()));
  w.highlight->ApplyHighlight(&drop, false);
  w.world.Step();
  ASSERT_EQ(pickup.Waiting(), &drop);
  // 300 to the side is a miss, while the next press, about 28 away (20 and 20 at a right angle),
  // is a hit. The pickup's tolerance has to lie between the two.
  press(at + glm::vec2(300.0f, 0.0f));
  EXPECT_FALSE((drop.ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>())) << "a tap beside the drop took it";
  press(at + glm::vec2(20.0f, -20.0f));
  EXPECT_TRUE((drop.ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>()));
  // No step has passed since the press: the pickup, the lift of the highlight and the return of
  // time all happen within it.
  EXPECT_EQ(w.highlight->Highlighted(), nullptr) << "the pickup did not lift the highlight";
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(pickup.Waiting(), nullptr);

  auto& enemy = w.world.Make("Enemy").AddComponent<Fundamentals::AttributableSceneObject>();
  w.highlight->ApplyHighlight(&enemy, false);
  w.world.Step();
  EXPECT_EQ(pickup.Waiting(), nullptr) << "an enemy is no drop to pick up";
  // Aimed at the world origin, as the enemy is never moved. The press must leave it without
  // DeathAttribute even though it is highlighted.
  press(glm::vec2(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f})));
  EXPECT_FALSE((enemy.ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>()));
}

}  // namespace
