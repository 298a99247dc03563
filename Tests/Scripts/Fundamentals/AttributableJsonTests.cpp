/*
 * Checks how attribute containers and single attributes are written to JSON and read back, mainly
 * by comparing exact text. Types are found by the "$type" names held in the shared registry, which
 * the test kit fills on first use. Loading goes from text to a parsed document and then into an
 * existing object, and a document that fails must leave that object as it was. The last test walks
 * the registry itself, so newly registered types are covered without being listed here.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "AttributeTestKit.h"
#include "Engine/Serialization/JsonError.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Specifics/Attributes/BoolAttribute.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/StringAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

using namespace AttributeTestKit;

namespace {

// The expected save, compared character for character, so member order and the absence of spaces
// count. The adjacent literals join into one string. Tags and attributes appear in the order in
// which the test adds them. The level of 15 above its maximum of 10 is deliberate: it reveals any
// clamping on load.
const char* const kSaved =
    R"({"$type":"Implementations.Fundamentals.AttributableContainer, Game","_attributes":{"$type":"System.Collections.Generic.List`1[[System.Collections.Generic.KeyValuePair`2[[Implementations.Fundamentals.ITag, Game],[System.Collections.Generic.List`1[[Implementations.Fundamentals.IAttribute, Game]], System.Private.CoreLib]], System.Private.CoreLib]], System.Private.CoreLib","$values":[)"
    R"({"Key":{"$type":"Implementations.Fundamentals.StaticsTag, Game"},"Value":{"$type":"System.Collections.Generic.List`1[[Implementations.Fundamentals.IAttribute, Game]], System.Private.CoreLib","$values":[)"
    R"({"$type":"Implementations.Fundamentals.IdAttribute, Game","_value":"sword"},{"$type":"Tests.TestMarker, Tests"}]}},)"
    R"({"Key":{"$type":"Implementations.Fundamentals.DynamicsTag, Game"},"Value":{"$type":"System.Collections.Generic.List`1[[Implementations.Fundamentals.IAttribute, Game]], System.Private.CoreLib","$values":[)"
    R"({"$type":"Implementations.Fundamentals.LevelAttribute, Game","_value":15,"_minValue":0,"_maxValue":10},)"
    R"({"$type":"Implementations.Fundamentals.BoolAttribute, Game","_value":true}]}}]}})";

// The path is a label and no file is opened here. It is handed to both the parser and the reader,
// and the rejection test expects to find it in the error.
void Load(const std::string& text, AttributableContainer& into) {
  Engine::FromJson(Engine::ParseJson(text, "Saves/items.database"), into, "Saves/items.database", Registry());
}

}  // namespace

TEST(AttributableJson, SavesTheTagMapAsKeyValuePairsAndLoadsItBackWithoutEventsOrClamping) {
  Registry();
  AttributableContainer record;
  record.AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>("sword"));
  record.AddAttribute<StaticsTag, TestMarker>();
  auto level = std::make_shared<LevelAttribute>(0);
  level->SetMaxValue(10);
  // The second argument lets the value pass the maximum, so 15 is stored although the limit is 10.
  // The saved text depends on this.
  level->SetValue(15, true);
  record.AddAttribute<DynamicsTag, LevelAttribute>(nullptr, level);
  auto flag = std::make_shared<BoolAttribute>();
  flag->SetValue(true);
  record.AddAttribute<DynamicsTag, BoolAttribute>(nullptr, flag);

  EXPECT_EQ(Engine::ToJson(record, Registry()).dump(), kSaved);

  AttributableContainer loaded;
  std::vector<ContainerEvent> events;
  // Subscribed before loading, so an add event raised while the map is being filled would be
  // recorded and fail the next check.
  WatchContainer(loaded, events);
  Load(kSaved, loaded);
  EXPECT_TRUE(events.empty());
  // Saving the loaded container again must reproduce the text, which covers every saved member
  // without naming them one by one.
  EXPECT_EQ(Engine::ToJson(loaded, Registry()).dump(), kSaved);
  auto loadedLevel = loaded.GetAttribute<DynamicsTag, LevelAttribute>();
  ASSERT_TRUE(loadedLevel);
  EXPECT_NE(loadedLevel, level);
  EXPECT_EQ(loadedLevel->Value(), 15) << "a loaded value is not clamped";
  EXPECT_FALSE(loadedLevel->OnChanged.HasSubscribers());
  EXPECT_EQ((loaded.GetAttribute<StaticsTag, IdAttribute>()->Value()), "sword");
  EXPECT_TRUE((loaded.ContainAttribute<StaticsTag, TestMarker>()));

  // The loaded map answers lookups by tag class like one built by adds.
  loaded.AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>("bow"));
  // Still two entries, the id and the marker: adding a class that is already present copies into
  // the stored object. A loaded map that failed to recognise its tag or class would grow instead.
  EXPECT_EQ(loaded.Attributes().FindList<StaticsTag>()->size(), 2u);
  EXPECT_EQ((loaded.GetAttribute<StaticsTag, IdAttribute>()->Value()), "bow");
  EXPECT_EQ(loaded.Attributes().Size(), 2u);
}

// Every case must throw, and the container must come out with the content it had before, so a load
// may not replace the map piece by piece.
TEST(AttributableJson, RejectsRecordsThatWouldBreakTheMapAndKeepsTheOldOne) {
  Registry();
  // Opens the container, its map and the array of pairs. Each case adds its pairs and ends with
  // "]}}", which closes the array, the map and the container in that order.
  const std::string pairs = R"({"$type":"Implementations.Fundamentals.AttributableContainer, Game","_attributes":{"$values":[)";
  const std::string statics = R"({"$type":"Implementations.Fundamentals.StaticsTag, Game"})";
  const std::string list = R"({"$values":[{"$type":"Implementations.Fundamentals.IdAttribute, Game","_value":"a"}]})";
  struct Case {
    const char* name;
    std::string text;
    const char* expectation;
  };
  const Case cases[] = {
      {"duplicate tag", pairs + R"({"Key":)" + statics + R"(,"Value":)" + list + "},{\"Key\":" + statics + R"(,"Value":)" + list + "}]}}",
       "duplicate key"},
      {"null tag", pairs + R"({"Key":null,"Value":)" + list + "}]}}", "found null"},
      {"null attribute", pairs + R"({"Key":)" + statics + R"(,"Value":{"$values":[null]}}]}})", "found null"},
      {"attribute as tag", pairs + R"({"Key":{"$type":"Implementations.Fundamentals.IdAttribute, Game"},"Value":)" + list + "}]}}",
       "expected a type derived from"},
      {"tag as attribute", pairs + R"({"Key":)" + statics + R"(,"Value":{"$values":[)" + statics + "]}}]}}",
       "expected a type derived from"},
      {"abstract attribute", pairs + R"({"Key":)" + statics + R"(,"Value":{"$values":[{"$type":"Implementations.Fundamentals.ItemTypeAttribute, Game"}]}}]}})",
       "abstract"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AttributableContainer record;
    // The entry sits under DynamicsTag, which none of the cases uses. A partly applied load would
    // therefore show as a second tag or as the loss of this one.
    record.AddAttribute<DynamicsTag, IntAttribute>();
    try {
      Load(c.text, record);
      // Reached when Load returns without throwing. The failure is not fatal, so the checks on the
      // record below still run.
      ADD_FAILURE() << "expected a JsonError";
    } catch (const Engine::JsonError& error) {
      EXPECT_EQ(error.File(), "Saves/items.database");
      // A substring is enough, so the rest of the wording may change without breaking the test.
      EXPECT_NE(error.Expectation().find(c.expectation), std::string::npos) << error.what();
    }
    EXPECT_EQ(record.Attributes().Size(), 1u);
    EXPECT_TRUE((record.ContainAttribute<DynamicsTag, IntAttribute>()));
  }
}

// Fixes which members each kind saves: an int attribute writes its value and both limits, while
// the string and the plain float variable write the value alone.
TEST(AttributableJson, SavedMembersPerKind) {
  Registry();
  struct Case {
    std::shared_ptr<IAttribute> attribute;
    const char* json;
  };
  auto integer = std::make_shared<IntAttribute>();
  // Written as a subtraction because 2147483648 does not fit in an int, so the lowest int cannot
  // be spelled as one negated int literal. Both limits are set before the value 5, which then lies
  // inside the range.
  integer->SetMinValue(-2147483647 - 1);
  integer->SetMaxValue(2147483647);
  integer->SetValue(5);
  auto text = std::make_shared<StringAttribute>();
  text->SetValue("x");
  const Case cases[] = {
      {integer, R"({"$type":"Implementations.Fundamentals.IntAttribute, Game","_value":5,"_minValue":-2147483648,"_maxValue":2147483647})"},
      {text, R"({"$type":"Implementations.Fundamentals.StringAttribute, Game","_value":"x"})"},
      {std::make_shared<TestVariable>(), R"({"$type":"Tests.TestVariable, Tests","_value":0.0})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JsonText(c.attribute), c.json);
    // Starts out null: the reader has to create the object itself, choosing the class from
    // "$type".
    std::shared_ptr<IAttribute> back;
    Engine::FromJson(Engine::ParseJson(c.json, "a"), back, "a", Registry());
    EXPECT_EQ(JsonText(back), c.json);
  }
}

TEST(AttributableJson, EveryConcreteAttributeAndTagRoundTripsUnderItsStableName) {
  Engine::TypeRegistry& registry = Registry();
  Implementations::Characteristics::RegisterCharacteristicsTypes(registry);  // again: does nothing
  std::size_t checked = 0;
  for (const Engine::TypeInfo* info : registry.TypesDerivedFrom(typeid(IAttribute))) {
    // An abstract class cannot be created, and the kit's own test classes do not carry the game's
    // name prefix that is checked below. Calling rfind with position 0 matches at the start alone,
    // so it acts as a prefix test.
    if (info->isAbstract || info->name.rfind("Tests.", 0) == 0) continue;
    SCOPED_TRACE(info->name);
    EXPECT_EQ(info->name.rfind("Implementations.", 0), 0u);
    EXPECT_NE(info->name.find(", Game"), std::string::npos);
    const std::shared_ptr<IAttribute> made = registry.Create<IAttribute>(info->name);
    // The class an object reports must be the one it was registered as. A class that merely
    // inherited its parent's Class() would report the parent here and fail.
    EXPECT_EQ(*made->Class().type, info->type) << "declared through Cloneable";
    const std::string text = JsonText(made);
    // "$type" has to be the first member, directly after the opening brace.
    EXPECT_EQ(text.rfind("{\"$type\":\"" + info->name + "\"", 0), 0u) << text;
    std::shared_ptr<IAttribute> back;
    Engine::FromJson(Engine::ParseJson(text, "a"), back, "a", registry);
    EXPECT_EQ(JsonText(back), text);
    ++checked;
  }
  // Guards against an empty or nearly empty registry, with which the loop would pass without
  // having checked anything.
  EXPECT_GE(checked, 30u);
  std::size_t tags = 0;
  for (const Engine::TypeInfo* info : registry.TypesDerivedFrom(typeid(ITag)))
    if (!info->isAbstract) ++tags;
  // An exact count: registering another concrete tag, or dropping one, means changing this number.
  EXPECT_EQ(tags, 9u);
}
