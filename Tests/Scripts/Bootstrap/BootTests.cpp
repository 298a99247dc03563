/*
 * Starts the game inside the test process from sample content and checks what the run leaves
 * behind: record files in a data folder, log lines, the exit code and the scenes loaded at quit.
 * BootTest::Boot wires up the application, the engine systems, the scopes and the loader, runs a
 * limited number of frames and copies what the tests need into fixture fields, because the engine
 * objects die when it returns. The case for broken start-up content repeats that wiring itself,
 * since it needs the application's exit code and frame count. The final test uses no content and
 * checks the order in which a game scope runs its installers.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Bootstrap/Installers/GameTypes.h"
#include "Bootstrap/Specifics/EngineScope.h"
#include "Bootstrap/Specifics/GameScope.h"
#include "Bootstrap/Specifics/Loader.h"
#include "Engine/Application/Application.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/IInitializable.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Basics/GameManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Support/ContentFolder.h"

using namespace Implementations;

namespace {

// A file that is missing or cannot be opened gives an empty string, not an exception, so an absent
// record shows up as a failed comparison in the test.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// Boots the game from the project's content into a fresh private folder.
class BootTest : public testing::Test {
 protected:
  // Types are registered before content is read, because the content names them in "$type". The
  // data folder is left absent: leftover records would turn a first start into a later one, and a
  // test that plants records has to create the folder first.
  BootTest() {
    TestSupport::RegisterEngineTypes();
    Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
    std::filesystem::remove_all(dataDir);
  }
  ~BootTest() override { std::filesystem::remove_all(dataDir); }

  /// Runs the start scene of a content folder for `frames` frames and quits.
  void Boot(int frames, const std::string& contentDir = TestSupport::SampleContentDir()) {
    // The order of these locals matters. The later ones are handed references or pointers to the
    // earlier ones, and destruction runs in reverse, so what is referred to outlives its user.
    Engine::Application app({.version = "9.9.9", .dataDir = dataDir});
    // As the executable: the first start's tutorial level walks and collides.
    Engine::PhysicsSystem physics(app.Loop());
    Engine::NavigationSystem navigation(app.Loop());
    Bootstrap::EngineScope engine;
    Engine::SceneManager scenes(app.Loop());
    Engine::SceneLoader content(scenes);
    engine.Build({.application = app, .scenes = scenes, .loader = content, .physics = &physics, .navigation = &navigation});
    // A failed ASSERT leaves Boot but not the calling test, which then goes on with the fields at
    // their defaults or partly filled.
    ASSERT_TRUE(content.LoadStartScene(contentDir + "/catalogue.json"));
    app.Run({.frameLimit = frames});
    // The results are gathered here, while the scene manager still exists. Scene names are copied
    // as strings because the Scene pointers are of no use after Boot returns.
    scopes = 0;
    for (Engine::GameObject* root : scenes.KeptScene().Roots())
      if (root->GetComponent<Bootstrap::GameScope>()) ++scopes;
    for (Engine::Scene* scene : scenes.LoadedScenes()) loadedScenes.push_back(scene->Name());
    // A kept scene without roots and one whose roots carry no game scope both give null, and the
    // next assertion stops there.
    auto* scope = scenes.KeptScene().Roots().empty() ? nullptr : FindScope(scenes);
    ASSERT_NE(scope, nullptr);
    ASSERT_NE(scope->Container(), nullptr);
    auto levels = scope->Container()->Resolve<Levels::LevelsManager>();
    availableLevel = levels->AvailableLevel();
  }

  // Looks at root objects alone and returns the first match in root order; a scope on a child
  // object would not be found.
  static Bootstrap::GameScope* FindScope(Engine::SceneManager& scenes) {
    for (Engine::GameObject* root : scenes.KeptScene().Roots())
      if (auto* scope = root->GetComponent<Bootstrap::GameScope>()) return scope;
    return nullptr;
  }

  // One folder per test and process: ctest runs the cases in parallel.
  std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() /
      ("boot-test-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
       std::to_string(::getpid()));
  // Stays 0 if Boot stops early, which differs from the 1 and 6 the tests expect.
  int availableLevel = 0;
  int scopes = 0;  // game scopes alive at quit
  std::vector<std::string> loadedScenes;  // at quit
};

TEST_F(BootTest, FirstStartInstallsTheManagersAndWritesTheirRecords) {
  Engine::LogCapture log;
  // Going by the next test, where 30 frames are half a second, this run lasts one and a half
  // seconds.
  Boot(90);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Game Manager Installed"));
  EXPECT_EQ(ReadFile(dataDir / "Version.database"), "9.9.9");
  EXPECT_NE(ReadFile(dataDir / "Levels.database").find("\"$values\":[1,1,0]"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dataDir / "Playtime.database"));  // written at quit
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(BootTest, QuittingBeforeTheSaveDelayStillWritesTheFirstStartRecord) {
  Engine::LogCapture log;
  Boot(30);  // half a second: the levels record is still queued when the run ends
  // The record must equal the one from the longer run above, so quitting has to write out what is
  // still queued.
  EXPECT_NE(ReadFile(dataDir / "Levels.database").find("\"$values\":[1,1,0]"), std::string::npos);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(BootTest, SecondStartReadsTheRecordsBack) {
  // The fixture removed the folder and ofstream does not create directories, so without this line
  // the records below would not be written.
  std::filesystem::create_directories(dataDir);
  // Each temporary stream closes at the end of its statement, so the files are complete before
  // Boot reads them. The three values differ so that the check can tell which one was used.
  std::ofstream(dataDir / "Levels.database") << R"({"$type":"x","$values":[4,6,5]})";
  std::ofstream(dataDir / "Playtime.database") << "120";
  Boot(30);
  // The second of the stored values [4,6,5] comes back as the available level. In the first-start
  // record [1,1,0] the same place holds 1.
  EXPECT_EQ(availableLevel, 6);
  EXPECT_EQ(ReadFile(dataDir / "Playtime.database"), "120");
}

// Start-up content that cannot start the game: the error is logged with what and
// where, the run quits early and the application reports the failure as its exit code.
TEST_F(BootTest, StartUpContentThatCannotBeLoadedQuitsWithAFailureCode) {
  struct Case {
    const char* name;
    std::string authored;  // text of the bootstrap scene to change
    std::string hostile;   // what it becomes
    std::string error;     // a part of the error line
  };
  // The closing brace is left off on purpose: a case adds either the configuration and a brace or
  // the brace alone, and both results are valid JSON.
  const std::string levels = R"({"$type": "Implementations.Levels.LevelsManagerInstaller, Game")";
  // The trailing comma belongs to the text, so writing it twice gives two list entries and still
  // parses.
  const std::string provider = R"({"$type": "Services.Assets.ReferenceLoadProvider, Game"},)";
  // The expected path contains $values[6], so it depends on the levels installer being seventh in
  // the sample scene's list. Reordering that list means updating this text.
  const std::vector<Case> cases = {
      {"a missing configuration", levels + R"(, "_levelsConfig": {"$asset": "LevelsConfig"}})", levels + "}",
       "Scenes/Bootstrap.scene.json: $.objects.$values[0].components.$values[0]._managersInstallers.$values[6]: "
       "expected \"_levelsConfig\" to name a LevelsConfig asset, found no member"},
      {"an installer that fails", provider, provider + provider,
       "the root scope on 'Game Scope' was not built: AssetsService: two providers serve"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::ContentFolder content;
    // The sample is copied so that the edit below never touches it. Without overwrite_existing, a
    // file already in the folder would make the copy throw.
    std::filesystem::copy(TestSupport::SampleContentDir(), content.Root(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::string scene = ReadFile(content.Root() / "Scenes/Bootstrap.scene.json");
    const std::size_t at = scene.find(c.authored);
    // Without this stop, replace would throw on npos, and the reader would not learn that the
    // sample text had moved on.
    ASSERT_NE(at, std::string::npos) << "the sample bootstrap scene changed: update the case";
    scene.replace(at, c.authored.size(), c.hostile);
    content.Write("Scenes/Bootstrap.scene.json", scene);

    Engine::LogCapture log;
    Engine::Application app({.version = "9.9.9", .dataDir = dataDir});
    // As the executable: the first start's tutorial level walks and collides.
    Engine::PhysicsSystem physics(app.Loop());
    Engine::NavigationSystem navigation(app.Loop());
    Bootstrap::EngineScope engine;
    Engine::SceneManager scenes(app.Loop());
    Engine::SceneLoader loader(scenes);
    engine.Build({.application = app, .scenes = scenes, .loader = loader, .physics = &physics, .navigation = &navigation});
    // True is expected even for the broken scene: the failure surfaces during Run, as error lines
    // and an early quit.
    ASSERT_TRUE(loader.LoadStartScene(content.CatalogueFile()));
    const int frames = app.Run({.frameLimit = 120});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.error));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The game cannot start"));
    EXPECT_EQ(app.ExitCode(), Bootstrap::Loader::StartUpFailedExitCode);
    EXPECT_LT(frames, 120) << "the run quits instead of idling";
  }
}

TEST_F(BootTest, ASceneSetNamingTheBootstrapSceneIsRefusedAndTheGameGoesOn) {
  // The game's content, with the first-start set loading the bootstrap scene again.
  const std::filesystem::path content = dataDir.string() + "-content";
  // This folder lies beside dataDir, not inside it, so the fixture does not clear it. The test
  // removes it before the copy, which would fail on existing files, and again after the run.
  std::filesystem::remove_all(content);
  std::filesystem::copy(TestSupport::SampleContentDir(), content, std::filesystem::copy_options::recursive);
  std::ofstream(content / "Loading/TutorialLoadingData.json") << R"({
    "$type": "Implementations.Loading.LoadingData, Game",
    "_loadingParameters": {"$values": [
      {"_assetReference": {"$asset": "TutorialLevel"}, "_loadSceneMode": 1, "_isActive": true},
      {"_assetReference": {"$asset": "Bootstrap"}, "_loadSceneMode": 1}]}})";
  Engine::LogCapture log;
  Boot(300, content.string());
  std::filesystem::remove_all(content);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "The scene switch to the scene set 'TutorialLoadingData' is refused: it would load the "
                           "scene 'Bootstrap' again"));
  // Exactly one error: the refusal is not repeated on later frames, and the fallback to the menu
  // logs none of its own.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_EQ(scopes, 1) << "the game did not start itself again";
  // TutorialLevel, the valid first entry of the set, is absent as well, so the set is refused as a
  // whole and not entry by entry.
  EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Bootstrap", "Basic", "MainMenu"}))
      << "the refused set ends as a failed switch: the menu set takes over";
  EXPECT_EQ(availableLevel, 1);
}

// Install dereferences order without a check, so it must be set before the scope is built, and the
// vector must outlive the build.
struct RecordingInstaller : Engine::IInstaller {
  std::vector<std::string>* order = nullptr;
  std::string name;
  void Install(Engine::ContainerBuilder&) override { order->push_back(name); }
};

TEST(GameScope, RunsServicesInstallersThenManagersInstallersInListOrder) {
  Engine::FrameLoop loop;
  Engine::SceneManager scenes(loop);
  std::vector<std::string> order;
  auto& scope = scenes.CreateObject("Scope").AddComponent<Bootstrap::GameScope>();
  // The managers' installers are added before the service, so the expected order can come only
  // from the scope and not from the order of these calls.
  for (const char* name : {"m1", "m2"}) {
    auto installer = std::make_shared<RecordingInstaller>();
    installer->order = &order;
    installer->name = name;
    scope.ManagersInstallers().push_back(installer);
  }
  auto service = std::make_shared<RecordingInstaller>();
  service->order = &order;
  service->name = "s1";
  scope.ServicesInstallers().push_back(service);
  scope.Build();
  EXPECT_EQ(order, (std::vector<std::string>{"s1", "m1", "m2"}));
  ASSERT_NE(scope.Container(), nullptr);
  // The recording installers register nothing, so the container exists but has no game manager;
  // TryResolve reports that as null.
  EXPECT_EQ(scope.Container()->TryResolve<Game::GameManager>(), nullptr);
}

}  // namespace
