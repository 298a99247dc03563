/*
 * Covers two ways to get live objects: copying a template that a contract holds directly, and
 * loading or placing a prefab's component through a typed reference. Copies made from a held
 * template are ready in the same call, so that test steps no frames. The reference's tasks need a
 * frame stepped before their results are read. Both tests follow an object through to its release
 * and check what is left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Fundamentals/Specifics/Components/SceneObject.h"
#include "Services/Assets/Basics/ComponentReference.h"
#include "Services/Assets/Specifics/ObjectInstantiateProvider.h"
#include "Support/AssetWorld.h"

using namespace Services::Assets;
using Implementations::Fundamentals::SceneObject;
using TestSupport::PrefabJson;

namespace {

using Instance = Engine::ComponentHandle<SceneObject>;

TEST(ObjectProvider, CopiesATemplateHeldDirectlyAndPoolsItsCopiesByTheTemplatesId) {
  TestSupport::RegisterAssetTypes();
  TestSupport::AssetWorld assets;
  Engine::GameObject& templateObject = assets.world.Make("Template");
  SceneObject& templateInstance = templateObject.AddComponent<SceneObject>();
  Engine::GameObject& holder = assets.world.Make("Holder");

  const auto contract = std::make_shared<ObjectInstantiateContract<SceneObject>>();
  contract->SetAssetObject(Instance(&templateInstance));
  contract->SetAssetContainer(&holder.GetTransform());
  // Asserts completion before reading the result, as no frame runs between the request and the
  // read.
  auto request = [&] {
    auto task = assets.service->GetAsset<SceneObject>(contract);
    EXPECT_TRUE(task.IsCompleted()) << "copies are made at once";
    return task.Result();
  };

  const Instance first = request();
  const Instance second = request();
  ASSERT_TRUE(first.IsValid() && second.IsValid());
  EXPECT_FALSE(first == second);
  EXPECT_EQ(first->GetTransform().Parent(), &holder.GetTransform());
  // The copy carries its template's instance id as text, which ties it to that template's pool.
  EXPECT_EQ(first->AssetGUID(), std::to_string(templateInstance.InstanceId()));
  EXPECT_EQ(contract->ObjectsCount(), 2);

  // Released in the opposite order to their creation, so the next request tells the two apart: it
  // must give back the second copy, which entered the pool first. That leaves the first copy
  // pooled and the second in use for the revocation below.
  second->Release();
  first->Release();
  EXPECT_TRUE(request() == second) << "first returned, first handed out";
  // Revocation treats the two copies differently: the pooled one is destroyed now, while the one
  // in use lives on and keeps the provider waiting for it.
  assets.service->RevokeAsset(contract);
  EXPECT_FALSE(first.IsValid()) << "the pooled copy goes at once";
  EXPECT_TRUE(second.IsValid());
  EXPECT_TRUE(assets.objectProvider->IsWaiting(*contract));
  // With the contract revoked, a release destroys the copy instead of pooling it, and the count
  // falls to 0.
  second->Release();
  EXPECT_FALSE(second.IsValid());
  EXPECT_EQ(contract->ObjectsCount(), 0);
  EXPECT_TRUE(templateInstance.Handle().IsValid()) << "the template itself is never touched";

  // A plain object template is not pooled: revocation destroys every copy.
  const auto plain = std::make_shared<ObjectInstantiateContract<Engine::GameObject>>();
  plain->SetAssetObject(templateObject.Handle());
  // No container was set on this contract, so the copy has no parent.
  const Engine::ObjectHandle copy = assets.service->GetAsset<Engine::GameObject>(plain).Result();
  ASSERT_TRUE(copy.IsValid());
  EXPECT_EQ(copy->Parent(), nullptr);
  assets.service->RevokeAsset(plain);
  EXPECT_FALSE(copy.IsValid());
  EXPECT_EQ(plain->ObjectsCount(), 0);
}

TEST(ComponentReferenceTest, TypedFormsCompleteWithTheComponentOfTheRoot) {
  TestSupport::RegisterAssetTypes();
  // The unit's root carries the component and the crate's has none, which gives one prefab for
  // each outcome.
  TestSupport::AssetWorld assets{
      {{"unit.json", PrefabJson("Unit", {"Implementations.Fundamentals.SceneObject, Game"})},
       {"crate.json", PrefabJson("Crate", {})}},
      {{"Unit", "unit.json"}, {"Crate", "crate.json"}}};
  ComponentReference<SceneObject> unit("Unit");
  ComponentReference<SceneObject> crate("Crate");

  auto loaded = unit.LoadComponentAsync();
  assets.world.Step();
  ASSERT_TRUE(loaded.Succeeded());
  ASSERT_TRUE(loaded.Result().IsValid());
  EXPECT_TRUE(ComponentReference<SceneObject>::ValidateAsset(loaded.Result()->GetGameObject()));
  // Success of the task and validity of the handle are separate: a missing component is an empty
  // result, not a failed load.
  auto noComponent = crate.LoadComponentAsync();
  assets.world.Step();
  EXPECT_TRUE(noComponent.Succeeded());
  EXPECT_FALSE(noComponent.Result().IsValid()) << "a prefab without the component gives none";

  Engine::GameObject& parent = assets.world.Make("Parent");
  // The parent is moved off the origin so that world and local positions differ: read as local, x
  // = 1 would end up at 10 + 1 = 11.
  parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  // glm::quat takes w first, so this is the identity rotation.
  auto placed = unit.InstantiateComponentAsync(glm::vec3(1.0f, 2.0f, 3.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                               &parent.GetTransform());
  assets.world.Step();
  ASSERT_TRUE(placed.Result().IsValid());
  EXPECT_EQ(placed.Result()->GetTransform().Parent(), &parent.GetTransform());
  EXPECT_EQ(placed.Result()->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f)) << "a world position";

  // The loaded asset and the placed instance both hold references, so the count is compared with
  // its earlier value: releasing the instance gives back one.
  const int held = assets.HeldReferences("Unit");
  unit.ReleaseComponentInstance(placed.Result());
  EXPECT_FALSE(placed.Result().IsValid());
  EXPECT_EQ(assets.HeldReferences("Unit"), held - 1);
  unit.ReleaseAsset();
}

}  // namespace
