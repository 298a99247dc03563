#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Assets/Installers/AssetsManagerInstaller.h"
#include "Data/Installers/DataManagerInstaller.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/IInjectable.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Levels/Basics/LevelsManager.h"
#include "Loading/Basics/LoadingManager.h"
#include "Loading/Installers/LoadingManagerInstaller.h"
#include "Services/Assets/Installers/AssetsServiceInstaller.h"
#include "Support/AssetWorld.h"
#include "Support/ContentFolder.h"
#include "Support/FakeStorage.h"
#include "UI/Basics/UiManager.h"
#include "UI/Installers/UiManagerInstaller.h"
#include "UI/Specifics/LoadingScreen.h"
#include "UI/Specifics/UiContainer.h"

using namespace Implementations;

namespace {

// The service installer as the bootstrap scene authors it.
const char* const kAssetsServiceInstaller = R"({"$type": "Services.Assets.AssetsServiceInstaller, Game",
  "_assetsProviders": {"$values": [
    {"$type": "Services.Assets.ReferenceInstantiateProvider, Game"},
    {"$type": "Services.Assets.ReferenceLoadProvider, Game"},
    {"$type": "Services.Assets.ObjectInstantiateProvider, Game"}]}})";

std::vector<std::string> LoadedScenes(const Engine::SceneManager& scenes) {
  std::vector<std::string> names;
  for (Engine::Scene* scene : scenes.LoadedScenes()) names.push_back(scene->Name());
  return names;
}

TEST(StartUpFromContent, TheInstallersRunTheFlowOfTheGamesContent) {
  struct Case {
    const char* savedLevels;  // null: a first start
    std::vector<std::string> scenes;
    std::size_t preloads;  // templates the set preloads, held until the next switch
  };
  for (const Case& c : {Case{nullptr, {"Untitled", "Basic", "TutorialLevel"}, 1},
                        Case{"[1,2,1]", {"Untitled", "Basic", "MainMenu"}, 0}}) {
    SCOPED_TRACE(c.savedLevels ? c.savedLevels : "first start");
    TestSupport::RegisterAssetTypes();
    TestSupport::SceneWorld world;
    world.content.Assets().LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
    TestSupport::FakeStorage storage;
    if (c.savedLevels) storage.files["Levels.database"] = c.savedLevels;

    std::shared_ptr<Engine::IInstaller> servicesInstaller;
    Engine::FromJson(Engine::ParseJson(kAssetsServiceInstaller, "bootstrap"), servicesInstaller, "bootstrap");
    Assets::AssetsManagerInstaller managerInstaller;
    Data::DataManagerInstaller dataInstaller;
    UI::UiManagerInstaller uiInstaller;
    uiInstaller.SetUiConfig(world.content.Assets().Load<UI::UiConfig>("UiConfig"));
    Loading::LoadingManagerInstaller loadingInstaller;
    loadingInstaller.SetLoadingConfig(world.content.Assets().Load<Loading::LoadingConfig>("LoadingConfig"));

    auto levelsConfig = std::make_shared<Levels::LevelsConfig>();
    levelsConfig->SetLevelsDatabaseKey("Levels");
    levelsConfig->BasicsLevelsDatas()[1] = std::make_shared<Levels::LevelData>();
    Engine::ContainerBuilder builder;
    servicesInstaller->Install(builder);
    managerInstaller.Install(builder);
    dataInstaller.Install(builder);
    uiInstaller.Install(builder);
    // Installed before the levels manager on purpose: the flow starts after every initialise step.
    loadingInstaller.Install(builder);
    builder.RegisterInstance(storage).As<Engine::IStorage>();
    builder.RegisterEntryPoint<Database::DatabaseManager>()
        .AsSelf()
        .WithParameter("databaseConfig", std::make_shared<Database::DatabaseConfig>())
        .WithParameter("version", std::string("test"));
    builder.RegisterEntryPoint<Levels::LevelsManager>().AsSelf().WithParameter("levelsConfig", levelsConfig);
    std::unique_ptr<Engine::Resolver> root = builder.Build();
    root->Inject(*servicesInstaller);
    // As the game scope does: new content is injected from the root scope.
    Engine::Resolver* container = root.get();
    world.scenes.SetInjector([container](Engine::GameObject& object) {
      for (Engine::Component* component : object.GetComponents<Engine::Component>())
        if (auto* injectable = dynamic_cast<Engine::IInjectable*>(component)) container->Inject(*injectable);
    });

    EXPECT_NE(root->Resolve<Services::Assets::IAssetsService>(), nullptr);
    const auto assets = root->Resolve<Assets::AssetsManager>();
    ASSERT_NE(assets, nullptr);
    const auto ui = root->Resolve<UI::UiManager>();
    EXPECT_EQ(root->Resolve<UI::IUiManager>(), ui);
    const auto loading = root->Resolve<Loading::LoadingManager>();
    std::vector<float> progressSeen;  // the screen's progress each frame it is shown on layer 10
    for (int i = 0; i < 300 && (!loading->StartUpFlow().IsCompleted() || loading->IsLoading()); ++i) {
      world.Step();
      if (auto* screen = ui->GetUiElement<UI::LoadingScreen>()) {
        ASSERT_NE(screen->Container(), nullptr);
        EXPECT_EQ(screen->Container()->LayerOrder(), 10);
        EXPECT_TRUE(screen->GetGameObject().ActiveInHierarchy());
        if (progressSeen.empty() || progressSeen.back() != screen->Progress())
          progressSeen.push_back(screen->Progress());
      }
    }
    ASSERT_FALSE(loading->IsLoading());
    EXPECT_EQ(LoadedScenes(world.scenes), c.scenes);
    EXPECT_EQ(ui->GetUiElement<UI::LoadingScreen>(), nullptr) << "the loading screen is hidden again";
    ASSERT_FALSE(progressSeen.empty()) << "the loading screen was shown during the switch";
    EXPECT_GT(progressSeen.back(), 0.0f);
    EXPECT_TRUE(std::is_sorted(progressSeen.begin(), progressSeen.end())) << "the progress only grows";
    EXPECT_EQ(ui->Containers().size(), 6u);
    EXPECT_EQ(assets->QueuedContracts().size(), c.preloads);
    world.scenes.SetInjector({});
    root->Dispose();
  }
}

}  // namespace
