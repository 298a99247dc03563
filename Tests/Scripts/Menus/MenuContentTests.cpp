/*
 * Checks that the authored JSON content agrees with the registered classes and the configs that
 * refer to each other by name. The type registry is filled first, because loading the offers and
 * UI configs takes it as an argument. Scenes and prefabs are then read as plain JSON and searched
 * by "$type", so no scene has to be instantiated. The names found there are looked up in the
 * offers config, the registry, the UI config and the catalogue, and failure messages carry the
 * name at fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Bootstrap/Installers/GameTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Offers/Basics/OfferData.h"
#include "Offers/Basics/OffersConfig.h"
#include "Support/ContentFolder.h"
#include "Support/TestContent.h"
#include "UI/Basics/UiConfig.h"
#include "UI/Specifics/UiElement.h"

using namespace Implementations;

namespace {

// The stream is not checked: a file that cannot be opened gives the parser empty input, and the
// parser throws on that as it does on malformed JSON, so the test fails with an exception.
nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

// Calls `found` with every object of the scenes and templates whose "$type" is `type`.
void ForEachOfType(const std::string& type, const std::function<void(const nlohmann::json&, const std::string&)>& found) {
  // Held in a std::function because the lambda calls itself, which needs a name with a declared
  // type. It is captured by reference and must not outlive this call.
  const std::function<void(const nlohmann::json&, const std::string&)> visit = [&](const nlohmann::json& value,
                                                                                  const std::string& file) {
    if (value.is_object()) {
      // The walk goes on into the members of a matching object, so matches nested inside other
      // matches are found too. Objects without a "$type" read as the empty default.
      if (value.value("$type", "") == type) found(value, file);
      for (const auto& [key, member] : value.items()) visit(member, file);
    } else if (value.is_array()) {
      for (const auto& element : value) visit(element, file);
    }
  };
  const std::filesystem::path root = TestSupport::SampleContentDir();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".scene.json") && !name.ends_with(".prefab.json")) continue;
    // The path relative to the content root serves the messages, and the case preview check below
    // also searches it for "MainMenu".
    visit(ReadJson(entry.path()), std::filesystem::relative(entry.path(), root).string());
  }
}

}  // namespace

// The menu's links in content: each case-shop button sells a configured offer, each tab of the
// navigation bar shows a UI element class the UI config can show, each menu screen the UI config
// shows has its template in the catalogue, the level reward boxes are one per saved box state,
// and the menu scene publishes the case model the case-opening step opens.
TEST(MenuContent, EveryMenuLinkNamesWhatTheGameHas) {
  // Registration comes before the two loads, which resolve their content with this registry.
  TestSupport::RegisterEngineTypes();
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  Bootstrap::RegisterGameTypes(registry);
  const auto offers = TestSupport::LoadContent<Offers::OffersConfig>("Configs/OffersConfig.json", registry);
  const auto uiConfig = TestSupport::LoadContent<UI::UiConfig>("UI/UiConfig.json", registry);
  ASSERT_TRUE(offers && uiConfig);
  const nlohmann::json catalogue = ReadJson(std::filesystem::path(TestSupport::SampleContentDir()) / "catalogue.json");

  // Counted because the callback never runs when nothing matches; without the check on the count,
  // a misspelt or renamed type would let the test pass without comparing a single offer.
  int caseButtons = 0;
  ForEachOfType("Implementations.Menus.CaseShopButtonContainer, Game", [&](const nlohmann::json& button,
                                                                           const std::string& file) {
    ++caseButtons;
    const std::string id = button.value("_offerId", "");
    EXPECT_NE(offers->GetOfferByID(id), nullptr) << file << ": a case-shop button sells the unknown offer '" << id << "'";
  });
  EXPECT_GE(caseButtons, 1) << "the main menu sells a case";

  int tabs = 0;
  ForEachOfType("Implementations.Menus.NavigationScreen, Game", [&](const nlohmann::json& bar, const std::string& file) {
    // Lists are stored as an object with the elements under "$values". Using at() makes a bar
    // without either key throw instead of passing as a bar with no tabs.
    for (const auto& tab : bar.at("_tabs").at("$values")) {
      ++tabs;
      const std::string screen = tab.value("_screen", "");
      const Engine::TypeInfo* info = registry.Find(std::string_view(screen));
      // Inside a lambda this assertion only leaves the lambda: the remaining tabs of this bar are
      // skipped, but the test goes on. It has to stop here because info is dereferenced next.
      ASSERT_NE(info, nullptr) << file << ": a tab shows the unregistered class '" << screen << "'";
      EXPECT_NE(uiConfig->GetUiElementParameters(info->type).GetContract(), nullptr)
          << file << ": a tab shows '" << screen << "', which the UI config cannot show";
    }
  });
  EXPECT_GE(tabs, 1) << "the navigation bar has the main menu's tab";

  for (const char* screen : {"Implementations.Menus.MainMenuScreen, Game", "Implementations.Menus.NavigationScreen, Game",
                             "Implementations.Menus.OpenRewardScreen, Game", "Implementations.Menus.OpenCaseScreen, Game"}) {
    const Engine::TypeInfo* info = registry.Find(std::string_view(screen));
    ASSERT_NE(info, nullptr) << screen;
    // Two steps link a class to its template: the UI config gives a contract for the class, and
    // the contract's asset key must then be an entry of the catalogue.
    const auto contract = uiConfig->GetUiElementParameters(info->type).GetContract();
    ASSERT_NE(contract, nullptr) << "the UI config cannot show " << screen;
    EXPECT_TRUE(catalogue.at("entries").contains(contract->AssetReference().Key()))
        << screen << " is shown from '" << contract->AssetReference().Key() << "', which the catalogue lacks";
  }

  ForEachOfType("Implementations.Menus.MainMenuRewardPanel, Game", [&](const nlohmann::json& panel,
                                                                       const std::string& file) {
    const auto& boxes = panel.at("_rewardBoxes").at("$values");
    EXPECT_EQ(boxes.size(), 2u) << file << ": the reward panel needs one box per saved box state (two)";
  });
  std::set<int> indices;
  ForEachOfType("Implementations.Menus.RewardBox, Game", [&](const nlohmann::json& box, const std::string& file) {
    const float threshold = box.value("_amountToOpen", 0.0f);
    // A box gets ready only when progress is strictly above its threshold, and progress is capped
    // at 1, so a threshold of 1 could never be passed while 0.95 can.
    EXPECT_TRUE(threshold >= 0.0f && threshold < 1.0f)
        << file << ": a reward box opens past " << threshold << ", which no progress reaches";
    // A missing index becomes -1, which spoils the comparison below. The set also exposes
    // duplicates: two boxes that both say 0 leave {0}, not {0, 1}.
    indices.insert(box.value("_index", -1));
  });
  EXPECT_EQ(indices, (std::set<int>{0, 1}));

  int previews = 0;
  ForEachOfType("Implementations.Cases.CaseInstanceProvider, Game", [&](const nlohmann::json& provider,
                                                                        const std::string& file) {
    // Other scenes may publish the same id; only files with "MainMenu" in their path count, and a
    // second provider there fails the test just as a missing one does.
    if (provider.value("_id", "") == "Case Preview" && file.find("MainMenu") != std::string::npos) ++previews;
  });
  EXPECT_EQ(previews, 1) << "the menu scene publishes one case model as \"Case Preview\"";
}
