/*
 * Checks attributes that hold a shared contract object: a typed suite runs one scenario over two
 * kinds, and the objectification kind has tests of its own. Values move in two ways here, from one
 * attribute into another through UpdateInstance or SetInstance, and from authored JSON through the
 * type registry. The tests count or list the events a transfer raises and compare contracts by
 * pointer, so a rebuilt contract with the same key would not pass. Reading a contract is one-way,
 * since writing the attribute back gives its type name alone.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Combat/Installers/CombatTypes.h"
#include "Combat/Specifics/Attributes/ProjectileContractAttribute.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Installers/SceneObjectTypes.h"
#include "Fundamentals/Specifics/Attributes/ObjectificationAttribute.h"
#include "Fundamentals/Specifics/Attributes/SceneObjectAttribute.h"
#include "Fundamentals/Specifics/Attributes/SceneObjectContractAttribute.h"
#include "Support/ContentFolder.h"

using namespace Implementations::Fundamentals;

namespace {

template <class Attribute>
class ContractAttribute : public testing::Test {};
using ContractAttributeKinds =
    testing::Types<SceneObjectContractAttribute, Implementations::Combat::ProjectileContractAttribute>;
// The test body below is compiled once per listed type, so a further kind needs a nested Contract
// type, a constructor from a shared contract and the same events.
TYPED_TEST_SUITE(ContractAttribute, ContractAttributeKinds);

TYPED_TEST(ContractAttribute, TakesAnotherContractObjectOnceAndCopiesShareIt) {
  using Contract = typename TypeParam::Contract;
  const auto first = std::make_shared<Contract>("First");
  // The attribute and `first` share ownership of one contract, which lets a second attribute be
  // built around the same object further down.
  TypeParam attribute(first);
  int changes = 0;
  attribute.OnChanged.Subscribe([&](IAttribute& changed) {
    EXPECT_EQ(&changed, &attribute);
    ++changes;
  });

  // `same` is a different attribute around the same contract, so a count of 0 shows that the held
  // contracts are compared, not the attribute objects.
  TypeParam same(first);
  attribute.UpdateInstance(&same);
  EXPECT_EQ(changes, 0) << "the contract held already changes nothing";

  TypeParam other(std::make_shared<Contract>("Second"));
  attribute.UpdateInstance(&other);
  EXPECT_EQ(changes, 1);
  // Compares shared pointers, hence addresses: the receiver must hold the source's own contract
  // and not one rebuilt from "Second".
  EXPECT_EQ(attribute.Value(), other.Value());

  const std::shared_ptr<IAttribute> copy = attribute.CopyInstance();
  // A fatal check, because the next line dereferences the result of the same cast.
  ASSERT_NE(std::dynamic_pointer_cast<TypeParam>(copy), nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<TypeParam>(copy)->Value(), attribute.Value()) << "the very same contract object";
  // The copy has the same class and the same contract and still differs from its source, so code
  // that looks attributes up by equality will not match a copy with its original.
  EXPECT_FALSE(copy->Equals(attribute)) << "identity, not class, decides equality";
  EXPECT_TRUE(attribute.Equals(attribute));
}

TEST(ContractAttributeJson, TheContractIsReadFromAuthoredDataAndNeverWritten) {
  // Registration comes before parsing, as the class to build is named in the data by "$type".
  TestSupport::RegisterEngineTypes();
  RegisterSceneObjectTypes(Engine::TypeRegistry::Instance());
  Implementations::Combat::RegisterCombatTypes(Engine::TypeRegistry::Instance());
  // The authored name says Fundamentals while the C++ class lives in Implementations::Combat. The
  // name is a key of the stored data, so moving the class must leave it as it is.
  const Engine::Json authored = Engine::ParseJson(
      R"({"$type": "Implementations.Fundamentals.ProjectileContractAttribute, Game",
          "_value": {"_assetReference": {"$asset": "Arrow"}}})",
      "weapon.json");
  std::shared_ptr<IAttribute> read;
  Engine::FromJson(authored, read, "weapon.json");
  const auto projectile = std::dynamic_pointer_cast<Implementations::Combat::ProjectileContractAttribute>(read);
  ASSERT_NE(projectile, nullptr);
  ASSERT_NE(projectile->Value(), nullptr);
  EXPECT_EQ(projectile->Value()->AssetReference().Key(), "Arrow");
  EXPECT_TRUE(projectile->Value()->IsPoolable());

  // Passes the base pointer and compares the whole text, so a "_value" field appearing in the
  // output would fail here. Saving and reloading this attribute therefore loses its contract.
  EXPECT_EQ(Engine::ToJson(read).dump(),
            R"({"$type":"Implementations.Fundamentals.ProjectileContractAttribute, Game"})");
}

// Unlike the pooled contracts, the objectification contract compares by class and
// announces the new contract after the change.
TEST(ObjectificationAttribute, TakesAnotherContractWithBothEventsAndComparesByClass) {
  using Contract = ObjectificationAttribute::Contract;
  const auto held = std::make_shared<Contract>("Armchair");
  const auto other = std::make_shared<Contract>("Lamp");
  const ObjectificationAttribute sameSource(held);
  const ObjectificationAttribute otherSource(other);
  // Carries the key "Lamp" like `other`, so its rejection can come from its class and not from its
  // key.
  const SceneObjectContractAttribute foreign(std::make_shared<SceneObjectContractAttribute::Contract>("Lamp"));
  struct Case {
    const char* name;
    const IAttribute* given;
    // Expected events in order: "changed" comes before the value event, which carries the new
    // contract's key.
    std::vector<std::string> events;
    std::shared_ptr<Contract> after;
  };
  const Case cases[] = {
      {"another contract", &otherSource, {"changed", "value Lamp"}, other},
      {"the contract held", &sameSource, {}, held},
      {"another class", &foreign, {}, held},
      {"nothing", nullptr, {}, held},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilt for each case, so every row starts from "Armchair" with no earlier subscribers.
    ObjectificationAttribute attribute(held);
    std::vector<std::string> events;
    attribute.OnChanged.Subscribe([&](IAttribute&) { events.push_back("changed"); });
    attribute.OnValueChanged.Subscribe(
        [&](const std::shared_ptr<Contract>& value) { events.push_back("value " + value->AssetReference().Key()); });
    attribute.SetInstance(c.given);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(attribute.Value(), c.after);
  }

  const ObjectificationAttribute attribute(held);
  const std::shared_ptr<IAttribute> copy = attribute.CopyInstance();
  ASSERT_NE(std::dynamic_pointer_cast<ObjectificationAttribute>(copy), nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<ObjectificationAttribute>(copy)->Value(), held) << "the very same contract";
  // The copy holds "Armchair" and `otherSource` holds "Lamp", yet they are equal. The hashes must
  // then agree too, or hashed containers would treat the two as different keys.
  EXPECT_TRUE(copy->Equals(otherSource)) << "any two compare equal by class";
  EXPECT_EQ(copy->GetHashCode(), otherSource.GetHashCode());
  EXPECT_FALSE(copy->Equals(SceneObjectAttribute()));
}

TEST(ObjectificationAttribute, TheContractIsReadFromAuthoredDataAndNeverWritten) {
  TestSupport::RegisterEngineTypes();
  RegisterSceneObjectTypes(Engine::TypeRegistry::Instance());
  const Engine::Json authored = Engine::ParseJson(
      R"({"$type": "Implementations.Fundamentals.ObjectificationAttribute, Game",
          "_value": {"_assetReference": {"$asset": "Armchair"}}})",
      "option.json");
  std::shared_ptr<IAttribute> read;
  Engine::FromJson(authored, read, "option.json");
  const auto objectification = std::dynamic_pointer_cast<ObjectificationAttribute>(read);
  ASSERT_NE(objectification, nullptr);
  ASSERT_NE(objectification->Value(), nullptr);
  EXPECT_EQ(objectification->Value()->AssetReference().Key(), "Armchair");
  EXPECT_FALSE(objectification->Value()->IsPoolable()) << "a plain root object is never pooled";

  EXPECT_EQ(Engine::ToJson(read).dump(), R"({"$type":"Implementations.Fundamentals.ObjectificationAttribute, Game"})");
}

}  // namespace
