/*
 * Follows a customization choice from configuration through storage to the object shown in the
 * scene. RoomWorld wires a fake storage, the database, the customizations manager and an asset
 * world around one place, "Floor". The first test looks at what the manager writes and reads back,
 * the second at how a CustomizationObject follows the manager's choices. Saving and loading take
 * time, so the tests step the world before they check the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Basics/AssetsManager.h"
#include "Customizations/Basics/CustomizationsManager.h"
#include "Customizations/Installers/CustomizationsTypes.h"
#include "Customizations/Specifics/CustomizationObject.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Scene/GameObject.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/ObjectificationAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Support/AssetWorld.h"
#include "Support/FakeStorage.h"

using namespace Implementations;

namespace {

std::shared_ptr<Customizations::CustomizationOptionData> Option(const std::string& id, const std::string& prefabKey) {
  auto option = std::make_shared<Customizations::CustomizationOptionData>();
  option->AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(nullptr,
                                                                            std::make_shared<Fundamentals::IdAttribute>(id));
  // An empty key leaves the attribute out altogether, which yields an option that can be chosen
  // but has no object to show.
  if (!prefabKey.empty())
    option->AddAttribute<Fundamentals::StaticsTag, Fundamentals::ObjectificationAttribute>(
        nullptr, std::make_shared<Fundamentals::ObjectificationAttribute>(
                     std::make_shared<Fundamentals::ObjectificationAttribute::Contract>(prefabKey)));
  return option;
}

/// The place "Floor" with the options "Wood" (new game) and "Stone", and "Bare" without an
/// object; the choices are saved under "Customizations".
struct RoomWorld {
  RoomWorld() {
    auto floor = std::make_shared<Customizations::CustomizationData>();
    floor->AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(
        nullptr, std::make_shared<Fundamentals::IdAttribute>("Floor"));
    floor->SetOptions({Option("Wood", "Floor Wood"), Option("Stone", "Floor Stone"), Option("Bare", "")});
    config->SetCustomizationDatabaseKey("Customizations");
    config->SetCustomizationsInitOptions({{"Floor", "Wood"}});
    config->SetCustomizationsData({floor});
    auto databaseConfig = std::make_shared<Database::DatabaseConfig>();
    // Because of this delay the tests step the world before they look at the storage.
    databaseConfig->SetProvidingDelaySeconds(0.5);
    database.Construct(databaseConfig, storage, "test");
    assetsManager.Construct(assets.service);
  }
  // Construct has to come before Initialize, since it supplies the configuration and the database
  // that the first choices depend on.
  void Start() {
    manager.Construct(config, database);
    manager.Initialize();
  }
  // Reads through the handle and gives "nothing" when there is no object, so the tests can compare
  // plain names.
  std::string Shown(const Customizations::CustomizationObject& object) const {
    Engine::GameObject* shown = object.ShownObject().Get();
    return shown ? shown->Name() : std::string("nothing");
  }

  // The services come first so that they outlive the scene: its objects let go of them as it ends.
  TestSupport::FakeStorage storage;
  Database::DatabaseManager database;
  std::shared_ptr<Customizations::CustomizationsConfig> config = std::make_shared<Customizations::CustomizationsConfig>();
  Customizations::CustomizationsManager manager;
  // The lambda registers the asset and customization types before it builds the file map, so they
  // are known when AssetWorld is constructed. The second map leads from a prefab key to a path in
  // the first; its keys must match those given to Option in the constructor.
  TestSupport::AssetWorld assets{[] {
                                   TestSupport::RegisterAssetTypes();
                                   Customizations::RegisterCustomizationsTypes(Engine::TypeRegistry::Instance());
                                   return std::map<std::string, std::string>{
                                       {"Prefabs/Floor Wood.prefab.json", TestSupport::PrefabJson("Floor Wood", {})},
                                       {"Prefabs/Floor Stone.prefab.json", TestSupport::PrefabJson("Floor Stone", {})}};
                                 }(),
                                 {{"Floor Wood", "Prefabs/Floor Wood.prefab.json"},
                                  {"Floor Stone", "Prefabs/Floor Stone.prefab.json"}}};
  Assets::AssetsManager assetsManager;
};

TEST(Customizations, ANewGameWritesTheFirstChoicesAndALaterStartReadsThemBack) {
  RoomWorld room;
  room.Start();
  room.assets.world.Step(60);
  // The file name is the configured database key with ".database" added.
  ASSERT_TRUE(room.storage.files.contains("Customizations.database"));
  EXPECT_NE(room.storage.files.at("Customizations.database").find("\"Floor\":\"Wood\""), std::string::npos);
  ASSERT_TRUE(room.manager.GetCustomizationOptionData("Floor"));
  EXPECT_EQ(room.manager.GetCustomizationOptionData("Floor")->Id(), "Wood");

  room.manager.SetCustomizationOption("Floor", "Marble");
  EXPECT_EQ(room.manager.GetCustomizationOptionData("Floor"), nullptr) << "an option the place lacks shows nothing";
  room.manager.SetCustomizationOption("Floor", "Stone");
  room.assets.world.Step(60);
  // Counted after stepping, so the write caused by choosing "Stone" is already included and cannot
  // be mistaken for one made by the later manager.
  const std::size_t writes = room.storage.requests.size();

  Customizations::CustomizationsManager later;
  later.Construct(room.config, room.database);
  later.Initialize();
  // The configuration still names "Wood" as the first choice. Getting "Stone" shows that a stored
  // choice takes precedence over the new game options.
  EXPECT_EQ(later.Choices(), (std::vector<std::pair<std::string, std::string>>{{"Floor", "Stone"}}));
  room.assets.world.Step(60);
  EXPECT_EQ(room.storage.requests.size(), writes) << "reading back writes nothing";
  EXPECT_EQ(later.GetCustomizationOptionData("Unknown"), nullptr);
}

TEST(Customizations, TheObjectShowsTheStoredChoiceOnEnableAndSwapsOnlyOnceTheNewObjectIsReady) {
  RoomWorld room;
  room.Start();
  // Created inactive so that the id and the Setup call are in place before SetActive(true) enables
  // the component for the first time.
  Engine::GameObject& place = room.assets.world.Make("Floor Place", nullptr, false);
  auto& object = place.AddComponent<Customizations::CustomizationObject>();
  object.SetCustomizationDataId("Floor");
  object.Setup(room.manager, room.assetsManager);
  auto& other = room.assets.world.Make("Wall Place").AddComponent<Customizations::CustomizationObject>();
  // The configuration has no place called "Wall", so this object must show nothing and ignore
  // changes to "Floor".
  other.SetCustomizationDataId("Wall");
  other.Setup(room.manager, room.assetsManager);

  place.SetActive(true);
  room.assets.world.Step(10);
  EXPECT_EQ(room.Shown(object), "Floor Wood") << "the stored choice shows on enable";
  // A handle instead of a raw pointer, because it can still be asked whether the object exists
  // after the swap has removed it.
  const Engine::ObjectHandle wood = object.ShownObject();

  room.manager.SetCustomizationOption("Floor", "Stone");
  // Checked without a step in between, while the load is still pending. Removing the old object at
  // once would leave the place empty until the new one arrives.
  EXPECT_TRUE(wood.IsValid()) << "the old floor stays while the new one loads";
  room.assets.world.Step(10);
  EXPECT_EQ(room.Shown(object), "Floor Stone");
  // Passes whether the old object was destroyed or merely deactivated.
  EXPECT_FALSE(wood.IsValid() && wood->ActiveInHierarchy()) << "the old floor is gone";
  EXPECT_EQ(room.Shown(other), "nothing") << "a change of another place leaves it alone";

  const Engine::ObjectHandle stone = object.ShownObject();
  room.manager.SetCustomizationOption("Floor", "Bare");
  room.manager.SetCustomizationOption("Floor", "Marble");
  room.assets.world.Step(10);
  // "Bare" exists without a prefab and "Marble" does not exist at all; neither may clear the
  // place, so the same stone object has to remain.
  EXPECT_EQ(object.ShownObject(), stone) << "an option without an object, or an unknown one, keeps what is shown";

  place.SetActive(false);
  // The manager stores this choice while the object is disabled. Enabling it below must read the
  // current choice again, as the change itself was missed.
  room.manager.SetCustomizationOption("Floor", "Wood");
  room.assets.world.Step(10);
  EXPECT_EQ(object.ShownObject(), stone) << "a disabled object does not follow changes";
  place.SetActive(true);
  room.assets.world.Step(10);
  EXPECT_EQ(room.Shown(object), "Floor Wood") << "and shows the stored choice when enabled again";
}

}  // namespace
