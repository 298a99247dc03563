#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"
#include "UI/Basics/Behaviour.h"
#include "UI/Basics/IRewardsStatus.h"

namespace Engine {
class RectTransform;
}
namespace Implementations::Assets {
class AssetsManager;
}

namespace Implementations::UI {

class BaseDataContainer;

/// Lays out one card per reward of the status it was initialised with, the
/// rewards summed by item id in order of first appearance; each card is made
/// under `_cardViewContext` and bound to its merged reward as soon as it is
/// ready. Executed from the moment its run starts, so `Interrupt` only starts
/// the run. The card contract is queued for release at the next scene switch.
/// Content: "_cardViewContext", "_baseDataContainerContract".
class ShowRewardsBehaviour : public Engine::Registered<ShowRewardsBehaviour, Behaviour>,
                             public Engine::Injectable<ShowRewardsBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.ShowRewardsBehaviour, Game";
  using CardContract = ::Services::Assets::ReferenceInstantiateContract<BaseDataContainer>;

  void Construct(std::shared_ptr<Assets::AssetsManager> assetsManager);

  /// Clears the flag; a rewards status as data replaces the one kept, other data keeps it.
  void Initialize(std::shared_ptr<Fundamentals::IData> data = nullptr) override;
  Engine::Task<> Execute() override;
  void Interrupt() override;

  void SetCards(Engine::ComponentHandle<Engine::RectTransform> context, std::shared_ptr<CardContract> contract);
  const std::shared_ptr<IRewardsStatus>& RewardsStatus() const { return _caseRewardData; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::RectTransform> _cardViewContext;
  std::shared_ptr<CardContract> _baseDataContainerContract;
  std::shared_ptr<Assets::AssetsManager> _assetsManager;
  std::shared_ptr<IRewardsStatus> _caseRewardData;
};

}  // namespace Implementations::UI
