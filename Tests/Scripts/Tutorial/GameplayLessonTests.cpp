/*
 * Checks the reminder that points at an enemy after the player's target is lost, and the operation
 * calls written into the tutorial level's scene file. The reminder tests share ReminderWorld:
 * adding and removing the player's selection attribute starts and cancels checks, stepping the
 * scene lets them come due, and a log of names tells what was highlighted. The content test runs
 * no lesson; it reads the scene as JSON, collects the calls and asks a bare controller of the
 * named type which operations it offers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Vocabulary/Tags/GameplayTags.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "UI/Basics/UiManager.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/IUnitsFactory.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"
#include "Tutorial/Basics/ITutorialOperations.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Tutorial/Specifics/Gameplay/AutoAimTutorialController.h"
#include "Tutorial/Specifics/Gameplay/HighlightController.h"
#include "Tutorial/Specifics/Gameplay/SpeedUpTutorialController.h"
#include "Tutorial/Specifics/Gameplay/TutorialSelectedTargetChecker.h"
#include "Tutorial/Specifics/Gameplay/TutorialOperationCall.h"
#include "Units/Specifics/Components/Unit.h"

namespace {

using namespace Implementations;
using namespace Implementations::Tutorial;

// A going run with a player, a highlight, and enemies A (z 5), B (z 2), C (z 2) and a dead D
// (z 0), spawned in that order, followed by a reminder of one second.
struct ReminderWorld {
  TestSupport::SceneWorld world;
  Events::EventsManager events;
  Gameplay::GameplayManager gameplay;
  std::shared_ptr<Data::DataManager> data = std::make_shared<Data::DataManager>();
  // This pointer and the two below refer to components held by the scene; the constructor sets
  // them.
  Units::Unit* player = nullptr;
  HighlightController* highlight = nullptr;
  TutorialSelectedTargetChecker* checker = nullptr;
  std::vector<std::string> highlighted;

  ReminderWorld() {
    Engine::Time::SetTimeScale(1.0f);
    gameplay.StartGameplay();
    player = &world.Make("Player").AddComponent<Units::Unit>();
    // Stored before the reminder is constructed with the same data, so that it can find the player
    // there.
    data->SetData<Units::Unit>("Player", player);
    highlight = &world.Make("Tutorial").AddComponent<HighlightController>();
    highlight->Construct(events, gameplay, nullptr, nullptr);
    // The name is taken from the controller, not from the event, so the log tells what the
    // controller itself reports at that moment. Highlighted() must already be set when the event
    // arrives.
    events.Subscribe<Events::TutorialObjectHighlighted>([this](Events::TutorialObjectHighlighted&) {
      highlighted.push_back(highlight->Highlighted()->GetGameObject().Name());
    });
    auto& spawner = world.Make("Spawner").AddComponent<Spawners::EnemiesSpawnController>();
    checker = &world.Make("Reminder").AddComponent<TutorialSelectedTargetChecker>();
    checker->Construct(data, gameplay);
    checker->SetEnemiesSpawnController(&spawner);
    checker->SetHighlightController(highlight);
    checker->SetCheckTimer(1.0f);
    checker->Activate();
    // The reminder gets a frame after Activate and before the spawns, so it is running when the
    // enemies are announced.
    world.Step();
    // D has the lowest z but is dead, and B ties with C but is spawned first. A highlighted "B"
    // therefore shows that the dead are passed over and that a tie goes to the earlier spawn.
    for (const auto& [name, z] : std::vector<std::pair<std::string, float>>{{"A", 5.0f}, {"B", 2.0f}, {"C", 2.0f}, {"D", 0.0f}}) {
      Engine::GameObject& object = world.Make(name);
      object.GetTransform().SetPosition({0.0f, 0.0f, z});
      auto& unit = object.AddComponent<Units::Unit>();
      // Added before the announcement, so D is already dead when it is heard of.
      if (name == "D") unit.AddAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
      spawner.OnUnitSpawned.Raise(unit);
    }
  }
  // Lifts the highlight while the managers still exist, then writes the global time scale last so
  // that the next test starts with running time.
  ~ReminderWorld() {
    highlight->ResetHighlight();
    Engine::Time::SetTimeScale(1.0f);
  }
  // The reminder follows this attribute on the player: adding it cancels a pending check and
  // removing it starts one. A loss needs a selection before it, so the tests call Select and then
  // Lose.
  void Select() { player->AddAttribute<Gameplay::EffectsTag, Combat::TargetSelectedAttribute>(); }
  void Lose() { player->RemoveAttribute<Gameplay::EffectsTag, Combat::TargetSelectedAttribute>(); }
};

// Each case loses a target at step 0, acts at step 30 and compares at steps 62 and 92, with about
// 60 steps to the second.
TEST(TutorialReminderTest, ALostTargetIsPointedAtUnlessTheReminderIsCancelled) {
  enum class Then { Nothing, SelectAgain, LoseAgainMidway, Stop };
  struct Case {
    const char* name;
    Then then;
    std::vector<std::string> atFirstDeadline;  // highlighted a second after the loss
    std::vector<std::string> atSecondDeadline;  // and half a second later
  };
  for (const Case& c : {Case{"no new selection: the nearest live enemy, the first of a tie", Then::Nothing, {"B"}, {"B"}},
                        Case{"a selection in time cancels it", Then::SelectAgain, {}, {}},
                        Case{"a second loss starts over, once", Then::LoseAgainMidway, {}, {"B"}},
                        Case{"stopped", Then::Stop, {}, {}}}) {
    SCOPED_TRACE(c.name);
    ReminderWorld w;
    w.Select();
    w.Lose();
    // No step has passed since the loss: the check is started by the removal of the attribute
    // itself.
    EXPECT_TRUE(w.checker->IsCheckPending());
    w.world.Step(30);
    if (c.then == Then::SelectAgain) w.Select();
    if (c.then == Then::LoseAgainMidway) {
      // The new loss falls at step 30. At step 62 its check has run for 32 steps, so nothing may
      // be highlighted; at step 92 it has run for 62, so "B" is. An entry at step 62 would come
      // from the first check.
      w.Select();
      w.Lose();
    }
    if (c.then == Then::Stop) w.checker->Stop();
    w.world.Step(32);
    EXPECT_EQ(w.highlighted, c.atFirstDeadline);
    // Lets time run again where a highlight had stopped it; otherwise the next 30 steps would
    // count nothing and a repeated reminder would go unseen.
    w.highlight->ResetHighlight();
    w.world.Step(30);
    EXPECT_EQ(w.highlighted, c.atSecondDeadline);
    EXPECT_FALSE(w.checker->IsCheckPending());
  }
}

TEST(TutorialReminderTest, TheCheckWaitsWhileTimeStandsStillAndTheRunIsPaused) {
  ReminderWorld w;
  w.Select();
  w.Lose();
  Engine::Time::SetTimeScale(0.0f);
  w.world.Step(120);
  EXPECT_TRUE(w.highlighted.empty()) << "the reminder counts play time only";
  Engine::Time::SetTimeScale(1.0f);
  w.gameplay.PauseGameplay();
  // 70 steps at scale one are more than the second the check needs. The highlight follows two
  // steps after the pause ends, so time goes on counting in a pause and just the pointing waits.
  w.world.Step(70);
  EXPECT_TRUE(w.highlighted.empty()) << "the reminder fired during a pause";
  w.gameplay.UnpauseGameplay();
  w.world.Step(2);
  EXPECT_EQ(w.highlighted, (std::vector<std::string>{"B"}));
}

// Walks a scene file's objects with their '/'-separated paths.
void VisitObjects(const nlohmann::json& objects, const std::string& parent,
                  const std::function<void(const std::string&, const nlohmann::json&)>& visit) {
  // Lists in the scene file are wrapped in an object under "$values". A missing "name" or
  // "$values" makes at() throw, which fails the test.
  for (const nlohmann::json& object : objects.at("$values")) {
    // A root has an empty parent and no leading slash; a child B of A becomes "A/B". The calls
    // refer to their controllers by paths of this form.
    const std::string path = parent.empty() ? object.at("name").get<std::string>() : parent + "/" + object.at("name").get<std::string>();
    visit(path, object);
    // The parent is visited before its children, and an object without children simply ends the
    // branch.
    if (object.contains("children")) VisitObjects(object.at("children"), path, visit);
  }
}

// Every lesson step of the shipped tutorial level names a lesson controller and calls only
// operations that controller offers.
TEST(TutorialLessonContent, EveryCalledOperationIsOneItsControllerOffers) {
  std::ifstream file(TestSupport::SampleContentDir() + "/Scenes/TutorialLevel.scene.json");
  ASSERT_TRUE(file) << "no tutorial level";
  const nlohmann::json scene = nlohmann::json::parse(file);
  std::map<std::string, std::string> componentTypes;  // object path -> "$type" of its first component
  std::vector<std::pair<std::string, nlohmann::json>> calls;  // anchor path, operation call
  VisitObjects(scene.at("objects"), "", [&](const std::string& path, const nlohmann::json& object) {
    // Leaves this object alone; its children are still visited, as VisitObjects descends by
    // itself.
    if (!object.contains("components")) return;
    const nlohmann::json& components = object.at("components").at("$values");
    // Just the first component counts, so a lesson controller placed second on its object would
    // not be recognised below. If two objects share a path, the later one replaces the earlier.
    if (!components.empty()) componentTypes[path] = components.front().at("$type");
    // A step's calls hang on its activate and deactivate events. Either event may be absent, but
    // one that is present must have a "_calls" list. Calls of other types are skipped.
    for (const nlohmann::json& component : components)
      if (component.contains("_tutorialStepBehaviors"))
        for (const nlohmann::json& behavior : component.at("_tutorialStepBehaviors").at("$values"))
          for (const char* event : {"_activateEvent", "_deactivateEvent"})
            if (behavior.contains(event))
              for (const nlohmann::json& call : behavior.at(event).at("_calls").at("$values"))
                if (call.at("$type") == TutorialOperationCall::kTypeName) calls.emplace_back(path, call);
  });
  TestSupport::SceneWorld world;
  std::set<std::string> called;
  for (const auto& [anchor, call] : calls) {
    SCOPED_TRACE(anchor);
    const std::string controller = call.at("_controller").at("$ref");
    // Checked before the lookup below, because operator[] would add an empty type for an unknown
    // path.
    ASSERT_TRUE(componentTypes.contains(controller)) << "the call names no object: " << controller;
    const std::string& type = componentTypes[controller];
    ITutorialOperations* lesson = nullptr;
    // The controller is left without Construct or services, as it is asked for nothing but its
    // operation names.
    Engine::GameObject& object = world.Make(controller);
    // These two types are the ones known here. A level that calls another lesson controller needs
    // a line for it, or the assertion below fails with its type name.
    if (type == AutoAimTutorialController::kTypeName) lesson = &object.AddComponent<AutoAimTutorialController>();
    if (type == SpeedUpTutorialController::kTypeName) lesson = &object.AddComponent<SpeedUpTutorialController>();
    ASSERT_NE(lesson, nullptr) << controller << " holds no lesson controller but " << type;
    const std::vector<std::string_view> offered = lesson->OperationNames();
    const std::string name = call.at("_operation");
    EXPECT_NE(std::find(offered.begin(), offered.end(), name), offered.end()) << controller << " has no operation " << name;
    called.insert(name);
  }
  // Compares both ways: an operation the level no longer calls fails as well as a new one. It also
  // keeps the test from passing when no calls were found and the loop never ran.
  EXPECT_EQ(called, (std::set<std::string>{"ShowUI", "DisableGameplayButtons", "EnableGameplayButtons", "EnableAutoAim",
                                           "EnableSpeedUp", "RefreshButtons"}));
}

}  // namespace
