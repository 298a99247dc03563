/*
 * Checks the controllers that start or skip steps of the menu's tutorial lessons, and the hint on
 * the reward screen. Lesson tests build a MenuTutorialWorld, whose single sequence "Lesson" begins
 * at "Start", and read the outcome from the tutorial manager's current step. Controllers go on an
 * inactive object, receive their parts and services, and are then enabled, because enabling is
 * what makes them look at their condition. Counting conditions let a test decide the exact moment
 * at which a condition is met.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Database/Basics/DatabaseConfig.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Events/Basics/EventsManager.h"
#include "GameplayUI/Specifics/TutorialScreen.h"
#include "Gear/Basics/SupportsUpgradeManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Levels/Basics/LevelData.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "MenuTutorial/Specifics/EquipHatTutorialController.h"
#include "MenuTutorial/Specifics/OpenCaseTutorialController.h"
#include "MenuTutorial/Specifics/OpenRewardTutorial.h"
#include "MenuTutorial/Specifics/SkipTutorialStepsController.h"
#include "MenuTutorial/Specifics/SupportUpgradeTutorialController.h"
#include "MenuTutorial/Specifics/WeaponUpgradeTutorialController.h"
#include "Support/FakeStorage.h"
#include "Support/SceneBuilders.h"
#include "Support/TestConditions.h"
#include "SupportsUI/Specifics/UpgradeSupportsPopup.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"
#include "UI/Basics/UiConfig.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/LoadingScreen.h"
#include "UI/Specifics/UiContainer.h"
#include "Units/Basics/UnitsManager.h"

namespace {

using namespace Implementations;
using namespace Implementations::MenuTutorial;
using TestSupport::CountCondition;

// A menu with the tutorial of one sequence "Lesson": "Start", "Tap", "Done", anchors for
// its steps, a UI manager with the layers 8, 9 and 10, and the level record.
struct MenuTutorialWorld {
  TestSupport::FakeStorage storage;
  Database::DatabaseManager database;
  Tutorial::TutorialManager tutorial;
  Levels::LevelsManager levels;
  std::shared_ptr<UI::UiManager> uiManager = std::make_shared<UI::UiManager>();
  std::unique_ptr<Engine::Resolver> scope;
  // Filled by the subscription in the constructor, in the order of completion, so a step completed
  // twice would appear twice.
  std::vector<std::string> completed;
  std::map<int, UI::UiContainer*> layers;
  // Last, so that the scene's components leave the services before these go.
  TestSupport::SceneWorld world;

  explicit MenuTutorialWorld(bool passed = false) {
    // The time scale is global, so a value left by an earlier test would otherwise change the
    // waits here.
    Engine::Time::SetTimeScale(1.0f);
    database.Construct(std::make_shared<Database::DatabaseConfig>(), storage, "test");
    // The record has to be in storage before the tutorial manager is initialised below, as that is
    // when a passed lesson must be known.
    if (passed)
      storage.files["Tutorial.database"] =
          std::string("{\"$type\":\"") + Tutorial::TutorialManager::kRecordType + "\",\"$values\":[\"Lesson\"]}";
    auto config = std::make_shared<Tutorial::TutorialConfig>();
    config->SetTutorialDatabaseKey("Tutorial");
    config->SetTutorialSequences(
        {std::make_shared<Tutorial::TutorialSequence>("Lesson", std::vector<std::string>{"Start", "Tap", "Done"})});
    tutorial.Construct(config, database, nullptr);
    tutorial.Initialize();
    // The callback captures this, so the world must stay at one address; the tests build it in
    // place and pass it by reference.
    tutorial.OnStepCompleted.Subscribe([this](const std::string& id) { completed.push_back(id); });
    uiManager->Construct(std::make_shared<UI::UiConfig>(), nullptr);
    for (int layer : {8, 9, 10}) {
      auto& container = world.Make("Layer " + std::to_string(layer)).AddComponent<UI::UiContainer>();
      container.SetLayerOrder(layer);
      container.Construct(uiManager);
      layers[layer] = &container;
    }
    // Nothing is registered in this scope: it just gives anchors and controllers the resolver that
    // their Construct asks for.
    Engine::ContainerBuilder builder;
    scope = builder.Build();
  }
  // Must be called before a controller that uses the level record is enabled, as the constructor
  // leaves that record without set-up. Level 3 is stored as "[1,3,1]".
  void SetAvailableLevel(int level) {
    storage.files["Levels.database"] = "[1," + std::to_string(level) + ",1]";
    auto config = std::make_shared<Levels::LevelsConfig>();
    config->SetLevelsDatabaseKey("Levels");
    for (int i = 1; i <= 3; ++i) config->BasicsLevelsDatas()[i] = std::make_shared<Levels::LevelData>();
    levels.Construct(config, database);
    levels.Initialize();
  }
  Engine::ComponentHandle<Tutorial::TutorialStepAnchor> Anchor(const std::string& id) {
    auto& anchor = world.Make(id).AddComponent<Tutorial::TutorialStepAnchor>();
    anchor.SetId(id);
    anchor.Construct(tutorial, *scope);
    return Engine::ComponentHandle<Tutorial::TutorialStepAnchor>(&anchor);
  }
  // An element of class T shown on `layer`.
  template <class T>
  T& Shown(int layer) {
    // The object is named after the type, so elements of different classes can be told apart in
    // the scene.
    auto& element = world.Make(typeid(T).name()).AddComponent<T>();
    element.SetAutoRelease(false);
    // Only layers 8, 9 and 10 exist; at() throws for another number instead of adding a null
    // container.
    layers.at(layer)->AddElement(element);
    return element;
  }
  // Gives an empty string once the lesson is passed, which the skip tests rely on.
  std::string Current() const { return tutorial.CurrentStep("Lesson"); }
};

// A start controller of kind T over "Lesson", put on an inactive object and enabled by the test.
template <class T>
T& StartController(MenuTutorialWorld& w, std::shared_ptr<Conditions::Condition> condition) {
  // Made inactive, so that adding the component does not enable it before SetParts and Construct
  // have run. The caller activates the object when the test is ready.
  Engine::GameObject& object = w.world.Make("Controller", nullptr, false);
  T& controller = object.AddComponent<T>();
  controller.SetParts("Lesson", std::move(condition), w.Anchor("Start"));
  controller.Construct(*w.scope, w.tutorial, w.uiManager);
  return controller;
}

// Cases met before enabling go straight to the final checks. The others first prove that the
// controller waits, then meet the condition by counting to two.
TEST(MenuTutorialStartTest, EachKindCompletesItsStartStepWhenItsConditionIsMet) {
  struct Case {
    const char* name;
    int kind;  // 0 weapon upgrade, 1 support upgrade, 2 equip hat
    bool metBeforeEnabled;
    int framesAfterMet;  // frames after the condition is met when the start step is still current
  };
  // Only a support upgrade met later has a delay: after 59 frames the step is still "Start", and
  // the two further frames make 61, past one second at sixty frames a second.
  for (const Case& c : {Case{"weapon, met before", 0, true, 0}, Case{"weapon, met later", 0, false, 0},
                        Case{"support, met before: no wait", 1, true, 0},
                        Case{"support, met later: one second of game time", 1, false, 59},
                        Case{"hat, met before", 2, true, 0}, Case{"hat, met later", 2, false, 0}}) {
    SCOPED_TRACE(c.name);
    MenuTutorialWorld w;
    // A count towards 0 already holds when started.
    auto condition = std::make_shared<CountCondition>(c.metBeforeEnabled ? 0 : 2);
    MenuTutorialStartController* controller = nullptr;
    if (c.kind == 0) controller = &StartController<WeaponUpgradeTutorialController>(w, condition);
    else if (c.kind == 1) controller = &StartController<SupportUpgradeTutorialController>(w, condition);
    else controller = &StartController<EquipHatTutorialController>(w, condition);
    controller->GetGameObject().SetActive(true);
    w.world.Step();
    if (!c.metBeforeEnabled) {
      EXPECT_EQ(w.Current(), "Start");
      EXPECT_TRUE(controller->IsWaitingForCondition());
      condition->Add(1);
      EXPECT_EQ(w.Current(), "Start");  // one of two
      condition->Add(1);
      // With 0 frames after the condition is met, "Tap" must already be current, so the step is
      // completed within the second Add.
      w.world.Step(c.framesAfterMet);
      EXPECT_EQ(w.Current(), c.framesAfterMet > 0 ? "Start" : "Tap");
      w.world.Step(2);
    }
    EXPECT_EQ(w.Current(), "Tap");
    // Exactly one entry: the controller completes its own start step once and leaves "Tap" to the
    // player.
    EXPECT_EQ(w.completed, (std::vector<std::string>{"Start"}));
    EXPECT_FALSE(controller->IsWaitingForCondition());
  }
}

// The first part uses a lesson already passed in the record, the second a controller switched off
// while its condition is being met.
TEST(MenuTutorialStartTest, APassedLessonOrADisabledControllerStartsNothing) {
  {
    MenuTutorialWorld w(/*passed=*/true);
    auto condition = std::make_shared<CountCondition>(1);
    auto& controller = StartController<WeaponUpgradeTutorialController>(w, condition);
    controller.GetGameObject().SetActive(true);
    w.world.Step();
    // For a passed lesson the condition is not even initialised, so no listening is left behind.
    EXPECT_FALSE(condition->Initialized());
    EXPECT_FALSE(controller.IsWaitingForCondition());
  }
  MenuTutorialWorld w;
  auto condition = std::make_shared<CountCondition>(1);
  auto& controller = StartController<WeaponUpgradeTutorialController>(w, condition);
  controller.GetGameObject().SetActive(true);
  w.world.Step();
  // Disabling must stop the controller from reacting: the count reaches its target while it is
  // off, and the lesson stays at "Start".
  controller.GetGameObject().SetActive(false);
  condition->Add(1);
  w.world.Step();
  EXPECT_EQ(w.Current(), "Start");
  controller.GetGameObject().SetActive(true);  // enabled again: the condition was met meanwhile
  w.world.Step();
  EXPECT_EQ(w.Current(), "Tap");
}

// The condition holds from the outset, so the open popup is the one thing that can keep the lesson
// at "Start" for the five frames.
TEST(MenuTutorialStartTest, TheHatLessonWaitsForTheSupportUpgradePopupToClose) {
  MenuTutorialWorld w;
  auto& popup = w.Shown<SupportsUI::UpgradeSupportsPopup>(10);
  auto condition = std::make_shared<CountCondition>(0);  // already met
  auto& controller = StartController<EquipHatTutorialController>(w, condition);
  controller.GetGameObject().SetActive(true);
  w.world.Step(5);
  EXPECT_EQ(w.Current(), "Start");
  // Deactivating the object counts as closing the popup; the controller notices within two frames.
  popup.GetGameObject().SetActive(false);
  w.world.Step(2);
  EXPECT_EQ(w.Current(), "Tap");
}

// Level 1 must not start the lesson at all, level 2 starts it at once, and level 3 shows that a
// loading screen merely delays it.
TEST(OpenCaseTutorialTest, StartsPastTheFirstLevelOnceTheLoadingScreenIsGone) {
  struct Case {
    const char* name;
    int availableLevel;
    bool loading;
    bool starts;
  };
  for (const Case& c : {Case{"level 1", 1, false, false}, Case{"level 2", 2, false, true},
                        Case{"level 3 while loading", 3, true, true}}) {
    SCOPED_TRACE(c.name);
    MenuTutorialWorld w;
    w.SetAvailableLevel(c.availableLevel);
    // The overlay begins on layer 9. Its move to layer 8 is the second sign, besides the completed
    // step, that the lesson has started.
    auto& overlay = w.Shown<GameplayUI::TutorialScreen>(9);
    UI::LoadingScreen* loading = c.loading ? &w.Shown<UI::LoadingScreen>(10) : nullptr;
    Engine::GameObject& object = w.world.Make("Case Lesson", nullptr, false);
    auto& controller = object.AddComponent<OpenCaseTutorialController>();
    controller.SetParts("Lesson", w.Anchor("Start"));
    controller.Construct(w.uiManager, w.tutorial, w.levels);
    object.SetActive(true);
    w.world.Step(3);
    // While the loading screen is up, neither the step nor the overlay's layer may change; both
    // follow within two frames of its going.
    if (loading) {
      EXPECT_EQ(w.Current(), "Start");
      EXPECT_EQ(overlay.Container(), w.layers[9]);
      loading->GetGameObject().SetActive(false);
      w.world.Step(2);
    }
    EXPECT_EQ(w.Current(), c.starts ? "Tap" : "Start");
    EXPECT_EQ(overlay.Container(), c.starts ? w.layers[8] : w.layers[9]);
  }
}

// Skipping walks the list against the current step. With "Start" current, the list Tap, Done
// changes nothing, while Start, Tap ends at "Done". If "Start" was completed before, it is passed
// over and "Tap" is skipped.
TEST(SkipTutorialStepsTest, SkipsTheListedStepsFromTheCurrentOne) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;
    std::string tapCurrentFirst;  // a step completed before the skip
    std::string currentAfter;     // "" once the lesson is passed
  };
  for (const Case& c : {Case{"from the current step", {"Start", "Tap"}, "", "Done"},
                        Case{"to the end", {"Start", "Tap", "Done"}, "", ""},
                        Case{"a list after the current step", {"Tap", "Done"}, "", "Start"},
                        Case{"steps already done are passed over", {"Start", "Tap"}, "Start", "Done"}}) {
    SCOPED_TRACE(c.name);
    MenuTutorialWorld w;
    if (!c.tapCurrentFirst.empty()) w.tutorial.CompleteTutorialStep(c.tapCurrentFirst);
    auto condition = std::make_shared<CountCondition>(1);
    Engine::GameObject& object = w.world.Make("Skip", nullptr, false);
    auto& skip = object.AddComponent<SkipTutorialStepsController>();
    skip.SetParts(condition, "Lesson", c.steps);
    skip.Construct(*w.scope, w.tutorial);
    object.SetActive(true);
    w.world.Step();
    EXPECT_EQ(w.Current(), c.tapCurrentFirst.empty() ? "Start" : "Tap");
    // The skip happens within this call, as no frame is stepped before the checks.
    condition->Add(1);
    EXPECT_EQ(w.Current(), c.currentAfter);
    EXPECT_EQ(w.tutorial.IsTutorialSequenceCompleted("Lesson"), c.currentAfter.empty());
  }
}

// SkipSteps is called directly on an inactive object, so the condition plays no part. A step that
// the sequence does not have and a sequence that does not exist both throw.
TEST(SkipTutorialStepsTest, AStepOfAnotherSequenceIsAnError) {
  MenuTutorialWorld w;
  Engine::GameObject& object = w.world.Make("Skip", nullptr, false);
  auto& skip = object.AddComponent<SkipTutorialStepsController>();
  skip.SetParts(std::make_shared<CountCondition>(5), "Lesson", {"Elsewhere"});
  skip.Construct(*w.scope, w.tutorial);
  EXPECT_THROW(skip.SkipSteps(), std::invalid_argument);
  skip.SetParts(std::make_shared<CountCondition>(5), "Unknown", {"Start"});
  EXPECT_THROW(skip.SkipSteps(), std::invalid_argument);
}

// The hint is armed by a flag and uses it up when shown, so a later start without setting it again
// shows nothing.
TEST(OpenRewardTutorialTest, TheHintShowsOncePerSettingAndTheContinueButtonHidesIt) {
  TestSupport::SceneWorld world;
  Engine::GameObject& screen = world.Make("Reward Screen", nullptr, false);
  Engine::GameObject& background = world.Make("BG", &screen);
  Engine::GameObject& finger = world.Make("Finger", &screen);
  auto& button = world.Make("Continue", &screen).AddComponent<Engine::Button>();
  auto& hint = screen.AddComponent<OpenRewardTutorial>();
  hint.SetParts(background.Handle(), finger.Handle(), Engine::ComponentHandle<Engine::Button>(&button));
  // Activating the screen enables the component, which hides both parts. ActiveSelf reads each
  // object's own state, not that of its parent.
  screen.SetActive(true);
  EXPECT_FALSE(background.ActiveSelf());  // hidden when enabled
  EXPECT_FALSE(finger.ActiveSelf());

  hint.StartRewardsTutorial();  // the flag is clear
  EXPECT_FALSE(background.ActiveSelf());
  // Sets the flag for one showing; the start that follows clears it again.
  hint.SetIsCaseTutorialCompleted(true);
  hint.StartRewardsTutorial();
  EXPECT_TRUE(background.ActiveSelf());
  EXPECT_TRUE(finger.ActiveSelf());
  EXPECT_FALSE(hint.IsCaseTutorialCompleted());

  // The button hides the hint but does not arm it, so the next start leaves the finger hidden.
  button.OnPointerClick.Raise();
  EXPECT_FALSE(background.ActiveSelf());
  EXPECT_FALSE(finger.ActiveSelf());
  hint.StartRewardsTutorial();  // consumed
  EXPECT_FALSE(finger.ActiveSelf());
}

}  // namespace
