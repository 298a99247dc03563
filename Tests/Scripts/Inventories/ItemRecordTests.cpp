/*
 * Checks how a single item is built and how it is written to and read from JSON. The expected
 * record is spelled out in full, type names and attribute order included, since saved data has to
 * stay readable. Other tests compare unique ids across two runs of one random seed, compare the
 * constructors with each other, and change a type name in the text to see the reader refuse it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "Engine/Core/Random.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"
#include "Items/Basics/Item.h"
#include "Items/Installers/ItemsTypes.h"
#include "Support/EconomyWorld.h"

using namespace Implementations;

namespace {

// None of these tests starts the world; constructing it is enough.
class ItemRecordTest : public testing::Test {
 protected:
  TestSupport::EconomyWorld world;  // registers the types
};

TEST_F(ItemRecordTest, ABucksItemOfFiveWritesThePairListAndReadsBackWithItsUniqueId) {
  auto item = std::make_shared<Items::Item>("Bucks", 5);
  const std::string uid = item->UniqueId();
  // The id has the usual GUID shape in lower-case hex, grouped 8-4-4-4-12.
  EXPECT_TRUE(std::regex_match(uid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));

  const Engine::Json json = Engine::ToJson(item, Items::ItemRecordTypes());
  // The type names nest: this inner list name is placed inside the pair list name below, and is
  // used again for the value of each pair.
  const std::string list = "System.Collections.Generic.List`1[[Implementations.Fundamentals.IAttribute, Game]], "
                           "System.Private.CoreLib";
  const std::string pairs =
      "System.Collections.Generic.List`1[[System.Collections.Generic.KeyValuePair`2[[Implementations.Fundamentals.ITag, "
      "Game],[" + list + "]], System.Private.CoreLib]], System.Private.CoreLib";
  // The data id stands alone under the statics tag, while unique id, amount and level stand under
  // the dynamics tag. These are JSON arrays, so their order is part of the comparison. A new item
  // starts at level 1, and its amount may use the full 32-bit range.
  const Engine::Json expected = Engine::Json::parse(R"({"$type":"Implementations.Items.Item, Game","_attributes":{"$type":")" + pairs + R"(","$values":[)"
      R"({"Key":{"$type":"Implementations.Fundamentals.StaticsTag, Game"},"Value":{"$type":")" + list + R"(","$values":[)"
      R"({"$type":"Implementations.Fundamentals.IdAttribute, Game","_value":"Bucks"}]}},)"
      R"({"Key":{"$type":"Implementations.Fundamentals.DynamicsTag, Game"},"Value":{"$type":")" + list + R"(","$values":[)"
      R"({"$type":"Implementations.Items.UniqueIdAttribute, Game","_value":")" + uid + R"("},)"
      R"({"$type":"Implementations.Items.AmountAttribute, Game","_value":5,"_minValue":-2147483648,"_maxValue":2147483647},)"
      R"({"$type":"Implementations.Fundamentals.LevelAttribute, Game","_value":1,"_minValue":0,"_maxValue":2147483647}]}}]}})");
  EXPECT_EQ(json, expected) << json.dump();

  std::shared_ptr<Items::Item> back;
  Engine::FromJson(json, back, "record", Items::ItemRecordTypes());
  ASSERT_TRUE(back);
  // The text form joins data id, unique id and amount, so one comparison covers the three values
  // after reading.
  EXPECT_EQ(back->ToString(), "Item: Bucks " + uid + " 5");
}

TEST_F(ItemRecordTest, AnOwnedItemsIdIsNewInEveryRunOfASeedAndLeavesPlayAsItWas) {
  Engine::Random::InitState(7);
  const std::string first = Items::Item("Bucks", 1).UniqueId();
  // The second constructor, which makes a piece from another item and an amount, is checked as
  // well because it also has to give out a new id.
  const Items::Item firstPiece(Items::Item("Pistol", 1), 1);
  const float expected = Engine::Random::Value();
  // Going back to the same seed would repeat any id drawn from the seeded generator, so ids that
  // differ between the two halves must come from elsewhere.
  Engine::Random::InitState(7);
  const std::string second = Items::Item("Bucks", 1).UniqueId();
  const Items::Item secondPiece(Items::Item("Pistol", 1), 1);
  EXPECT_EQ(Engine::Random::Value(), expected) << "making items drew nothing from the seeded stream";
  EXPECT_NE(first, second) << "a later run of the seed would overwrite saved items of the same id";
  EXPECT_NE(firstPiece.UniqueId(), secondPiece.UniqueId());
}

TEST_F(ItemRecordTest, ConstructorsFollowTheirOwnAttributeOrder) {
  // This data carries no id attribute. The item is still built with its amount, but gets nothing
  // under the statics tag.
  auto noId = std::make_shared<Items::ItemData>();
  const Items::Item fromData(noId.get(), 3);
  EXPECT_FALSE((fromData.ContainAttribute<Fundamentals::StaticsTag, Fundamentals::IAttribute>()));
  EXPECT_EQ(fromData.Amount(), 3);

  const Items::Item original("Pistol", 1);
  // A piece takes its data id from the original, its amount from the argument, and a unique id of
  // its own.
  const Items::Item piece(original, 2);
  EXPECT_EQ(piece.DataId(), "Pistol");
  EXPECT_NE(piece.UniqueId(), original.UniqueId());
  // An item built from an id and an amount writes the unique id before the amount. A piece writes
  // them the other way round, so the two forms give different records.
  const std::string dump = Engine::ToJson(std::make_shared<Items::Item>(original, 2), Items::ItemRecordTypes()).dump();
  EXPECT_LT(dump.find("AmountAttribute"), dump.find("UniqueIdAttribute")) << "the amount stands first in this form";
}

TEST_F(ItemRecordTest, ASavedItemNamingAClassNoItemHoldsIsRefusedWithThePath) {
  const Engine::Json json = Engine::ToJson(std::make_shared<Items::Item>("Bucks", 5), Items::ItemRecordTypes());
  // A registered game class that is an attribute, but not one a saved item may hold.
  std::string text = json.dump();
  // Only the class name in the text is swapped, so the JSON stays well formed and the refusal can
  // come only from the type. If the name were not found, replace would throw and the test would
  // fail here.
  text.replace(text.find("Implementations.Items.AmountAttribute"), std::string("Implementations.Items.AmountAttribute").size(),
               "Implementations.Items.ItemAttribute");
  std::shared_ptr<Items::Item> back;
  // Caught by hand because the error's contents matter: File must return the record name given to
  // FromJson, and Path must lead to the attributes.
  try {
    Engine::FromJson(Engine::Json::parse(text), back, "Inventories", Items::ItemRecordTypes());
    FAIL() << "read";
  } catch (const Engine::JsonError& error) {
    EXPECT_EQ(error.File(), "Inventories");
    EXPECT_NE(error.Path().find("_attributes"), std::string::npos) << error.what();
  }
}

}  // namespace
