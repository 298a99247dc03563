/*
 * Builds the content and the services that the asset tests run on. Two small writers turn names
 * into prefab and scene JSON. The world's constructor registers the types, writes the files and
 * their catalogue to disk, loads that catalogue into the scene world's content and puts the asset
 * service over three providers. Type registration is shared by the whole process and happens once,
 * however many worlds are made.
 */
#include "Support/AssetWorld.h"

#include <algorithm>

#include "Audio/Installers/AudioTypes.h"
#include "Customizations/Installers/CustomizationsTypes.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/TypeRegistry.h"
#include "GameplayUI/Installers/GameplayUITypes.h"
#include "Gear/Installers/GearTypes.h"
#include "InventoryUI/Installers/InventoryUITypes.h"
#include "Loading/Installers/LoadingTypes.h"
#include "MenuTutorial/Installers/MenuTutorialTypes.h"
#include "Menus/Installers/MenusTypes.h"
#include "Services/Assets/Specifics/ObjectInstantiateProvider.h"
#include "Services/Assets/Specifics/ReferenceInstantiateProvider.h"
#include "Services/Assets/Specifics/ReferenceLoadProvider.h"
#include "SupportsUI/Installers/SupportsUITypes.h"
#include "Units/Installers/UnitsTypes.h"

namespace TestSupport {

void RegisterAssetTypes() {
  // The lambda runs when the static is first initialised, so later calls, one from each new world,
  // register nothing again.
  static const bool once = [] {
    RegisterEngineTypes();
    Implementations::Loading::RegisterLoadingTypes(Engine::TypeRegistry::Instance());
    Implementations::Audio::RegisterAudioTypes(Engine::TypeRegistry::Instance());  // scenes carry music players
    // The menu room carries a customisation object.
    Implementations::Customizations::RegisterCustomizationsTypes(Engine::TypeRegistry::Instance());
    // The UI configuration names the in-run screens.
    Implementations::GameplayUI::RegisterGameplayUITypes(Engine::TypeRegistry::Instance());
    // ... and the menu screens; the menu scene carries their starter and the case model.
    Implementations::Menus::RegisterMenusTypes(Engine::TypeRegistry::Instance());
    // ... and the inventory and supports screens and popups.
    Implementations::InventoryUI::RegisterInventoryUITypes(Engine::TypeRegistry::Instance());
    Implementations::SupportsUI::RegisterSupportsUITypes(Engine::TypeRegistry::Instance());
    Implementations::MenuTutorial::RegisterMenuTutorialTypes(Engine::TypeRegistry::Instance());  // the menu scene's lessons
    // The supports panel reads the units and the support upgrades configurations.
    Implementations::Units::RegisterUnitsTypes(Engine::TypeRegistry::Instance());
    Implementations::Gear::RegisterGearTypes(Engine::TypeRegistry::Instance());
    return true;
  }();
  (void)once;
}

// Joins the parts as plain text, so names and types must need no JSON escaping. With types "A" and
// "B" the components become {"$type": "A"}, {"$type": "B"}; with none the array is empty.
std::string PrefabJson(const std::string& name, const std::vector<std::string>& componentTypes, bool active) {
  std::string components;
  for (const std::string& type : componentTypes)
    components += (components.empty() ? "" : ", ") + std::string(R"({"$type": ")") + type + "\"}";
  return R"({"$type": "Engine.Prefab, Engine", "root": {"$type": "Engine.GameObject, Engine", "name": ")" + name +
         R"(", "active": )" + (active ? "true" : "false") + R"(, "components": [)" + components + "]}}";
}

// Groups the paths by root first, then writes the text. "A/B", "D", "A/C" gives root A with
// children B and C, then root D with none.
std::string SceneJson(const std::vector<std::string>& objectPaths) {
  // Roots with their children, in the order first named.
  std::vector<std::pair<std::string, std::vector<std::string>>> roots;
  for (const std::string& path : objectPaths) {
    // Only the first slash splits a path, so "A/B/C" makes a child of A named "B/C". Without a
    // slash, find gives npos and substr keeps the whole path as the root.
    const std::size_t slash = path.find('/');
    const std::string root = path.substr(0, slash);
    auto found = std::find_if(roots.begin(), roots.end(), [&](const auto& entry) { return entry.first == root; });
    // A root is added when first met, even through a child's path, so a parent needs no entry of
    // its own. Naming it again adds no second root, but a repeated child is listed twice.
    if (found == roots.end()) {
      roots.push_back({root, {}});
      // Taken afresh, because push_back may reallocate the vector and leave the old iterator
      // invalid.
      found = roots.end() - 1;
    }
    if (slash != std::string::npos) found->second.push_back(path.substr(slash + 1));
  }
  std::string objects;
  for (const auto& [root, children] : roots) {
    std::string childText;
    for (const std::string& child : children)
      childText += (childText.empty() ? "" : ", ") + std::string(R"({"name": ")") + child + "\"}";
    // The comma goes before each entry but the first, so no trailing comma is left to break the
    // JSON.
    objects += (objects.empty() ? "" : ", ") + std::string(R"({"name": ")") + root + R"(", "children": [)" + childText + "]}";
  }
  return R"({"$type": "Engine.SceneAsset, Engine", "objects": [)" + objects + "]}";
}

int AssetWorld::HeldReferences(const std::string& key) const { return world.content.Assets().ReferenceCount(key); }

// The order matters: the catalogue must be on disk before LoadIndex reads it. An entry may name a
// file that is not in the map, which lets a test provoke a failed load.
AssetWorld::AssetWorld(const std::map<std::string, std::string>& files, const std::map<std::string, std::string>& entries) {
  RegisterAssetTypes();
  instantiateProvider = std::make_shared<Services::Assets::ReferenceInstantiateProvider>();
  loadProvider = std::make_shared<Services::Assets::ReferenceLoadProvider>();
  objectProvider = std::make_shared<Services::Assets::ObjectInstantiateProvider>();
  for (const auto& [path, text] : files) folder.Write(path, text);
  folder.WriteCatalogue(entries);
  world.content.Assets().LoadIndex(folder.CatalogueFile());
  // The service gets the same provider objects that the members hold, so a test can look into a
  // provider after acting through the service.
  service = std::make_shared<Services::Assets::AssetsService>(
      std::vector<std::shared_ptr<Services::Assets::IAssetsProvider>>{instantiateProvider, loadProvider, objectProvider});
}

}  // namespace TestSupport
