#include "Support/StartUpWorld.h"

#include "Loading/Basics/LoadingData.h"
#include "Loading/Basics/LoadingParameters.h"

#include <nlohmann/json.hpp>

#include "Assets/Installers/AssetsManagerInstaller.h"
#include "Audio/Installers/AudioManagerInstaller.h"
#include "Data/Installers/DataManagerInstaller.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/IInjectable.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Levels/Basics/LevelsManager.h"
#include "Loading/Installers/LoadingManagerInstaller.h"
#include "Support/AssetWorld.h"
#include "Support/ContentFolder.h"
#include "Support/StartUpEconomyServices.h"
#include "Support/StartUpMenuServices.h"
#include "Support/StartUpShopServices.h"
#include "UI/Installers/UiManagerInstaller.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Application/Application.h"
#include "UI/Basics/IUiManager.h"

namespace TestSupport {
namespace {

using namespace Implementations;

// The service installer as the bootstrap scene authors it.
const char* const kAssetsServiceInstaller = R"({"$type": "Services.Assets.AssetsServiceInstaller, Game",
  "_assetsProviders": {"$values": [
    {"$type": "Services.Assets.ReferenceInstantiateProvider, Game"},
    {"$type": "Services.Assets.ReferenceLoadProvider, Game"},
    {"$type": "Services.Assets.ObjectInstantiateProvider, Game"}]}})";

}  // namespace

struct StartUpWorld::Installers {
  std::shared_ptr<Engine::IInstaller> services;
  Assets::AssetsManagerInstaller manager;
  Data::DataManagerInstaller data;
  UI::UiManagerInstaller ui;
  Loading::LoadingManagerInstaller loading;
  Audio::AudioManagerInstaller audio;  // the scenes' music players
};

StartUpWorld::StartUpWorld(const char* savedLevels) {
  RegisterAssetTypes();
  _world = std::make_unique<SceneWorld>();
  _world->content.Assets().LoadIndex(SampleContentDir() + "/catalogue.json");
  if (savedLevels) _storage.files["Levels.database"] = savedLevels;

  _installers = std::make_unique<Installers>();
  Installers& in = *_installers;
  Engine::FromJson(Engine::ParseJson(kAssetsServiceInstaller, "bootstrap"), in.services, "bootstrap");
  in.ui.SetUiConfig(_world->content.Assets().Load<UI::UiConfig>("UiConfig"));
  auto loadingConfig = _world->content.Assets().Load<Loading::LoadingConfig>("LoadingConfig");
  // This trimmed world hosts the menus, not a level: the first start's tutorial set plays the
  // sample scene in place of the tutorial level, which needs the whole game (the game's own
  // first-start runs load it).
  if (loadingConfig && loadingConfig->InitialTutorialLoadingData()) {
    auto tutorial = std::make_shared<Loading::LoadingData>();
    for (const Loading::LoadingParameters& parameters : loadingConfig->InitialTutorialLoadingData()->LoadingParametersList())
      tutorial->MutableLoadingParameters().emplace_back("Sample", parameters.LoadSceneMode(), parameters.IsActive(),
                                                        parameters.IsUnloadable());
    loadingConfig->SetInitialTutorialLoadingData(tutorial);
  }
  in.loading.SetLoadingConfig(loadingConfig);
  in.audio.SetAudioConfig(_world->content.Assets().Load<Audio::AudioConfig>("AudioConfig"));

  auto levelsConfig = std::make_shared<Levels::LevelsConfig>();
  levelsConfig->SetLevelsDatabaseKey("Levels");
  levelsConfig->BasicsLevelsDatas()[1] = std::make_shared<Levels::LevelData>();
  Engine::ContainerBuilder builder;
  in.services->Install(builder);
  in.manager.Install(builder);
  in.data.Install(builder);
  in.ui.Install(builder);
  in.audio.Install(builder);
  // Installed before the levels manager on purpose: the flow starts after every initialise step.
  in.loading.Install(builder);
  builder.RegisterInstance(_storage).As<Engine::IStorage>();
  // The engine's systems, as the engine scope holds them for the game scope.
  builder.RegisterInstance(_world->scenes);
  builder.RegisterInstance(_world->content.Assets());
  builder.RegisterEntryPoint<Database::DatabaseManager>()
      .AsSelf()
      .WithParameter("databaseConfig", std::make_shared<Database::DatabaseConfig>())
      .WithParameter("version", std::string("test"));
  builder.RegisterEntryPoint<Levels::LevelsManager>().AsSelf().As<Rewards::IBasicLevelsCount>().WithParameter(
      "levelsConfig", levelsConfig);
  RegisterStartUpEconomyServices(builder, *_world);
  RegisterStartUpShopServices(builder, *_world);
  Engine::IInjectable* itemDataConvertor = RegisterStartUpMenuServices(builder, *_world);
  _root = builder.Build();
  _root->Inject(*in.services);
  if (itemDataConvertor) _root->Inject(*itemDataConvertor);
  // As the game scope does: new content is injected from the root scope.
  Engine::Resolver* container = _root.get();
  _world->scenes.SetInjector([container](Engine::GameObject& object) {
    for (Engine::Component* component : object.GetComponents<Engine::Component>())
      if (auto* injectable = dynamic_cast<Engine::IInjectable*>(component)) container->Inject(*injectable);
  });
}

StartUpWorld::~StartUpWorld() {
  _world->scenes.SetInjector({});
  // The scenes go before the root's services: their tutorial anchors leave the tutorial and
  // their conditions their sources as they are disabled and destroyed.
  _world.reset();
  _root->Dispose();
}

}  // namespace TestSupport
