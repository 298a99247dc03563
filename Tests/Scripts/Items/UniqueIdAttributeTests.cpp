/*
 * Checks the identity text held by UniqueIdAttribute: it is created with the object, replaced only
 * by RegenerateValue in these tests, and restored by a JSON round trip. IsGuidText judges the
 * shape of the text, while the tests compare values with each other, since the text itself differs
 * from run to run. The last test needs the unit types in the shared type registry before it writes
 * or reads.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <memory>
#include <string>

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Units/Installers/UnitsTypes.h"

using Implementations::Fundamentals::IAttribute;
using Implementations::Fundamentals::StringAttribute;
using Implementations::Items::UniqueIdAttribute;

namespace {

/// True for lower-case 8-4-4-4-12 hexadecimal with hyphens.
bool IsGuidText(const std::string& text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The groups of 8, 4, 4, 4 and 12 digits put the hyphens at 8, 13, 18 and 23, which makes 36
    // characters.
    const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    // One comparison rejects both a missing hyphen and a hyphen in the wrong place.
    if (hyphen != (text[i] == '-')) return false;
    // The cast is needed because std::isdigit is undefined for negative char values.
    if (!hyphen && !(std::isdigit(static_cast<unsigned char>(text[i])) || (text[i] >= 'a' && text[i] <= 'f')))
      return false;
  }
  return true;
}

}  // namespace

TEST(UniqueIdAttribute, EveryNewAttributeHoldsItsOwnGuidAndARegenerationReplacesIt) {
  UniqueIdAttribute first;
  UniqueIdAttribute second;
  EXPECT_TRUE(IsGuidText(first.Value())) << first.Value();
  EXPECT_TRUE(IsGuidText(second.Value())) << second.Value();
  EXPECT_NE(first.Value(), second.Value());
  const std::string before = first.Value();
  first.RegenerateValue();
  EXPECT_TRUE(IsGuidText(first.Value()));
  EXPECT_NE(first.Value(), before);
}

TEST(UniqueIdAttribute, NoSetterChangesTheIdentityAndItsCopyIsAPlainString) {
  UniqueIdAttribute id;
  const std::string held = id.Value();
  int changes = 0;
  id.OnChanged.Subscribe([&](IAttribute&) { ++changes; });
  id.SetValue("chosen");
  UniqueIdAttribute other;
  // Both setters run before the checks, so a change by either one shows in the value or in the
  // counter.
  id.SetInstance(&other);
  EXPECT_EQ(id.Value(), held);
  EXPECT_EQ(changes, 0);

  const std::shared_ptr<IAttribute> copy = id.CopyInstance();
  ASSERT_NE(copy, nullptr);
  // Compares the exact class, because a dynamic cast would also accept a type derived from
  // StringAttribute.
  EXPECT_EQ(&copy->Class(), &StringAttribute::StaticClass()) << "a copy must not be a second holder of the identity";
  EXPECT_EQ(std::static_pointer_cast<StringAttribute>(copy)->Value(), held);
}

TEST(UniqueIdAttribute, ReadBackKeepsTheSavedIdentity) {
  auto& registry = Engine::TypeRegistry::Instance();
  Implementations::Units::RegisterUnitsTypes(registry);
  std::shared_ptr<IAttribute> written = std::make_shared<UniqueIdAttribute>();
  Engine::Json json;
  Engine::JsonArchive::Writer(json).Field("id", written);
  EXPECT_EQ(json["id"]["$type"], "Implementations.Items.UniqueIdAttribute, Game");

  // Starts as null, so the object and its class have to come from the "$type" entry.
  std::shared_ptr<IAttribute> read;
  Engine::JsonArchive::Reader(json, "ids.json").Field("id", read);
  auto id = std::dynamic_pointer_cast<UniqueIdAttribute>(read);
  ASSERT_NE(id, nullptr);
  // A new attribute makes its own GUID, so equal values show that the saved text replaced the one
  // from construction.
  EXPECT_EQ(id->Value(), std::static_pointer_cast<UniqueIdAttribute>(written)->Value());
}
