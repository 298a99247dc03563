/*
 * Turns a rewards status into instantiated card views. Construct and SetCards or Serialize supply
 * the collaborators, Initialize the status, and Execute then merges the rewards and awaits one
 * card at a time, so cards are requested in merged order.
 */
#include "UI/Specifics/Behaviours/ShowRewardsBehaviour.h"

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/RectTransform.h"
#include "UI/Basics/BehaviourLists.h"
#include "UI/Basics/RewardsMerge.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Implementations::UI {

void ShowRewardsBehaviour::Construct(std::shared_ptr<Assets::AssetsManager> assetsManager) {
  _assetsManager = std::move(assetsManager);
}

void ShowRewardsBehaviour::SetCards(Engine::ComponentHandle<Engine::RectTransform> context,
                                    std::shared_ptr<CardContract> contract) {
  _cardViewContext = context;
  _baseDataContainerContract = std::move(contract);
}

void ShowRewardsBehaviour::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  _isExecuted = false;
  // Data of another type, or null, fails the cast and leaves the earlier status in place.
  if (auto status = std::dynamic_pointer_cast<IRewardsStatus>(data)) _caseRewardData = std::move(status);
}

Engine::Task<> ShowRewardsBehaviour::Execute() {
  if (_isExecuted) co_return;
  const auto hold = KeepAlive();
  // Set before the first await, so a second Execute or an Interrupt during loading cannot create
  // the cards twice.
  _isExecuted = true;
  if (!_assetsManager) ThrowMissingTarget("ShowRewardsBehaviour", "assets manager");
  if (!_baseDataContainerContract) ThrowMissingTarget("ShowRewardsBehaviour", "_baseDataContainerContract");
  // Precedes the status check, so the contract is queued even when there are no rewards to show.
  _assetsManager->EnqueueContract(_baseDataContainerContract);
  if (!_caseRewardData) co_return;
  // Rewards of 2 of item A, 1 of B and 3 of A give two cards: A with 5, then B with 1.
  const auto merged = MergeItemRewards(_caseRewardData->ItemRewards());
  for (const auto& reward : merged) {
    // Looked up again for each card, since the context may go away during the previous await; the
    // card is then requested with a null parent.
    Engine::RectTransform* context = _cardViewContext.Get();
    const auto card = co_await _assetsManager->GetAsset<BaseDataContainer>(
        _baseDataContainerContract, context != nullptr ? &context->GetGameObject().GetTransform() : nullptr);
    if (BaseDataContainer* view = card.Get()) view->Initialize(reward);
  }
}

void ShowRewardsBehaviour::Interrupt() {
  if (_isExecuted) return;
  // Returns without waiting for the cards, which keep arriving afterwards.
  Execute().Forget();
}

void ShowRewardsBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_cardViewContext", _cardViewContext);
  archive.Field("_baseDataContainerContract", _baseDataContainerContract);
}

}  // namespace Implementations::UI
