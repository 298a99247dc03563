#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Combat/Specifics/Controllers/CombatTargetController.h"
#include "DpsManager/Basics/DpsManager.h"
#include "Engine/Core/Random.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "UI/Basics/ITutorialProgress.h"
#include "UI/Basics/ButtonState.h"
#include "DpsManager/Basics/DpsData.h"
#include "Events/Specifics/GameEvents.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Basics/LevelRunOptions.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"
#include "GameplayUI/Basics/LevelupScreenPresenter.h"
#include "GameplayUI/Specifics/BloodScreen.h"
#include "GameplayUI/Specifics/GameplayScreen.h"
#include "GameplayUI/Specifics/MiniatureCardContainer.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Skills/Basics/HeadlessLevelupScreen.h"
#include "Skills/Specifics/Controllers/GachaController.h"
#include "SkillsWorld.h"
#include "Support/SceneBuilders.h"
#include "UI/Basics/IUiManager.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

using namespace Implementations;
using namespace SkillsTest;

namespace {

/// The draw controller with the level-up presenter (no UI manager, so no cards are shown)
/// or the headless screen, fakes for the run's flags and the clock, and a log of every step.
class LevelupPresenterTest : public testing::Test {
 protected:
  LevelupPresenterTest() {
    run.log = &log;
    clock.log = &log;
    for (const char* key : {"Turret Rocket", "Ability Mines", "Ability Barbell", "Ability Molotov"})
      world.AddSkill(key, 3, key[0] == 'T' ? Kind::Turret : Kind::Ability);
    world.store.OnMerged.Subscribe([this](const std::string& key) { log.push_back("merged " + key); });
    world.events.Subscribe<Events::OnLevelUpScreenClosed>(std::function<void(Events::OnLevelUpScreenClosed&)>(
        [this](Events::OnLevelUpScreenClosed&) { log.push_back("closed"); }));
    presenter->Construct(nullptr, run, clock, world.events, world.store, Gameplay::LevelRunOptions{});
    services = Engine::ContainerBuilder().Build();
  }

  void Open(std::shared_ptr<Skills::ILevelupScreen> screen) {
    controller = &scene.Make("Gacha Controller").AddComponent<Skills::GachaController>();
    controller->Construct(world.pool, world.store, world.levels, world.events, run, clock, {std::move(screen)});
    controller->SetWavesProgress(std::make_shared<FakeWaves>());
    world.pool.LoadGacha();
  }

  std::vector<std::string> Merged() const {
    std::vector<std::string> keys;
    for (const auto& line : log)
      if (line.rfind("merged ", 0) == 0) keys.push_back(line.substr(7));
    return keys;
  }

  SkillsWorld world;
  std::vector<std::string> log;
  FakeRun run;
  FakeClock clock;
  std::shared_ptr<GameplayUI::LevelupScreenPresenter> presenter = std::make_shared<GameplayUI::LevelupScreenPresenter>();
  TestSupport::SceneWorld scene;
  Skills::GachaController* controller = nullptr;
  std::unique_ptr<Engine::Resolver> services;  // what the HUD may take besides its managers
};

// The automatic pick draws and taps as the seeded headless screen always did, so a seed
// plays the same run with the real screen's code.
TEST_F(LevelupPresenterTest, TheAutomaticPickMatchesTheSeededScreenDrawForDraw) {
  std::vector<std::vector<std::string>> picks;
  for (bool real : {false, true}) {
    log.clear();
    presenter->SetAutoPick(true);
    Open(real ? std::static_pointer_cast<Skills::ILevelupScreen>(presenter)
              : std::make_shared<Skills::HeadlessLevelupScreen>(run, clock, world.events));
    Engine::Random::InitState(11);
    for (int level = 2; level <= 4; ++level) {
      world.events.Fire(Events::GameplayLevelUp{level});
      scene.Step(6);
    }
    picks.push_back(Merged());
    controller->GetGameObject().SetActive(false);
    world.store.ResetMerges();
  }
  ASSERT_EQ(picks[0].size(), 3u);
  EXPECT_EQ(picks[0], picks[1]);
}

// A second tap during the closing (or the automatic tap after a player's) merges nothing
// more, resumes nothing more and closes nothing more.
TEST_F(LevelupPresenterTest, OnlyTheFirstPickOfAChoiceCounts) {
  presenter->SetAutoPick(true);
  Open(presenter);
  Engine::Random::InitState(3);
  world.events.Fire(Events::GameplayLevelUp{2});
  for (int frame = 0; frame < 10 && !presenter->IsOpen(); ++frame) scene.Step();
  ASSERT_TRUE(presenter->IsOpen());
  EXPECT_TRUE(run.paused) << "the run stays paused until a card is picked";
  EXPECT_EQ(log.back(), "clock pause");

  const auto first = world.pool.GetActiveSkills().front();
  const auto second = world.pool.GetActiveSkills().back();
  presenter->OnApplySkillClicked(first);
  presenter->OnApplySkillClicked(second);
  scene.Step(5);  // the automatic tap comes too late
  EXPECT_EQ(Merged(), std::vector<std::string>{first->Id()});
  EXPECT_EQ(std::count(log.begin(), log.end(), "closed"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "clock resume"), 1);
  EXPECT_FALSE(run.paused);
  EXPECT_FALSE(presenter->IsOpen());
}

// The HUD's pause asks for a going run that the game has not paused (a level-up choice
// pauses it) at a time scale above 0; the pause keeps the speed-up for the resume.
TEST_F(LevelupPresenterTest, TheHudRefusesAPauseDuringAChoiceAndKeepsTheSpeedUp) {
  Gameplay::GameplayManager gameplay;
  auto& hud = scene.Make("HUD").AddComponent<GameplayUI::GameplayScreen>();
  hud.Construct(world.events, gameplay, world.database, nullptr, *services);
  gameplay.StartGameplay();
  hud.ChangeSpeedUp();
  ASSERT_FLOAT_EQ(Engine::Time::TimeScale(), GameplayUI::GameplayScreen::kSpeedUpValue);

  gameplay.PauseGameplay();  // as the level-up choice does
  hud.RequestPause();
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.5f) << "no pause during the choice";

  gameplay.UnpauseGameplay();
  hud.RequestPause();
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(gameplay.IsGameplayPaused()) << "a level-up draw due now must wait behind the pause";
  hud.RequestPause();  // at time scale 0 nothing more happens
  gameplay.Clock().Resume();
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.5f);

  hud.ChangeSpeedUp();
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
  gameplay.EndGameplay();
  hud.GetGameObject().SetActive(false);
}

// Each change of the player's health shows the blood frame on layer 7; the frame then goes
// after a tenth of a second of game time, holds while the time scale is 0, and a second
// change during it shows the one shared frame again.
TEST_F(LevelupPresenterTest, EachHealthChangeFlashesTheBloodFrameForATenthOfGameTime) {
  struct RecordingUi : UI::IUiManager {
    Engine::Component* frame = nullptr;
    std::vector<std::string> calls;
    Engine::Task<Engine::ComponentHandle<Engine::Component>> ShowUiElement(std::type_index type, int layer) override {
      calls.push_back(std::string(type == typeid(GameplayUI::BloodScreen) ? "show blood " : "show other ") +
                      std::to_string(layer));
      co_return Engine::ComponentHandle<Engine::Component>(frame);
    }
    void HideUiElement(Engine::ComponentHandle<Engine::Component> element) override {
      calls.push_back(element.Get() == frame ? "hide blood" : "hide other");
    }
  };
  auto ui = std::make_shared<RecordingUi>();
  ui->frame = &scene.Make("Blood").AddComponent<GameplayUI::BloodScreen>();
  Gameplay::GameplayManager gameplay;
  Engine::GameObject& playerObject = scene.Make("Player", nullptr, false);
  auto& player = playerObject.AddComponent<Units::Unit>();
  auto health = std::make_shared<Equipments::HealthAttribute>();
  health->SetMaxValue(100);
  health->SetValue(100);
  player.AddAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>(nullptr, health);
  playerObject.SetActive(true);
  auto& controller = scene.Make("Gameplay").AddComponent<Gameplay::GameplayController>();
  auto& hud = scene.Make("HUD").AddComponent<GameplayUI::GameplayScreen>();
  hud.Construct(world.events, gameplay, world.database, ui, *services);
  hud.Initialize(&player, controller);
  ui->calls.clear();

  health->SetValue(90);
  EXPECT_EQ(ui->calls, (std::vector<std::string>{"show blood 7"}));
  scene.Step(3);  // 0.05 s
  EXPECT_EQ(ui->calls.size(), 1u) << "still showing";
  Engine::Time::SetTimeScale(0.0f);
  scene.Step(30);
  EXPECT_EQ(ui->calls.size(), 1u) << "game time stands still at time scale 0";
  Engine::Time::SetTimeScale(1.0f);
  scene.Step(4);
  EXPECT_EQ(ui->calls, (std::vector<std::string>{"show blood 7", "hide blood"}));

  health->SetValue(80);
  health->SetValue(70);  // two hits at once: the shared frame is shown twice, hidden once it is over
  scene.Step(8);
  EXPECT_EQ(ui->calls, (std::vector<std::string>{"show blood 7", "hide blood", "show blood 7", "show blood 7",
                                                 "hide blood"}));
  hud.GetGameObject().SetActive(false);
}

// The held row: every slot emptied, then one slot per held skill in store order with its
// name and level; skills beyond the last slot are not shown, and a later, shorter list
// empties the slots it no longer reaches.
TEST_F(LevelupPresenterTest, TheHeldRowShowsEachHeldSkillWithItsLevelInOrder) {
  struct Slot {
    GameplayUI::MiniatureCardContainer* container;
    Engine::GameObject* content;
    Engine::Text* title;
    Engine::Text* level;
  };
  std::vector<Slot> slots;
  std::vector<Engine::ComponentHandle<GameplayUI::MiniatureCardContainer>> handles;
  for (int i = 0; i < 2; ++i) {
    Engine::GameObject& slot = scene.Make("Held " + std::to_string(i));
    Engine::GameObject& content = scene.Make("Content", &slot);
    auto& title = scene.Make("Title", &content).AddComponent<Engine::Text>();
    auto& level = scene.Make("Level", &content).AddComponent<Engine::Text>();
    auto& container = slot.AddComponent<GameplayUI::MiniatureCardContainer>();
    container.SetParts(&content, &title, &level);
    slots.push_back({&container, &content, &title, &level});
    handles.emplace_back(&container);
  }
  ASSERT_TRUE(world.store.TryMerge("Turret Rocket"));
  ASSERT_TRUE(world.store.TryMerge("Ability Mines"));
  ASSERT_TRUE(world.store.TryMerge("Ability Mines"));
  ASSERT_TRUE(world.store.TryMerge("Ability Barbell"));
  GameplayUI::MiniatureCardContainer::Fill(handles, world.store.GetCurrentUpgradeDatas());
  for (const Slot& slot : slots) {
    EXPECT_TRUE(slot.container->IsSet());
    EXPECT_TRUE(slot.content->ActiveSelf());
  }
  EXPECT_EQ(slots[0].title->GetText(), "Turret Rocket unit") << "the skill id the level carries";
  EXPECT_EQ(slots[0].level->GetText(), "LVL 1");
  EXPECT_EQ(slots[1].title->GetText(), "Ability Mines unit");
  EXPECT_EQ(slots[1].level->GetText(), "LVL 2");

  GameplayUI::MiniatureCardContainer::Fill(handles, {world.store.GetCurrentUpgradeDatas().back()});
  EXPECT_EQ(slots[0].title->GetText(), "Ability Barbell unit");
  EXPECT_FALSE(slots[1].container->IsSet());
  EXPECT_FALSE(slots[1].content->ActiveSelf()) << "a slot no longer reached is emptied";
}

// The speed-up button switches 1 <-> 1.5, the debug button 1 <-> 5; each button's state follows.
TEST_F(LevelupPresenterTest, TheHudsTimeButtonsSwitchTheirScalesAndShowTheirStates) {
  using State = UI::ButtonState;
  struct Case {
    const char* name;
    float before;
    bool debugButton;
    float after;
    State speedUp;
    State debug;
  };
  for (const Case& c : {Case{"speed-up at 1", 1.0f, false, 1.5f, State::Active, State::Unactive},
                        Case{"speed-up at 1.5", 1.5f, false, 1.0f, State::Unactive, State::Unactive},
                        Case{"speed-up at 5", 5.0f, false, 1.0f, State::Unactive, State::Unactive},
                        Case{"x5 at 1.5", 1.5f, true, 5.0f, State::Active, State::Active},
                        Case{"x5 at 5", 5.0f, true, 1.0f, State::Unactive, State::Unactive}}) {
    SCOPED_TRACE(c.name);
    Gameplay::GameplayManager gameplay;
    auto& hud = scene.Make("HUD").AddComponent<GameplayUI::GameplayScreen>();
    hud.Construct(world.events, gameplay, world.database, nullptr, *services);
    Engine::Time::SetTimeScale(c.before);
    if (c.debugButton) hud.ChangeDebugTimeScale();
    else hud.ChangeSpeedUp();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), c.after);
    EXPECT_EQ(hud.SpeedUpButtonState(), c.speedUp);
    EXPECT_EQ(hud.DebugTimeScaleButtonState(), c.debug);
    hud.GetGameObject().SetActive(false);
  }
  Engine::Time::SetTimeScale(1.0f);
}

// Auto aim: until its lesson is passed the player searches targets by itself whatever the
// record says; afterwards the record decides, the button toggles it and the run's end saves it.
TEST_F(LevelupPresenterTest, TheSavedAutoAimRulesThePlayersSearchOnceItsLessonIsPassed) {
  struct Progress : UI::ITutorialProgress {
    bool passed = false;
    bool IsTutorialSequenceCompleted(const std::string& id) const override { return passed && id == "Auto Aim Lesson"; }
  };
  struct Case {
    const char* name;
    bool lessonPassed;
    const char* record;  // null: none saved yet
    bool scanning;       // after Initialize
    const char* saved;   // the record after the first Initialize
  };
  for (const Case& c : {Case{"first run, lesson ahead", false, nullptr, true, "false"},
                        Case{"lesson ahead, saved off", false, "false", true, "false"},
                        Case{"lesson passed, saved off", true, "false", false, "false"},
                        Case{"lesson passed, saved on", true, "true", true, "true"},
                        Case{"lesson passed, unreadable record", true, "maybe", false, "false"}}) {
    SCOPED_TRACE(c.name);
    const char* key = GameplayUI::GameplayScreen::kAutoAimKey;
    if (c.record != nullptr) world.database.ProvideImmediatly(key, c.record);  // the first case runs on no record
    auto progress = std::make_shared<Progress>();
    progress->passed = c.lessonPassed;
    Engine::ContainerBuilder builder;
    builder.RegisterInstance(progress).As<UI::ITutorialProgress>();
    auto scope = builder.Build();
    Gameplay::GameplayManager gameplay;
    gameplay.StartGameplay();
    Engine::GameObject& playerObject = scene.Make("Player");
    auto& player = playerObject.AddComponent<Units::Unit>();
    auto& targets = scene.Make("Targets", &playerObject).AddComponent<Combat::CombatTargetController>();
    auto& level = scene.Make("Gameplay").AddComponent<Gameplay::GameplayController>();
    auto& hud = scene.Make("HUD").AddComponent<GameplayUI::GameplayScreen>();
    hud.SetLessonSequences("Auto Aim Lesson", "");
    hud.Construct(world.events, gameplay, world.database, nullptr, *scope);
    hud.Initialize(&player, level);
    EXPECT_EQ(targets.Scan(), c.scanning);
    EXPECT_EQ(hud.AutoAimButtonState(), c.scanning ? UI::ButtonState::Active : UI::ButtonState::Unactive);
    world.database.ProvideQueuedNow();
    EXPECT_EQ(world.database.Receive(key), c.saved);

    hud.ChangeAutoAim();
    EXPECT_EQ(targets.Scan(), !c.scanning);
    EXPECT_EQ(gameplay.IsAutoAimActive(), !c.scanning);
    EXPECT_EQ(hud.AutoAimButtonState(), c.scanning ? UI::ButtonState::Unactive : UI::ButtonState::Active);
    gameplay.EndGameplay();
    world.database.ProvideQueuedNow();
    EXPECT_EQ(world.database.Receive(key), c.scanning ? "false" : "true") << "the run's end saves the switch";
    for (Engine::Component* gone : {static_cast<Engine::Component*>(&hud), static_cast<Engine::Component*>(&level)})
      gone->GetGameObject().SetActive(false);
    playerObject.SetActive(false);
  }
}

// The debug readout: a line per source that dealt damage, its age rounded, a damage per
// second that never divides by less than one second, then the totals.
TEST(HudDpsReadoutTest, ListsEachSourceAndTheTotals) {
  using Records = std::vector<std::shared_ptr<DpsManager::DpsData>>;
  struct Case {
    const char* name;
    Records records;
    float now;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"no records", {}, 3.0f, ""},
      {"one young source", {std::make_shared<DpsManager::DpsData>("Pistol", 1234.4f, 10.0f)}, 10.5f,
       "Pistol:(1s) 1,234 (DPS 1234.4)\n\n--- Total Stats ---\nDamage: 1,234, DPS: 1234.4"},
      {"two sources and one without damage",
       {std::make_shared<DpsManager::DpsData>("Pistol", 100.0f, 8.0f), std::make_shared<DpsManager::DpsData>("Mine", 0.0f, 9.0f),
        std::make_shared<DpsManager::DpsData>("Laser", 50.0f, 6.0f)},
       10.0f, "Pistol:(2s) 100 (DPS 50.0)\nLaser:(4s) 50 (DPS 12.5)\n\n--- Total Stats ---\nDamage: 150, DPS: 25.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GameplayUI::GameplayScreen::FormatDps(c.records, c.now), c.text);
  }
}

}  // namespace

