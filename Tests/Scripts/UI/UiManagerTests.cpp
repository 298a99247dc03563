/*
 * Runs the UI manager on three small prefabs and checks where shown elements land, what becomes of
 * hidden ones and how lookups match classes. UiWorld wires the path: the config maps a class to an
 * asset key and a single-instance flag, the manager gets the instance through the assets manager,
 * and a UiContainer for a layer becomes its parent. A scene injector hands the elements the data
 * manager, through which they find the parent for hidden elements. The last test reads the config
 * from JSON instead.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Data/Basics/DataManager.h"
#include "Data/Specifics/TransformProvider.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Services/Assets/Specifics/ReferenceInstantiateProvider.h"
#include "Support/AssetWorld.h"
#include "UI/Basics/UiConfig.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/UiContainer.h"
#include "UI/Specifics/UiElement.h"

using namespace Implementations;
using UI::UiContainer;
using UI::UiElement;
using UI::UiElementParameters;

namespace {

// The three classes differ only in type. SpecialRow derives from Row, which lets the tests tell an
// exact class match from a match through the base.
class Row : public UiElement {};
class SpecialRow : public Row {};
class Screen : public UiElement {};

void RegisterElements() {
  // The registry is shared by the whole process while several tests call this, so a local static
  // runs the registration on the first call only.
  static const bool once = [] {
    TestSupport::RegisterAssetTypes();
    auto& registry = Engine::TypeRegistry::Instance();
    // Row is registered before SpecialRow, which names it as its base. These type names are the
    // ones that the prefabs and the JSON config use.
    Engine::RegisterComponent<Row>(registry, "Tests.Row, Tests", Engine::Bases<UiElement>{});
    Engine::RegisterComponent<SpecialRow>(registry, "Tests.SpecialRow, Tests", Engine::Bases<Row>{});
    Engine::RegisterComponent<Screen>(registry, "Tests.Screen, Tests", Engine::Bases<UiElement>{});
    return true;
  }();
  (void)once;
}

// Asset world, registry, manager and the layer containers wired as the game's scopes do.
struct UiWorld {
  UiWorld() {
    RegisterElements();
    assetsManager->Construct(assets.service);
    // The contract's key is looked up in the asset world's key table, so "Row" leads to row.json.
    // The flag is false for both row classes, which get a new instance per show, and true for
    // Screen, which is reused.
    config->SetUiElementParameters(typeid(Row), {std::make_shared<UiElementParameters::Contract>("Row"), false});
    config->SetUiElementParameters(typeid(SpecialRow),
                                   {std::make_shared<UiElementParameters::Contract>("SpecialRow"), false});
    config->SetUiElementParameters(typeid(Screen), {std::make_shared<UiElementParameters::Contract>("Screen"), true});
    manager->Construct(config, assetsManager);
    // Elements made from prefabs receive the data manager here. The lambda captures this, so it
    // must not outlive the UiWorld.
    assets.world.scenes.SetInjector([this](Engine::GameObject& object) {
      for (UiElement* element : object.GetComponents<UiElement>()) element->Construct(data);
    });
  }
  // The members declared after assets are destroyed before it, data among them. Clearing the
  // injector first keeps the scene from calling into them during teardown.
  ~UiWorld() { assets.world.scenes.SetInjector({}); }

  UiContainer& MakeContainer(int layer) {
    auto& container = assets.world.Make("Layer " + std::to_string(layer)).AddComponent<UiContainer>();
    // The layer is set before the container is given the manager, so its order is already known
    // when the two meet.
    container.SetLayerOrder(layer);
    container.Construct(manager);
    return container;
  }
  Engine::Transform& PublishHideParent() {
    // The object is created inactive, so whatever is parked under it is inactive in the hierarchy
    // too. Elements find its transform through the data manager under this same key.
    Engine::GameObject& hidden = assets.world.Make("UI Hidden", nullptr, false);
    data->SetData<Engine::Transform>("UI Hidden", &hidden.GetTransform());
    return hidden.GetTransform();
  }
  template <class T>
  T* Show(int layer) {
    auto shown = manager->ShowUiElement<T>(layer);
    // Waits for the show to finish and unwraps the handle; the pointer is null when nothing was
    // shown.
    return assets.Await(shown).Get();
  }

  // The first list maps file names to prefab contents, the second maps asset keys to file names.
  // "SpecialRow" leads to special.json, whose prefab carries the Tests.SpecialRow class.
  TestSupport::AssetWorld assets{{{"row.json", TestSupport::PrefabJson("Row", {"Tests.Row, Tests"})},
                                  {"special.json", TestSupport::PrefabJson("Special", {"Tests.SpecialRow, Tests"})},
                                  {"screen.json", TestSupport::PrefabJson("Screen", {"Tests.Screen, Tests"})}},
                                 {{"Row", "row.json"}, {"SpecialRow", "special.json"}, {"Screen", "screen.json"}}};
  std::shared_ptr<Data::DataManager> data = std::make_shared<Data::DataManager>();
  std::shared_ptr<Assets::AssetsManager> assetsManager = std::make_shared<Assets::AssetsManager>();
  std::shared_ptr<UI::UiConfig> config = std::make_shared<UI::UiConfig>();
  std::shared_ptr<UI::UiManager> manager = std::make_shared<UI::UiManager>();
};

std::vector<UiElement*> Held(const UiContainer& container) { return container.Elements(); }

}  // namespace

TEST(UiManager, ASingleInstanceScreenMovesToTheAskedLayer) {
  UiWorld w;
  w.PublishHideParent();
  UiContainer& menus = w.MakeContainer(7);
  UiContainer& popups = w.MakeContainer(10);
  Screen* first = w.Show<Screen>(7);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTransform().Parent(), &menus.GetTransform());
  // Asking for another layer must move the one existing Screen: same pointer, new parent, and gone
  // from the list of layer 7.
  Screen* again = w.Show<Screen>(10);
  EXPECT_EQ(again, first);
  EXPECT_EQ(first->GetTransform().Parent(), &popups.GetTransform());
  EXPECT_TRUE(Held(menus).empty());
  EXPECT_EQ(Held(popups), (std::vector<UiElement*>{first}));
  EXPECT_TRUE(first->GetGameObject().ActiveInHierarchy());
}

TEST(UiManager, RowsAreNewInstancesAndLookupsMatchTheExactClass) {
  UiWorld w;
  w.PublishHideParent();
  UiContainer& rows = w.MakeContainer(5);
  Row* first = w.Show<Row>(5);
  Row* second = w.Show<Row>(5);
  SpecialRow* special = w.Show<SpecialRow>(5);
  ASSERT_TRUE(first && second && special);
  EXPECT_NE(first, second);
  EXPECT_EQ(Held(rows), (std::vector<UiElement*>{first, second, special}));
  // Two Row instances and one SpecialRow are held, and the first Row shown is returned. Asking for
  // UiElement finds nothing, although all three derive from it, because only the exact class
  // counts.
  EXPECT_EQ(w.manager->GetUiElement<Row>(), first);
  EXPECT_EQ(w.manager->GetUiElement(typeid(SpecialRow)), special);  // the subclass, asked by its own class
  EXPECT_FALSE(w.manager->ContainsUiElement(typeid(UiElement)));

  // A SpecialRow is also a Row in C++, but it has to survive this call for the same exact-class
  // reason.
  w.manager->HideAllUiElements<Row>();
  EXPECT_EQ(Held(rows), (std::vector<UiElement*>{special}));
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
}

TEST(UiManager, AHiddenElementIsParkedPooledAndServedAgain) {
  UiWorld w;
  Engine::Transform& hidden = w.PublishHideParent();
  UiContainer& rows = w.MakeContainer(5);
  Row* row = w.Show<Row>(5);
  ASSERT_NE(row, nullptr);
  // Hiding does not destroy the row: it leaves its container, moves under the hidden parent, is
  // switched off and counts as one pooled instance under its asset key.
  w.manager->HideUiElement(Engine::ComponentHandle<Engine::Component>(row));
  EXPECT_EQ(row->Container(), nullptr);
  EXPECT_EQ(row->GetTransform().Parent(), &hidden);
  EXPECT_FALSE(row->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Held(rows).empty());
  EXPECT_EQ(w.assets.instantiateProvider->PooledCount("Row"), 1u);

  // Calls the manager directly instead of using Show, because Show would wait and so could not
  // tell whether the result was there at once.
  auto again = w.manager->ShowUiElement<Row>(5);
  ASSERT_TRUE(again.IsCompleted()) << "a pooled element comes back without waiting";
  EXPECT_EQ(again.Result().Get(), row);
  EXPECT_TRUE(row->GetGameObject().ActiveInHierarchy());
}

TEST(UiManager, ElementsMadeBeforeTheHideParentLearnItLater) {
  UiWorld w;
  w.MakeContainer(5);
  Row* row = w.Show<Row>(5);
  ASSERT_NE(row, nullptr);
  // Published only after the row was made and given the data manager, so the row cannot have
  // picked up the parent at that moment and must still find it when hidden.
  Engine::Transform& hidden = w.PublishHideParent();
  w.manager->HideUiElement(Engine::ComponentHandle<Engine::Component>(row));
  EXPECT_EQ(row->GetTransform().Parent(), &hidden);
}

TEST(UiManager, LayersFallBackAndDisabledContainersAreLeftAlone) {
  UiWorld w;
  w.PublishHideParent();
  UiContainer& first = w.MakeContainer(5);
  UiContainer& other = w.MakeContainer(9);
  Row* row = w.Show<Row>(42);  // no such layer: the first registered container
  EXPECT_EQ(row->Container(), &first);
  Row* kept = w.Show<Row>(9);
  // While disabled, the container keeps its elements even when it is passed to the hide call by
  // name. Once enabled again, it is emptied along with the other one.
  other.SetEnabled(false);
  w.manager->HideAllUiElements(other);
  EXPECT_EQ(kept->Container(), &other);
  EXPECT_EQ(w.manager->GetUiElement<Row>(), row);  // a disabled container is not searched
  other.SetEnabled(true);
  w.manager->HideAllUiElements();
  EXPECT_TRUE(Held(first).empty());
  EXPECT_TRUE(Held(other).empty());
}

TEST(UiManager, AClassWithoutParametersIsNotShown) {
  UiWorld w;
  // Must exist before the show, so that the error logged by it is captured.
  Engine::LogCapture log;
  UiContainer& layer = w.MakeContainer(5);
  // UiElement has no entry in the config. The show still completes, with a null handle, whereas a
  // missing container makes it fault.
  auto shown = w.manager->ShowUiElement(typeid(UiElement), 5);
  EXPECT_EQ(w.assets.Await(shown).Get(), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no asset"));
  EXPECT_TRUE(Held(layer).empty());
}

TEST(UiManager, WithoutAContainerTheShowFails) {
  UiWorld w;
  auto shown = w.manager->ShowUiElement<Row>(5);
  // The wait is capped at ten steps, so a show that never ends fails the check below instead of
  // hanging the test.
  for (int i = 0; i < 10 && !shown.IsCompleted(); ++i) w.assets.world.Step();
  EXPECT_TRUE(shown.IsFaulted());
}

TEST(UiConfig, ReadsClassKeysAndRefusesUnknownOnes) {
  // This test creates no UiWorld, so it has to register the class names that the JSON keys refer
  // to.
  RegisterElements();
  // The key is a registered type name and becomes the class used for lookup; the "$asset" value
  // comes back as the reference's key, "Screen".
  const std::string good = R"({"$type": "Implementations.UI.UiConfig, Game", "_elementsContracts": {"$values": [
    {"Key": "Tests.Screen, Tests", "Value": {"IsSingleton": true,
      "Contract": {"$type": "Services.Assets.ReferenceInstantiateContract`1[[Implementations.UI.UiElement, Game]], Game",
                   "_assetReference": {"$asset": "Screen"}}}}]}})";
  std::shared_ptr<UI::UiConfig> config;
  Engine::FromJson(Engine::ParseJson(good, "ui.json"), config, "ui.json");
  ASSERT_NE(config, nullptr);
  const UiElementParameters screen = config->GetUiElementParameters(typeid(Screen));
  EXPECT_TRUE(screen.IsSingleton());
  ASSERT_NE(screen.GetContract(), nullptr);
  EXPECT_EQ(screen.GetContract()->AssetReference().Key(), "Screen");
  EXPECT_EQ(config->GetUiElementParameters(typeid(Row)).GetContract(), nullptr) << "no entry: the default record";

  // Neither key names one of the element classes registered above, so both must be refused while
  // the config is read, not later when something is shown.
  for (const char* key : {"Tests.Nothing, Tests", "Engine.Image, Engine"}) {
    SCOPED_TRACE(key);
    const std::string bad =
        std::string(R"({"$type": "Implementations.UI.UiConfig, Game", "_elementsContracts": {"$values": [{"Key": ")") +
        key + R"(", "Value": {"IsSingleton": false}}]}})";
    std::shared_ptr<UI::UiConfig> refused;
    try {
      Engine::FromJson(Engine::ParseJson(bad, "ui.json"), refused, "ui.json");
      ADD_FAILURE() << "the key was accepted";
    } catch (const Engine::JsonError& error) {
      // The message must hold both the file name and the offending key, so that a bad entry can be
      // found from the error alone.
      EXPECT_NE(std::string(error.what()).find("ui.json"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(key), std::string::npos) << error.what();
    }
  }
}
