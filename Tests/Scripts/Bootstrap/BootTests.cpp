#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Bootstrap/Installers/GameTypes.h"
#include "Bootstrap/Specifics/GameScope.h"
#include "Engine/Application/Application.h"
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

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// Boots the game from the project's content into a fresh private folder.
class BootTest : public testing::Test {
 protected:
  BootTest() {
    TestSupport::RegisterEngineTypes();
    Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
    std::filesystem::remove_all(dataDir);
  }
  ~BootTest() override { std::filesystem::remove_all(dataDir); }

  /// Runs the start scene for `frames` frames and quits.
  void Boot(int frames) {
    Engine::Application app({.version = "9.9.9", .dataDir = dataDir});
    Engine::SceneManager scenes(app.Loop());
    ASSERT_TRUE(scenes.LoadStartScene(TestSupport::SampleContentDir() + "/catalogue.json"));
    app.Run({.frameLimit = frames});
    auto* scope = scenes.KeptScene().Roots().empty() ? nullptr : FindScope(scenes);
    ASSERT_NE(scope, nullptr);
    ASSERT_NE(scope->Container(), nullptr);
    auto levels = scope->Container()->Resolve<Levels::LevelsManager>();
    availableLevel = levels->AvailableLevel();
  }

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
  int availableLevel = 0;
};

TEST_F(BootTest, FirstStartInstallsTheManagersAndWritesTheirRecords) {
  Engine::LogCapture log;
  Boot(90);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Game Manager Installed"));
  EXPECT_EQ(ReadFile(dataDir / "Version.database"), "9.9.9");
  EXPECT_NE(ReadFile(dataDir / "Levels.database").find("\"$values\":[1,1,0]"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dataDir / "Playtime.database"));  // written at quit
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(BootTest, SecondStartReadsTheRecordsBack) {
  std::filesystem::create_directories(dataDir);
  std::ofstream(dataDir / "Levels.database") << R"({"$type":"x","$values":[4,6,5]})";
  std::ofstream(dataDir / "Playtime.database") << "120";
  Boot(30);
  EXPECT_EQ(availableLevel, 6);
  EXPECT_EQ(ReadFile(dataDir / "Playtime.database"), "120");
}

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
  EXPECT_EQ(scope.Container()->TryResolve<Game::GameManager>(), nullptr);
}

}  // namespace
