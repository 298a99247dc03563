#include <gtest/gtest.h>

#include <memory>

#include "Combat/Installers/CombatTypes.h"
#include "Combat/Specifics/Attributes/ProjectileContractAttribute.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Installers/SceneObjectTypes.h"
#include "Fundamentals/Specifics/Attributes/SceneObjectContractAttribute.h"
#include "Support/ContentFolder.h"

using namespace Implementations::Fundamentals;

namespace {

template <class Attribute>
class ContractAttribute : public testing::Test {};
using ContractAttributeKinds =
    testing::Types<SceneObjectContractAttribute, Implementations::Combat::ProjectileContractAttribute>;
TYPED_TEST_SUITE(ContractAttribute, ContractAttributeKinds);

TYPED_TEST(ContractAttribute, TakesAnotherContractObjectOnceAndCopiesShareIt) {
  using Contract = typename TypeParam::Contract;
  const auto first = std::make_shared<Contract>("First");
  TypeParam attribute(first);
  int changes = 0;
  attribute.OnChanged.Subscribe([&](IAttribute& changed) {
    EXPECT_EQ(&changed, &attribute);
    ++changes;
  });

  TypeParam same(first);
  attribute.UpdateInstance(&same);
  EXPECT_EQ(changes, 0) << "the contract held already changes nothing";

  TypeParam other(std::make_shared<Contract>("Second"));
  attribute.UpdateInstance(&other);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(attribute.Value(), other.Value());

  const std::shared_ptr<IAttribute> copy = attribute.CopyInstance();
  ASSERT_NE(std::dynamic_pointer_cast<TypeParam>(copy), nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<TypeParam>(copy)->Value(), attribute.Value()) << "the very same contract object";
  EXPECT_FALSE(copy->Equals(attribute)) << "identity, not class, decides equality";
  EXPECT_TRUE(attribute.Equals(attribute));
}

TEST(ContractAttributeJson, TheContractIsReadFromAuthoredDataAndNeverWritten) {
  TestSupport::RegisterEngineTypes();
  RegisterSceneObjectTypes(Engine::TypeRegistry::Instance());
  Implementations::Combat::RegisterCombatTypes(Engine::TypeRegistry::Instance());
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

  EXPECT_EQ(Engine::ToJson(read).dump(),
            R"({"$type":"Implementations.Fundamentals.ProjectileContractAttribute, Game"})");
}

}  // namespace
