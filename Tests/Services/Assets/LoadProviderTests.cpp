/*
 * Exercises loading by reference through the real asset service, over a small throw-away content
 * folder. A contract goes in, frames are stepped until the task ends, and the prefab comes back
 * both as the task's result and on the contract. The provider's own record of the load is checked
 * beside it, after success, revocation and failure.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Content/Prefab.h"
#include "Engine/Rendering/Material.h"
#include "Services/Assets/Specifics/ReferenceLoadProvider.h"
#include "Support/AssetWorld.h"

using namespace Services::Assets;
using TestSupport::PrefabJson;

namespace {

using TemplateContract = ReferenceLoadContract<Engine::Prefab>;

class LoadProvider : public testing::Test {
 protected:
  std::shared_ptr<Engine::Prefab> Load(const std::shared_ptr<TemplateContract>& contract) {
    return assets.Await(assets.service->GetAsset<Engine::Prefab>(contract));
  }

  // "Broken" is in the catalogue but its file is not written, so its load fails until a test
  // supplies broken.json.
  TestSupport::AssetWorld assets{{{"unit.json", PrefabJson("Unit", {})}}, {{"Unit", "unit.json"}, {"Broken", "broken.json"}}};
};

TEST_F(LoadProvider, RequestsOfOneKeyShareOneLoadUntilTheContractIsRevoked) {
  const auto first = std::make_shared<TemplateContract>(Engine::AssetReference("Unit"));
  const auto second = std::make_shared<TemplateContract>(Engine::AssetReference("Unit"));
  // Both requests are made before any frame is stepped, so the second finds the first still
  // loading.
  auto a = assets.service->GetAsset<Engine::Prefab>(first);
  auto b = assets.service->GetAsset<Engine::Prefab>(second);  // joins the load in flight
  const std::shared_ptr<Engine::Prefab> loaded = assets.Await(a);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(assets.Await(b), loaded);
  EXPECT_EQ(first->AssetObject(), loaded);
  EXPECT_EQ(second->AssetObject(), loaded);
  EXPECT_EQ(assets.HeldReferences("Unit"), 1) << "one load for the key";

  // Asked for as another kind, the same asset gives no result.
  EXPECT_EQ(assets.Await(assets.service->GetAsset<Engine::Material>(second)), nullptr);

  // Revoking one contract ends the shared load, though the second contract was never revoked.
  assets.service->RevokeAsset(first);
  EXPECT_EQ(first->AssetObject(), nullptr);
  EXPECT_FALSE(assets.loadProvider->HoldsLoad("Unit"));
  assets.world.Step();
  EXPECT_EQ(assets.HeldReferences("Unit"), 0);
}

TEST_F(LoadProvider, AFailedLoadIsNotKeptAndALaterRequestLoadsAgain) {
  const auto broken = std::make_shared<TemplateContract>(Engine::AssetReference("Broken"));
  EXPECT_EQ(Load(broken), nullptr);
  EXPECT_FALSE(assets.loadProvider->HoldsLoad("Broken"));
  EXPECT_FALSE(broken->AssetReference().IsValid());

  // The same contract is used again, although the failure left its reference invalid.
  assets.folder.Write("broken.json", PrefabJson("Mended", {}));
  const std::shared_ptr<Engine::Prefab> mended = Load(broken);
  ASSERT_NE(mended, nullptr);
  EXPECT_EQ(mended->Root()->Name(), "Mended");
}

}  // namespace
