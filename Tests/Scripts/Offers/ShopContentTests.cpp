/*
 * Checks that the game's content files agree with each other, so that a misspelt id fails here and
 * not in play. SetUp loads the item and case configs and the asset catalogue into three sets of
 * known ids. The tests then walk offers, merges, customisations and the main menu scene and look
 * up the names they find in those sets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Bootstrap/Installers/GameTypes.h"
#include "Cases/Basics/CasesConfig.h"
#include "Customizations/Basics/CustomizationsConfig.h"
#include "Engine/Core/TypeRegistry.h"
#include "Fundamentals/Specifics/Attributes/ObjectificationAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Basics/ItemsConfig.h"
#include "Merge/Basics/MergeConfig.h"
#include "Offers/Basics/OffersConfig.h"
#include "Purchases/Basics/ItemPrice.h"
#include "Rewards/Basics/RewardRecords.h"
#include "Rewards/Specifics/ItemReward.h"
#include "Support/ContentFolder.h"
#include "Support/TestContent.h"

using namespace Implementations;

namespace {

class ShopContent : public testing::Test {
 protected:
  // Runs before each test of the fixture. The types are registered first because the loads that
  // follow read through the same registry.
  void SetUp() override {
    TestSupport::RegisterEngineTypes();
    Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
    auto items = Load<Items::ItemsConfig>("Configs/ItemsConfig.json");
    // A failed assertion in SetUp makes GoogleTest skip the test body, so no test runs against
    // half-filled sets.
    ASSERT_TRUE(items);
    for (const auto& data : items->ItemsDatas()) itemIds.insert(data->Id());
    auto cases = Load<Cases::CasesConfig>("Configs/CasesConfig.json");
    ASSERT_TRUE(cases);
    for (const auto& data : cases->CaseDatas()) caseIds.insert(data->Id());
    const Engine::Json catalogue = TestSupport::ReadContentJson("catalogue.json");
    for (const auto& [key, path] : catalogue.at("entries").items())
      if (key != "$type") assetKeys.insert(key);
  }
  // The result may be tested like a pointer, and callers assert on it before they use it.
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    return TestSupport::LoadContent<T>(path, Engine::TypeRegistry::Instance());
  }
  // An expectation and not an assertion, so one run reports every unknown item it meets. The text
  // in where is what leads to the faulty entry.
  void ExpectKind(const std::string& id, const std::string& where) const {
    EXPECT_TRUE(itemIds.contains(id)) << where << " names the item \"" << id << "\", which ItemsConfig does not hold";
  }

  std::set<std::string> itemIds;
  std::set<std::string> caseIds;
  std::set<std::string> assetKeys;
};

TEST_F(ShopContent, TheOffersSellACaseForBucksAndAOneTimePackOfRealItems) {
  const auto offers = Load<Offers::OffersConfig>("Configs/OffersConfig.json");
  ASSERT_TRUE(offers);
  bool caseForBucks = false;
  bool oneTimePack = false;
  // The lambda calls itself for bundles, which needs a named std::function that it can capture by
  // reference.
  std::function<void(const std::shared_ptr<Services::Rewards::IReward>&, const std::string&)> follow =
      [&](const std::shared_ptr<Services::Rewards::IReward>& reward, const std::string& where) {
        // A failed assertion returns from this call of the lambda and not from the test, so the
        // remaining offers are still checked.
        ASSERT_TRUE(reward) << where;
        // Each cast picks out one kind of reward. A reward of another kind passes through without
        // a check.
        if (const auto* item = dynamic_cast<const Rewards::ItemReward*>(reward.get())) ExpectKind(item->ItemId(), where);
        if (const auto* opening = dynamic_cast<const Rewards::CaseReward*>(reward.get()))
          EXPECT_TRUE(caseIds.contains(opening->CaseId())) << where << " opens the unknown case " << opening->CaseId();
        // Bundles may hold bundles. Every level adds " bundle" to the text, so a message shows how
        // deep the faulty entry lies.
        if (const auto* bundle = dynamic_cast<const Rewards::ComplexReward*>(reward.get()))
          for (const auto& entry : bundle->Rewards()) follow(entry, where + " bundle");
      };
  for (const auto& offer : offers->Offers()) {
    const std::string where = "offer " + offer->Id();
    follow(offer->Reward(), where);
    // Casting a null pointer gives null, so an offer without a price, or with another kind of
    // price, skips the item check.
    const auto* price = dynamic_cast<const Purchases::ItemPrice*>(offer->Price().get());
    if (price) ExpectKind(price->ItemId(), where + " price");
    // One matching offer is enough, so the flag is carried over the loop. The case must be the
    // offer's direct reward; a case inside a bundle does not count here.
    caseForBucks = caseForBucks || (price && price->ItemId() == "Bucks" &&
                                    dynamic_cast<const Rewards::CaseReward*>(offer->Reward().get()) != nullptr);
    oneTimePack = oneTimePack || offer->Type() == Offers::OfferType::NonConsumable;
  }
  EXPECT_TRUE(caseForBucks) << "the case shop sells a case for Bucks";
  EXPECT_TRUE(oneTimePack) << "the shop holds a one-time pack";
}

TEST_F(ShopContent, TheMergesAndCustomisationsNameWhatExists) {
  const auto merge = Load<Merge::MergeConfig>("Configs/MergeConfig.json");
  ASSERT_TRUE(merge);
  // Without this check an empty config would pass, since the loop below would have nothing to
  // test.
  ASSERT_FALSE(merge->Datas().empty());
  for (const auto& [key, datas] : merge->Datas()) {
    ExpectKind(key.Value, "MergeConfig");
    for (const auto& data : datas) EXPECT_FALSE(data->MergeSlots().empty()) << key.Value << " has a merge without slots";
  }

  const auto customizations = Load<Customizations::CustomizationsConfig>("Configs/CustomizationsConfig.json");
  ASSERT_TRUE(customizations);
  ASSERT_FALSE(customizations->CustomizationsData().empty());
  // Filled while the options are checked, then used for both the initial choices and the scene
  // objects, so this loop has to come first.
  std::set<std::string> places;
  for (const auto& place : customizations->CustomizationsData()) {
    places.insert(place->Id());
    for (const auto& option : place->Options()) {
      auto object = option->GetAttribute<Fundamentals::StaticsTag, Fundamentals::ObjectificationAttribute>();
      // An option need not show an object. Those without the attribute, or with no value in it,
      // have no asset to look up.
      if (!object || !object->Value()) continue;
      const std::string key = object->Value()->AssetReference().Key();
      EXPECT_TRUE(assetKeys.contains(key)) << place->Id() << " option " << option->Id() << " shows the unknown asset " << key;
    }
  }
  for (const auto& [place, option] : customizations->CustomizationsInitOptions()) {
    ASSERT_TRUE(places.contains(place)) << "a new game chooses for the unknown place " << place;
  }

  // Every customisation object of the menu room stands for a configured place.
  int objects = 0;
  // Visits every object and array of the scene, however deeply nested, because a customisation
  // object may sit at any level.
  std::function<void(const Engine::Json&)> walk = [&](const Engine::Json& node) {
    if (node.is_object()) {
      // value() throws on a node that is not an object, which is why the kind of node is tested
      // first. A node without "$type" yields the default and does not match.
      if (node.value("$type", "") == "Implementations.Customizations.CustomizationObject, Game") {
        ++objects;
        EXPECT_TRUE(places.contains(node.value("_customizationDataId", "")))
            << "MainMenu names the unknown customisation " << node.value("_customizationDataId", "");
      }
      // The children of a matching object are visited as well, so nested customisation objects are
      // found too.
      for (const auto& [name, child] : node.items()) walk(child);
    } else if (node.is_array()) {
      for (const auto& child : node) walk(child);
    }
  };
  walk(TestSupport::ReadContentJson("Scenes/MainMenu.scene.json"));
  // Guards the walk itself: if the type name in the scene changed, nothing would match and the
  // checks above would pass unseen.
  EXPECT_GE(objects, 1) << "the menu room shows a customisation";
}

}  // namespace
