/*
 * Checks how AssetsManager queues contracts and revokes them at a switch, against a fake service
 * that records each request and revocation in order. The fixture hands the fake to the manager and
 * keeps three contracts, two that instantiate and one that loads. Tests queue or preload through
 * the manager, then compare the fake's records and the manager's queue by pointer, so it matters
 * which contract object was passed and not just its key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Core/Log.h"
#include "Fundamentals/Specifics/Components/SceneObject.h"
#include "Services/Assets/Basics/ObjectInstantiateContract.h"

using namespace Services::Assets;
using Implementations::Assets::AssetsManager;
using Implementations::Assets::ContractPtr;
using Implementations::Fundamentals::SceneObject;

namespace {

/// Records what it is asked; loads complete at once with a new prefab.
class RecordingService : public IAssetsService {
 public:
  // The contract is recorded before the kind is looked at, so a request of another form is also
  // counted, though it gets an empty result.
  Engine::Task<ProvidedAsset> GetAssetOfKind(std::shared_ptr<IAssetsContract<>> contract, AssetKind kind,
                                             Engine::Transform*, ProgressCallback) override {
    requested.push_back(contract);
    if (kind.form == AssetKind::Form::Asset) co_return ProvidedAsset{{}, {}, std::make_shared<Engine::Prefab>()};
    co_return ProvidedAsset{};
  }
  void RevokeAsset(const std::shared_ptr<IAssetsContract<>>& contract) override {
    // Recorded before the throw, so a failing revocation still shows up in the order the tests
    // compare.
    revoked.push_back(contract.get());
    if (failing.contains(contract.get())) throw std::runtime_error("provider failed");
  }

  std::vector<ContractPtr> requested;
  // Raw pointers serve for identity only; the contracts compared here are kept alive by the
  // fixture.
  std::vector<const IAssetsContract<>*> revoked;
  std::set<const IAssetsContract<>*> failing;
};

class AssetsManagerTest : public testing::Test {
 protected:
  // The body runs after the member initialisers, so the service already exists when it is passed
  // on.
  AssetsManagerTest() { manager.Construct(service); }

  std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
  AssetsManager manager;
  ContractPtr a = std::make_shared<ReferenceInstantiateContract<SceneObject>>("A");
  ContractPtr b = std::make_shared<ReferenceInstantiateContract<SceneObject>>("B");
  ContractPtr c = std::make_shared<ReferenceLoadContract<Engine::Prefab>>();
};

TEST_F(AssetsManagerTest, QueuedContractsAreRevokedOnceEachAtTheNextSwitchInFirstQueuedOrder) {
  manager.EnqueueContract(b);
  manager.EnqueueContract(a);
  manager.EnqueueContract(b);
  manager.RevokeAsset(a);  // now, and again at the switch: it is still queued
  manager.RevokeQueuedContracts();
  // The queue b, a, b holds b and a, since a repeat keeps its first place. The direct call revokes
  // a at once, then the switch revokes b and a, which gives a, b, a.
  EXPECT_EQ(service->revoked, (std::vector<const IAssetsContract<>*>{a.get(), b.get(), a.get()}));
  EXPECT_TRUE(manager.QueuedContracts().empty());

  service->revoked.clear();
  manager.EnqueueContract(c);
  EXPECT_TRUE(service->revoked.empty()) << "queued during this period, revoked at the following switch";
  manager.RevokeQueuedContracts();
  EXPECT_EQ(service->revoked, (std::vector<const IAssetsContract<>*>{c.get()}));
}

TEST_F(AssetsManagerTest, AFailingRevocationStopsNeitherTheWalkNorEmptyingTheQueue) {
  // Two failures are needed to tell the outcomes apart: the first comes out as the exception, the
  // second goes to the log, and c, which follows both, must still be reached.
  service->failing = {a.get(), b.get()};
  for (const ContractPtr& contract : {a, b, c}) manager.EnqueueContract(contract);
  Engine::LogCapture log;
  EXPECT_THROW(manager.RevokeQueuedContracts(), std::runtime_error);
  EXPECT_EQ(service->revoked, (std::vector<const IAssetsContract<>*>{a.get(), b.get(), c.get()}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "provider failed")) << "the failure after the first is logged";
  EXPECT_TRUE(manager.QueuedContracts().empty());

  service->revoked.clear();
  manager.RevokeQueuedContracts();
  EXPECT_TRUE(service->revoked.empty()) << "nothing is revoked a second time";
}

TEST_F(AssetsManagerTest, PreloadingQueuesALoadContractAndNeverTheInstantiateContract) {
  // An instantiate contract: a new load contract for its key, each time.
  for (int i = 0; i < 2; ++i) {
    auto preload = manager.PreloadAsset(a);
    // Completion is asserted before the result is read; the fake never waits, so the task is done
    // without a frame passing.
    ASSERT_TRUE(preload.IsCompleted());
    EXPECT_NE(preload.Result(), nullptr);
  }
  ASSERT_EQ(service->requested.size(), 2u);
  for (const ContractPtr& requested : service->requested) {
    auto load = std::dynamic_pointer_cast<ReferenceLoadContract<>>(requested);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->AssetReference().Key(), "A");
  }
  // Same key but different objects: a preload does not reuse the load contract made by an earlier
  // one.
  EXPECT_NE(service->requested[0], service->requested[1]);
  // The queue holds the very load contracts the service was asked for, in the same order, and not
  // `a` itself.
  EXPECT_EQ(manager.QueuedContracts(), service->requested);

  // A load contract is used and queued itself; any other contract gives nothing.
  (void)manager.PreloadAsset(c);
  EXPECT_EQ(manager.QueuedContracts().back(), c);
  auto other = manager.PreloadAsset(std::make_shared<ObjectInstantiateContract<Engine::GameObject>>());
  EXPECT_EQ(other.Result(), nullptr);
  // Both counts stay at 3, two from the loop and one from `c`: the unsupported contract reaches
  // neither the service nor the queue.
  EXPECT_EQ(service->requested.size(), 3u);
  EXPECT_EQ(manager.QueuedContracts().size(), 3u);
}

}  // namespace
