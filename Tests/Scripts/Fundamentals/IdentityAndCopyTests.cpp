/*
 * Pins down what makes tags and attributes equal and what a copy carries over. Equality and
 * hashing go by an equality class, which a derived attribute may share with its base, and ignore
 * the values held. CopyInstance must keep the exact class and the serialized values while leaving
 * subscribers behind. Tables of cases feed one loop each, so a new attribute kind is covered by
 * adding a row.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "AttributeTestKit.h"
#include "Characteristics/Specifics/FloatCharacteristicAttribute.h"
#include "Characteristics/Specifics/PercentCharacteristicAttribute.h"
#include "Fundamentals/Specifics/Attributes/BoolAttribute.h"
#include "Fundamentals/Specifics/Attributes/ClassUnitAttribute.h"
#include "Fundamentals/Specifics/Attributes/ColorAttribute.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/ItemTypeAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/MaxLevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/NameAttribute.h"
#include "Fundamentals/Specifics/Attributes/SkillScaleStatusIdAttribute.h"
#include "Fundamentals/Specifics/Attributes/StringAttribute.h"
#include "Fundamentals/Specifics/Attributes/SupportUpgradeStatusIdAttribute.h"
#include "Fundamentals/Specifics/Attributes/Vector3Attribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace AttributeTestKit;
using namespace Implementations::Characteristics;
using Implementations::Gameplay::EffectsTag;

namespace {

// Two empty classes over one base, so the class is the sole difference between a coin and a gem.
class CoinKind : public Cloneable<CoinKind, ItemTypeAttribute> {};
class GemKind : public Cloneable<GemKind, ItemTypeAttribute> {};

}  // namespace

TEST(Identity, TagsAreEqualByClassOnly) {
  StaticsTag a;
  StaticsTag b;
  DynamicsTag c;
  EXPECT_TRUE(a.Equals(b));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_FALSE(a.Equals(c));
  EXPECT_FALSE(c.Equals(a));
  // EffectsTag comes from another namespace than StaticsTag and goes through the same comparison.
  EXPECT_FALSE(a.Equals(EffectsTag{}));
}

TEST(Identity, AttributesCompareByTheirEqualityClassInBothDirections) {
  struct Case {
    const char* name;
    std::shared_ptr<IAttribute> a;
    std::shared_ptr<IAttribute> b;
    // Expected in both directions; an override that recognised just its own side would fail one of
    // the two checks below.
    bool equal;
  };
  auto coin = std::make_shared<CoinKind>();
  // Deriving from a kind does not settle equality. MaxLevelAttribute equals LevelAttribute and the
  // float characteristic equals the float, but an int differs from a level and an id from a
  // string. Values do not count: the ids "a" and "b" are equal.
  const std::vector<Case> cases = {
      {"two markers of one class", std::make_shared<TestMarker>(), std::make_shared<TestMarker>(), true},
      {"markers of two classes", std::make_shared<TestMarker>(), std::make_shared<OtherMarker>(), false},
      {"a kind and its named attribute", std::make_shared<IntAttribute>(), std::make_shared<LevelAttribute>(4), false},
      {"two values of one kind", std::make_shared<IntAttribute>(), std::make_shared<IntAttribute>(), true},
      {"two ids with different texts", std::make_shared<IdAttribute>("a"), std::make_shared<IdAttribute>("b"), true},
      {"a named attribute and its kind", std::make_shared<IdAttribute>(), std::make_shared<StringAttribute>(), false},
      {"two named attributes of one kind", std::make_shared<IdAttribute>(), std::make_shared<NameAttribute>(), false},
      {"maximum level and level", std::make_shared<MaxLevelAttribute>(), std::make_shared<LevelAttribute>(), true},
      {"float characteristic and float", std::make_shared<FloatCharacteristicAttribute>(), std::make_shared<FloatAttribute>(), true},
      {"percent characteristic and int", std::make_shared<PercentCharacteristicAttribute>(), std::make_shared<IntAttribute>(), false},
      {"a string kind not derived from the string attribute", std::make_shared<SkillScaleStatusIdAttribute>(), std::make_shared<StringAttribute>(), false},
      {"two item kinds", coin, std::make_shared<GemKind>(), false},
      {"two objects of one item kind", coin, std::make_shared<CoinKind>(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a->Equals(*c.b), c.equal);
    EXPECT_EQ(c.b->Equals(*c.a), c.equal);
    // Hashes are compared for equal pairs alone, since unequal objects may share a hash by chance.
    if (c.equal) {
      EXPECT_EQ(c.a->GetHashCode(), c.b->GetHashCode());
    }
  }
}

TEST(Copy, CopiesKeepTheClassAndValuesAndShareNothing) {
  struct Case {
    const char* name;
    // A factory and not a finished object, so the attribute is built inside the loop and the
    // different concrete pointers convert to one base type.
    std::function<std::shared_ptr<IAttribute>()> make;
  };
  // Some rows ask for values outside their limits, such as 12 with a maximum of 9 or 0.25 with a
  // minimum of 1.5. Whatever the setter stores, the copy has to serialize to the same text as the
  // original.
  const std::vector<Case> cases = {
      {"IntAttribute", [] { auto a = std::make_shared<IntAttribute>(); a->SetMinValue(-3); a->SetMaxValue(9); a->SetValue(12, true); return a; }},
      {"FloatAttribute", [] { auto a = std::make_shared<FloatAttribute>(); a->SetMinValue(1.5f); a->SetMaxValue(2.5f); a->SetValue(0.25f); return a; }},
      {"BoolAttribute", [] { auto a = std::make_shared<BoolAttribute>(); a->SetValue(true); return a; }},
      {"StringAttribute", [] { auto a = std::make_shared<StringAttribute>(); a->SetValue("text"); return a; }},
      {"ColorAttribute", [] {
         auto a = std::make_shared<ColorAttribute>();
         Engine::Json json = {{"_value", {0.1, 0.2, 0.3, 1.0}}};
         // The colour is filled through the archive, and `json` stays in scope until Serialize has
         // read it.
         Engine::JsonArchive reader = Engine::JsonArchive::Reader(json, "color");
         a->Serialize(reader);
         return a; }},
      {"IdAttribute", [] { return std::make_shared<IdAttribute>("sword"); }},
      {"IdAttribute()", [] { return std::make_shared<IdAttribute>(); }},
      {"NameAttribute", [] { return std::make_shared<NameAttribute>("Sword"); }},
      {"ClassUnitAttribute", [] { return std::make_shared<ClassUnitAttribute>("Tank"); }},
      {"LevelAttribute", [] { return std::make_shared<LevelAttribute>(5); }},
      {"MaxLevelAttribute", [] { auto a = std::make_shared<MaxLevelAttribute>(); a->SetMaxValue(20); a->SetValue(12); return a; }},
      {"SkillScaleStatusIdAttribute", [] { auto a = std::make_shared<SkillScaleStatusIdAttribute>(); a->SetValue("Scale"); return a; }},
      {"SupportUpgradeStatusIdAttribute", [] { auto a = std::make_shared<SupportUpgradeStatusIdAttribute>(); a->SetValue("Up"); return a; }},
      {"FloatCharacteristicAttribute", [] { auto a = std::make_shared<FloatCharacteristicAttribute>(); a->SetMaxValue(4.0f); a->SetValue(3.5f); return a; }},
      {"PercentCharacteristicAttribute", [] { auto a = std::make_shared<PercentCharacteristicAttribute>(); a->SetMaxValue(10); a->SetValue(10); return a; }},
      {"TestVariable", [] { auto a = std::make_shared<TestVariable>(); a->SetValue(7.5f); return a; }},
      {"TestMarker", [] { return std::make_shared<TestMarker>(); }},
  };
  Registry();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<IAttribute> original = c.make();
    int originalChanges = 0;
    // Subscribed before copying, so a copy that inherited the listener would show it in
    // HasSubscribers, and a copy that raised the original's event would show in the count.
    original->OnChanged.Subscribe([&](IAttribute&) { ++originalChanges; });
    const std::shared_ptr<IAttribute> copy = original->CopyInstance();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, original);
    // typeid on the dereferenced base pointers gives the dynamic class, so a copy sliced to a base
    // class fails here.
    EXPECT_EQ(typeid(*copy), typeid(*original));
    // Compares addresses: both sides must return the same class object, not merely an equal one.
    EXPECT_EQ(&copy->Class(), &original->Class());
    // Comparing the serialized text checks the stored fields of each kind without calling getters
    // that differ from class to class.
    EXPECT_EQ(JsonText(copy), JsonText(original));
    EXPECT_FALSE(copy->OnChanged.HasSubscribers());
    EXPECT_EQ(originalChanges, 0);
  }
}

TEST(Copy, ALaterChangeOfEitherSideStaysOnItsSide) {
  auto level = std::make_shared<LevelAttribute>(5);
  // The unchecked cast relies on the copy having the class of its source, which the previous test
  // verifies for LevelAttribute.
  auto copy = std::static_pointer_cast<LevelAttribute>(level->CopyInstance());
  copy->IncreaseValue(1);
  EXPECT_EQ(copy->Value(), 6);
  EXPECT_EQ(level->Value(), 5);
  // Lowers the limit after the copy was taken; the copy must keep the maximum it was copied with,
  // so limits are held per object just like the value.
  level->SetMaxValue(5);
  EXPECT_EQ(copy->MaxValue(), std::numeric_limits<int>::max());

  Vector3Attribute vector;
  vector.SetValue({1, 2, 3});
  // The source lives on the stack, so copying must not depend on it being owned by a shared
  // pointer.
  auto vectorCopy = std::static_pointer_cast<Vector3Attribute>(vector.CopyInstance());
  EXPECT_EQ(vectorCopy->Value(), glm::vec3(1, 2, 3));
}

TEST(Catalogue, ConstructorsHoldTheirValuesWithoutEvents) {
  IdAttribute none;
  EXPECT_EQ(none.Value(), "");
  LevelAttribute level(5);
  EXPECT_EQ(level.Value(), 5);
  EXPECT_EQ(level.MinValue(), 0);
  EXPECT_EQ(level.MaxValue(), 2147483647);
  EventLog log;
  // Watching starts after construction, so the log holds just what the increase from 5 raises: the
  // general event first, then the value event with 6.
  log.Watch(level);
  level.IncreaseValue(1, false);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"changed", "value=6"}));
  // Without an argument the maximum is 0, while LevelAttribute(5) has the largest int. Code that
  // default-constructs a level has to raise the maximum itself if it wants that range.
  LevelAttribute zero;
  EXPECT_EQ(zero.MaxValue(), 0);
}
