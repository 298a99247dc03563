/*
 * Tests how the asset service picks a provider for a contract, using providers that only count
 * their calls. Real contract classes are routed by exact class first and then by base class in
 * list order. The counters show whether a provider was asked again, and which one a request or a
 * revocation reached. Contracts that nobody serves and malformed provider lists are covered too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Log.h"
#include "Fundamentals/Specifics/Components/SceneObject.h"
#include "Services/Assets/Basics/AssetsProvider.h"
#include "Services/Assets/Basics/ObjectInstantiateContract.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"
#include "Services/Assets/Basics/ReferenceLoadContract.h"
#include "Services/Assets/Specifics/AssetsService.h"

using namespace Services::Assets;
using Implementations::Fundamentals::SceneObject;

namespace {

/// Answers every request with an empty result and counts what it is asked.
template <class TContract>
class CountingProvider : public AssetsProvider<TContract> {
 public:
  // Counts the question and leaves the answer to the base class, so routing follows the real
  // matching rule.
  bool ServesContract(const IAssetsContract<>& contract) const override {
    ++lookups;
    return AssetsProvider<TContract>::ServesContract(contract);
  }
  // The coroutine waits for nothing, so a request through it needs no frame loop.
  Engine::Task<ProvidedAsset> ProvideAsset(std::shared_ptr<IAssetsContract<>>, AssetKind, Engine::Transform*,
                                           ProgressCallback) override {
    ++provided;
    co_return ProvidedAsset{};
  }
  void ReleaseAsset(const std::shared_ptr<IAssetsContract<>>&) override { ++released; }

  // Mutable because the counting happens inside the const ServesContract.
  mutable int lookups = 0;
  int provided = 0;
  int released = 0;
};

// Derives straight from the contract interface, so none of the providers below matches it by class
// or by base.
class LooseContract : public IAssetsContract<> {};

TEST(AssetsServiceRouting, ExactClassFirstThenTheFirstBaseInListOrderRemembered) {
  auto byBase = std::make_shared<CountingProvider<ReferenceContract>>();
  auto byExact = std::make_shared<CountingProvider<ReferenceInstantiateContract<SceneObject>>>();
  auto objects = std::make_shared<CountingProvider<ObjectInstantiateContract<>>>();
  // The base provider is put first on purpose: if list order alone decided, it would also take the
  // contract that has an exact provider.
  AssetsService service({byBase, byExact, objects});

  struct Case {
    const char* name;
    std::shared_ptr<IAssetsContract<>> contract;
    IAssetsProvider* expected;
  };
  const std::vector<Case> cases{
      {"exact class, though a base provider comes first", std::make_shared<ReferenceInstantiateContract<SceneObject>>("A"), byExact.get()},
      {"first base in list order", std::make_shared<ReferenceLoadContract<Engine::Prefab>>(), byBase.get()},
      {"a derived object contract", std::make_shared<ObjectInstantiateContract<Engine::GameObject>>(), objects.get()},
      {"no provider", std::make_shared<LooseContract>(), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(service.GetAssetsProvider(*c.contract), c.expected);
    // The sum over all three providers is compared, so an unchanged total proves that the second
    // call asked none of them. The case without a provider is left out of this check, as it has no
    // provider to remember.
    const int lookupsBefore = byBase->lookups + byExact->lookups + objects->lookups;
    EXPECT_EQ(service.GetAssetsProvider(*c.contract), c.expected);
    const int lookupsAfter = byBase->lookups + byExact->lookups + objects->lookups;
    if (c.expected != nullptr) {
      EXPECT_EQ(lookupsAfter, lookupsBefore) << "the second lookup uses the remembered entry";
    }
  }

  // No provider: completes at once with nothing, says nothing, revokes nothing.
  Engine::LogCapture log;
  auto none = service.GetAsset<SceneObject>(std::make_shared<LooseContract>());
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_FALSE(none.Result().IsValid());
  service.RevokeAsset(std::make_shared<LooseContract>());
  EXPECT_TRUE(log.Lines().empty());

  // The cases above only looked providers up, so the request and release counts still stand at 0
  // and one round trip must bring each to exactly 1.
  const auto instantiate = std::make_shared<ReferenceInstantiateContract<SceneObject>>("A");
  (void)service.GetAsset<SceneObject>(instantiate);
  service.RevokeAsset(instantiate);
  EXPECT_EQ(byExact->provided, 1);
  EXPECT_EQ(byExact->released, 1);
  EXPECT_EQ(byBase->provided + byBase->released, 0);
}

TEST(AssetsServiceRouting, AMalformedProviderListFailsToBuild) {
  using List = std::vector<std::shared_ptr<IAssetsProvider>>;
  // Two providers for one contract class are refused when the service is built.
  EXPECT_THROW(AssetsService(List{std::make_shared<CountingProvider<ReferenceLoadContract<>>>(),
                                  std::make_shared<CountingProvider<ReferenceLoadContract<>>>()}),
               std::invalid_argument);
  // The braces make a list holding one null provider, not an empty list.
  EXPECT_THROW(AssetsService(List{nullptr}), std::invalid_argument);
}

}  // namespace
