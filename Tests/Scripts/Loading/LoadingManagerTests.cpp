/*
 * Drives the loading manager's scene flow frame by frame through start-up, switches, failures,
 * gameplay loads and refused sets. Each test builds a fresh FlowWorld, calls StartUp and lets
 * Settle step the world until nothing is loading. The asset service wrapper and the recording UI
 * manager write into one shared step list, so the order of screen, revoke and preload steps can be
 * compared as a single sequence. Start-up leaves entries of its own there, so tests that measure a
 * switch clear the list first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Specifics/Components/SceneObject.h"
#include "Levels/Basics/LevelsManager.h"
#include "Loading/Basics/LoadingManager.h"
#include "Support/AssetWorld.h"
#include "Support/FakeStorage.h"
#include "Support/RecordingUiManager.h"

using namespace Implementations;
using Engine::LoadSceneMode;
using Loading::LoadingData;
using Loading::LoadingParameters;
using TestSupport::PrefabJson;
using TestSupport::SceneJson;

namespace {

/// Passes every call on to the real service and notes it in the step log:
/// revocations with the time scale they ran at, preloads with the scenes loaded then.
class StepRecordingService : public Services::Assets::IAssetsService {
 public:
  StepRecordingService(std::shared_ptr<Services::Assets::IAssetsService> inner, std::vector<std::string>& steps)
      : _inner(std::move(inner)), _steps(&steps) {}

  Engine::Task<Services::Assets::ProvidedAsset> GetAssetOfKind(std::shared_ptr<Services::Assets::IAssetsContract<>> contract,
                                                               Services::Assets::AssetKind kind, Engine::Transform* container,
                                                               Services::Assets::ProgressCallback progress) override {
    // The scenes are listed before the call is passed on, so the entry shows what was loaded when
    // the preload was asked for.
    std::string loaded;
    for (Engine::Scene* scene : Engine::SceneManager::Current()->LoadedScenes()) loaded += " " + scene->Name();
    _steps->push_back("preload with" + loaded);
    return _inner->GetAssetOfKind(std::move(contract), kind, container, std::move(progress));
  }
  void RevokeAsset(const std::shared_ptr<Services::Assets::IAssetsContract<>>& contract) override {
    // The cast drops the fraction: 1.0 is noted as 1, and 0.5 would be noted as 0, just like a
    // pause.
    _steps->push_back("revoke at time scale " + std::to_string(static_cast<int>(Engine::Time::TimeScale())));
    _inner->RevokeAsset(contract);
  }

 private:
  std::shared_ptr<Services::Assets::IAssetsService> _inner;
  std::vector<std::string>* _steps;
};

std::shared_ptr<LoadingData> SceneSet(const std::vector<LoadingParameters>& scenes, const std::vector<std::string>& preloads = {}) {
  auto data = std::make_shared<LoadingData>();
  data->MutableLoadingParameters() = scenes;
  for (const std::string& key : preloads)
    data->MutablePreloadContracts().push_back(
        std::make_shared<Services::Assets::ReferenceLoadContract<Engine::Prefab>>(Engine::AssetReference(key)));
  return data;
}

// A scene with isUnloadable set stays loaded through a switch: "Menu Extras" sets it and is still
// there after the menu set has been replaced.
LoadingParameters Additive(const std::string& key, bool isActive = false, bool isUnloadable = false) {
  return LoadingParameters(key, LoadSceneMode::Additive, isActive, isUnloadable);
}

/// The scene flow over a small content folder: a basic scene, a menu set (its
/// second scene kept across switches, a prefab preloaded), a tutorial set and
/// three level scenes; a real asset service behind a step-recording one.
struct FlowWorld {
  // The asset manager gets the recording wrapper, so preloads and revocations pass through the
  // step log. The configuration stays shared with the loading manager, so a test can still replace
  // a set after this constructor has run.
  FlowWorld() {
    levelsConfig->SetLevelsDatabaseKey("Levels");
    for (int i = 1; i <= 3; ++i) levelsConfig->BasicsLevelsDatas()[i] = std::make_shared<Levels::LevelData>();
    database->Construct(std::make_shared<Database::DatabaseConfig>(), storage, "test");
    levels->Construct(levelsConfig, *database);
    assetsManager->Construct(std::make_shared<StepRecordingService>(assets.service, steps));

    config->SetBasicsLoadingData(SceneSet({Additive("Basic")}));
    config->SetInitialLoadingData(SceneSet({Additive("Menu", true), Additive("Menu Extras", false, true)}, {"Crate"}));
    config->SetInitialTutorialLoadingData(SceneSet({Additive("Tutorial", true)}));
    manager.Construct(config, ui, assetsManager, levels, assets.world.scenes, assets.world.content.Assets());
  }
  // Runs before the members are destroyed, so the database is disposed of while its storage still
  // exists.
  ~FlowWorld() { database->Dispose(); }

  /// Initialises the levels record (absent, or with the given available level), then starts the flow.
  void StartUp(int availableLevel) {
    // Level 1 writes no file, which makes a first start; level 2 writes "[1,2,1]". The levels are
    // initialised before the manager because the start-up flow picks the tutorial or the menu by
    // them.
    if (availableLevel > 1)
      storage.files["Levels.database"] = "[1," + std::to_string(availableLevel) + ",1]";
    levels->Initialize();
    manager.PostInitialize();
  }
  /// Steps until the start-up flow and any switch have ended.
  void Settle(int maxFrames = 300) {
    // A switch asked for later leaves the start-up flow completed, so IsLoading has to be watched
    // as well. The frame limit keeps a hung flow from looping forever.
    for (int i = 0; i < maxFrames && (!manager.StartUpFlow().IsCompleted() || manager.IsLoading()); ++i)
      assets.world.Step();
    EXPECT_FALSE(manager.IsLoading());
  }
  std::vector<std::string> LoadedScenes() const {
    std::vector<std::string> names;
    for (Engine::Scene* scene : assets.world.scenes.LoadedScenes()) names.push_back(scene->Name());
    return names;
  }
  bool IsLoaded(const std::string& name) const { return assets.world.scenes.FindScene(name) != nullptr; }

  static std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files{
        {"crate.json", PrefabJson("Crate", {})},
        {"level-set.json", R"({"$type": "Implementations.Loading.LoadingData, Game", "_loadingParameters": [
           {"_assetReference": {"$asset": "A1"}, "_loadSceneMode": 1, "_isActive": true}]})"}};
    for (const char* name : kScenes) files[std::string(name) + ".json"] = SceneJson({std::string(name) + " Root"});
    return files;
  }
  // "Broken" points to a file that Files() does not provide, so its key is found but loading it
  // fails. Scene keys equal scene names, so one string both loads a scene and looks it up.
  static std::map<std::string, std::string> Entries() {
    std::map<std::string, std::string> entries{
        {"Crate", "crate.json"}, {"Broken", "missing.json"}, {"LevelSet", "level-set.json"}};
    for (const char* name : kScenes) entries[name] = std::string(name) + ".json";
    return entries;
  }
  // Feeds both Files() and Entries(), so a name added here gets its scene file and its catalogue
  // entry together.
  static constexpr const char* kScenes[] = {"Basic", "Menu", "Menu Extras", "Tutorial", "A1", "A2", "A3"};

  // Members are built in this order and destroyed in reverse: the step list must stay above the UI
  // manager, whose initialiser takes it, and the loading manager, being last, goes first.
  TestSupport::AssetWorld assets{Files(), Entries()};
  std::shared_ptr<Levels::LevelsConfig> levelsConfig = std::make_shared<Levels::LevelsConfig>();
  std::vector<std::string> steps;
  TestSupport::FakeStorage storage;
  std::shared_ptr<Database::DatabaseManager> database = std::make_shared<Database::DatabaseManager>();
  std::shared_ptr<Levels::LevelsManager> levels = std::make_shared<Levels::LevelsManager>();
  std::shared_ptr<Assets::AssetsManager> assetsManager = std::make_shared<Assets::AssetsManager>();
  std::shared_ptr<TestSupport::RecordingUiManager> ui = std::make_shared<TestSupport::RecordingUiManager>(steps);
  std::shared_ptr<Loading::LoadingConfig> config = std::make_shared<Loading::LoadingConfig>();
  Loading::LoadingManager manager;
};

std::vector<std::string> Repeat(const std::string& step, int count) { return std::vector<std::string>(count, step); }

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Level 1 has no saved record, so the tutorial set follows the basic scene; with level 2 the menu
// set does.
TEST(SceneFlow, StartUpLoadsTheBasicScenesThenTheTutorialOnAFirstStartElseTheMenu) {
  struct Case {
    int availableLevel;
    std::vector<std::string> scenes;
    std::string active;
  };
  for (const Case& c : {Case{1, {"Untitled", "Basic", "Tutorial"}, "Tutorial"},
                        Case{2, {"Untitled", "Basic", "Menu", "Menu Extras"}, "Menu"}}) {
    SCOPED_TRACE(c.availableLevel);
    FlowWorld flow;
    Engine::LogCapture log;
    flow.StartUp(c.availableLevel);
    EXPECT_TRUE(flow.steps.empty()) << "no loading screen for the basic scenes";
    flow.Settle();
    EXPECT_EQ(flow.LoadedScenes(), c.scenes);
    EXPECT_EQ(flow.assets.world.scenes.ActiveScene().Name(), c.active);
    ASSERT_GE(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "Scene 'Basic' loaded") << "the basic scenes come first";
    EXPECT_FALSE(flow.ui->IsShown());
  }
}

TEST(SceneFlow, ASwitchRunsItsStepsInOrderWithTheProgressOfEachScene) {
  FlowWorld flow;
  flow.StartUp(2);
  flow.Settle();
  flow.steps.clear();
  flow.ui->progress.clear();
  Engine::Time::SetTimeScale(0.0f);  // a switch asked for while the run is paused

  const auto level = SceneSet({Additive("A1", true), Additive("A2"), Additive("A3")}, {"Crate"});
  // "A3" is the last scene of the set, so the wait is counted from its arrival. At sixty frames a
  // second, 29 more frames make 0.48 s, just short of the half second, and four further ones reach
  // 0.55 s.
  auto load = flow.manager.Load(level);
  while (!flow.IsLoaded("A3")) flow.assets.world.Step();
  for (int i = 0; i < 29; ++i) flow.assets.world.Step();
  EXPECT_TRUE(flow.ui->IsShown()) << "the screen stays up for half a second after the last scene";
  for (int i = 0; i < 4 && !load.IsCompleted(); ++i) flow.assets.world.Step();
  ASSERT_TRUE(load.IsCompleted());

  // The revocation and the preload are both for "Crate", held by the menu set and wanted again by
  // the level set. The time scale was 0 at the call, so a 1 here shows that time is restored
  // before the old set is released.
  EXPECT_EQ(flow.steps, Join({{"show 10", "revoke at time scale 1",
                               // the menu set is gone but its kept scene, before the level's scenes load
                               "preload with Untitled Basic Menu Extras"},
                              Repeat("progress", 6),
                              {"hide 10"}}));
  // Two values per scene: scene i of three gives i/3 and (i + 0.5)/3, so the last is 2.5/3, about
  // 0.83. They match the six "progress" steps above.
  const std::vector<float> expected{0.0f, 0.5f / 3, 1.0f / 3, 1.5f / 3, 2.0f / 3, 2.5f / 3};
  ASSERT_EQ(flow.ui->progress.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(flow.ui->progress[i], expected[i]) << i;
  EXPECT_EQ(flow.LoadedScenes(), (std::vector<std::string>{"Untitled", "Basic", "Menu Extras", "A1", "A2", "A3"}));
  EXPECT_EQ(flow.assets.world.scenes.ActiveScene().Name(), "A1");
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(flow.manager.CurrentLoadingData(), level);
}

TEST(SceneFlow, ASecondSwitchAskedForWhileOneRunsDoesNotInterleave) {
  FlowWorld flow;
  flow.StartUp(2);
  flow.Settle();
  flow.steps.clear();

  Engine::LogCapture log;
  // The first switch counts as running as soon as Load returns, without a frame stepped, so the
  // second call meets it and is dropped rather than queued.
  auto first = flow.manager.Load(SceneSet({Additive("A1"), Additive("A2")}));
  auto second = flow.manager.Load(SceneSet({Additive("A3")}));
  EXPECT_TRUE(second.IsCompleted()) << "refused at once";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "A scene switch is running"));
  flow.assets.Await(first);
  EXPECT_EQ(flow.LoadedScenes(), (std::vector<std::string>{"Untitled", "Basic", "Menu Extras", "A1", "A2"}));
  EXPECT_EQ(std::count(flow.steps.begin(), flow.steps.end(), "show 10"), 1);
  EXPECT_EQ(std::count(flow.steps.begin(), flow.steps.end(), "hide 10"), 1);

  // Once it has ended, the next switch runs.
  flow.assets.Await(flow.manager.Load(SceneSet({Additive("A3")})));
  EXPECT_TRUE(flow.IsLoaded("A3"));
  EXPECT_FALSE(flow.IsLoaded("A1"));
}

// One failing set plays two roles: a level set, which the menu replaces, and the menu set itself,
// where a fallback would fail in the same way again.
TEST(SceneFlow, AFailedSceneHidesTheLoadingScreenLogsAndFallsBackToTheMenu) {
  for (bool menuFails : {false, true}) {
    SCOPED_TRACE(menuFails ? "the menu set fails" : "a level set fails");
    FlowWorld flow;
    flow.StartUp(2);
    flow.Settle();
    flow.steps.clear();
    const auto failing = SceneSet({Additive("A1"), Additive("Broken"), Additive("A2")});
    if (menuFails) flow.config->SetInitialLoadingData(failing);

    Engine::LogCapture log;
    auto load = flow.manager.Load(failing);
    // Ten frames are far fewer than the half-second wait takes, so finishing within them shows
    // that the wait was skipped.
    for (int i = 0; i < 10 && !load.IsCompleted(); ++i) flow.assets.world.Step();
    ASSERT_TRUE(load.IsCompleted()) << "no half-second wait after a failure";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "scene 'Broken' did not load"));
    EXPECT_FALSE(flow.IsLoaded("A2"));
    // The failed task completes before the fallback does, so the fallback switch still has to be
    // stepped to its end.
    flow.Settle();
    EXPECT_FALSE(flow.ui->IsShown());
    if (menuFails) {
      EXPECT_EQ(std::count(flow.steps.begin(), flow.steps.end(), "show 10"), 1) << "no fallback to itself";
      EXPECT_TRUE(flow.IsLoaded("A1"));
    } else {
      EXPECT_EQ(std::count(flow.steps.begin(), flow.steps.end(), "show 10"), 2);
      EXPECT_TRUE(flow.IsLoaded("Menu"));
      EXPECT_FALSE(flow.IsLoaded("A1")) << "the fallback unloads what the failed set loaded";
    }
    EXPECT_EQ(std::count(flow.steps.begin(), flow.steps.end(), "hide 10"),
              std::count(flow.steps.begin(), flow.steps.end(), "show 10"));
  }
}

TEST(SceneFlow, GameplayLoadsTheSetOfTheCurrentLevelAndABadKeyChangesNothing) {
  FlowWorld flow;
  flow.levelsConfig->BasicsLevelsDatas()[1]->SetLoadingDataKey("LevelSet");
  flow.levelsConfig->BasicsLevelsDatas()[2]->SetLoadingDataKey("NoSuchSet");
  flow.StartUp(1);
  flow.Settle();

  flow.manager.LoadGameplay();
  flow.Settle();
  EXPECT_TRUE(flow.IsLoaded("A1"));
  EXPECT_FALSE(flow.IsLoaded("Tutorial"));
  EXPECT_EQ(flow.assets.world.scenes.ActiveScene().Name(), "A1");

  flow.levels->SelectLevel(2);
  Engine::LogCapture log;
  // No frame is stepped after this call: the bad key is reported at once, no switch begins and the
  // scene of level 1 stays.
  flow.manager.LoadGameplay();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Cannot load the scene set 'NoSuchSet' of level 2"));
  EXPECT_FALSE(flow.manager.IsLoading());
  EXPECT_TRUE(flow.IsLoaded("A1"));
}

TEST(SceneFlow, ASetThatWouldLoadAStartUpSceneAgainIsRefusedAndTheRunGoesOn) {
  // Tells how the set reaches the flow: passed to Load, or put in the configuration as the menu
  // set or basic set before start-up.
  enum class Asked { Switch, MenuSet, BasicSet };
  struct Case {
    const char* name;
    std::vector<LoadingParameters> set;
    Asked asked;
    const char* error;
  };
  // "A2" is the catalogue's start scene and "A3" stands for the bootstrap scene,
  // loaded before the flow starts.
  const Case cases[] = {
      {"a basic scene", {Additive("A1"), Additive("Basic")}, Asked::Switch,
       "The scene switch to an unnamed scene set is refused: it would load the scene 'Basic' again, which the "
       "start-up has loaded, and start the game over"},
      {"the start scene", {Additive("A2", true)}, Asked::Switch, "it would load the scene 'A2' again"},
      {"the bootstrap scene", {Additive("A1"), Additive("A3")}, Asked::Switch, "it would load the scene 'A3' again"},
      {"one scene twice", {Additive("A1"), Additive("A1")}, Asked::Switch, "it names the scene 'A1' twice"},
      {"the menu set itself", {Additive("Basic")}, Asked::MenuSet, "it would load the scene 'Basic' again"},
      {"the basic set", {Additive("A3")}, Asked::BasicSet,
       "Skipping the basic scenes of an unnamed scene set: it would load the scene 'A3' again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowWorld flow;
    // Naming "A2" as the start scene takes effect when the index is loaded again, so both happen
    // before StartUp.
    flow.assets.folder.WriteCatalogue(FlowWorld::Entries(), "A2");
    flow.assets.world.content.Assets().LoadIndex(flow.assets.folder.CatalogueFile());
    // Loaded outside the flow, so the manager has to notice a scene that it did not load itself.
    auto boot = flow.assets.world.scenes.LoadSceneAsync("A3", LoadSceneMode::Additive);
    flow.assets.world.Step(2);
    ASSERT_TRUE(boot.Succeeded());
    const auto set = SceneSet(c.set);
    if (c.asked == Asked::MenuSet) flow.config->SetInitialLoadingData(set);
    if (c.asked == Asked::BasicSet) flow.config->SetBasicsLoadingData(set);

    Engine::LogCapture log;
    flow.StartUp(2);
    flow.Settle();
    if (c.asked == Asked::Switch) {
      flow.steps.clear();
      auto load = flow.manager.Load(set);
      EXPECT_TRUE(load.IsCompleted()) << "refused before the loading screen is shown";
      flow.Settle();
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.error));
    const std::vector<std::string> scenes = flow.LoadedScenes();
    // A scene loaded again would show up as a second entry of the same name. Zero is allowed, as
    // "A2" is merely named in the catalogue here.
    for (const char* name : {"A1", "A2", "A3", "Basic"})
      EXPECT_LE(std::count(scenes.begin(), scenes.end(), name), 1) << name << " loaded again";
    // A set is refused as a whole: "A1" comes before the offending scene in some cases and is
    // still not loaded.
    EXPECT_FALSE(flow.IsLoaded("A1"));
    EXPECT_EQ(flow.IsLoaded("Basic"), c.asked != Asked::BasicSet);
    EXPECT_EQ(flow.IsLoaded("Menu"), c.asked != Asked::MenuSet) << "a refused switch falls back to the menu set";
    EXPECT_FALSE(flow.manager.IsLoading());
    EXPECT_FALSE(flow.ui->IsShown());
  }
}

}  // namespace
