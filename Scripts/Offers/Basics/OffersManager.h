#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Injection/IInitializable.h"
#include "Engine/Tasks/Task.h"
#include "Offers/Basics/Offer.h"
#include "Offers/Basics/OffersConfig.h"
#include "Purchases/Basics/IPurchasesService.h"
#include "Rewards/Basics/IRewardsService.h"

namespace Implementations::Database {
class DatabaseManager;
}
namespace Implementations::Purchases {
class PurchasesManager;
}
namespace Implementations::Rewards {
class RewardsManager;
}

namespace Implementations::Offers {

/// Executes offers (pay, then receive) and remembers the executed one-time offers in a
/// record under the configured key, written at once. Also the general pay-and-receive
/// front with events.
///
/// An execution never keeps a payment without its reward: the reward is checked before
/// anything is paid, and a payment whose reward is refused after all is refunded when it
/// was an item price. Before the executed flag is written, every queued record (the
/// inventories holding the grant) is written, so a quit right after the flag loses nothing.
class OffersManager : public Engine::IInitializable {
 public:
  Engine::Event<const std::shared_ptr<OfferData>&> OnOfferExecuted;
  Engine::Event<const std::shared_ptr<Services::Purchases::IPrice>&> OnPurchased;
  Engine::Event<const std::shared_ptr<Services::Purchases::IPrice>&> OnPurchaseFailed;
  Engine::Event<const std::shared_ptr<Services::Rewards::IReward>&> OnReceived;
  Engine::Event<const std::shared_ptr<Services::Rewards::IReward>&> OnReceiveFailed;

  void Construct(std::shared_ptr<OffersConfig> config, Purchases::PurchasesManager& purchasesManager,
                 Rewards::RewardsManager& rewardsManager, Database::DatabaseManager& databaseManager);
  /// Reads the executed offers; an unreadable record is kept aside (logged) and the run
  /// starts with none. Nothing is seeded or written.
  void Initialize() override;
  bool IsInitialized() const { return _isInitialized; }

  /// True when the id is a configured one-time offer that was executed.
  bool CheckExecution(const std::string& id) const;
  /// Whether the offer can be executed now: not an executed one-time offer, and its price
  /// payable (an offer without a price is payable).
  Engine::Task<bool> CheckExecution(std::shared_ptr<OfferData> offer);
  /// Pays and grants the offer; false (and nothing kept paid) when it cannot be done.
  Engine::Task<bool> TryExecute(std::shared_ptr<OfferData> offer);

  Engine::Task<bool> TryPurchase(std::shared_ptr<Services::Purchases::IPrice> price);
  Engine::Task<bool> TryReceive(std::shared_ptr<Services::Rewards::IReward> reward);
  Engine::Task<bool> CanPurchase(std::shared_ptr<Services::Purchases::IPrice> price);
  Engine::Task<bool> CanReceive(std::shared_ptr<Services::Rewards::IReward> reward);
  std::shared_ptr<Services::Purchases::IPriceStatus> GetPriceStatus(const std::shared_ptr<OfferData>& offer);
  std::shared_ptr<Services::Purchases::IPriceStatus> GetPriceStatus(const std::shared_ptr<Services::Purchases::IPrice>& price);
  std::shared_ptr<Services::Rewards::IRewardStatus> GetRewardStatus(const std::shared_ptr<OfferData>& offer);
  std::shared_ptr<Services::Rewards::IRewardStatus> GetRewardStatus(const std::shared_ptr<Services::Rewards::IReward>& reward);

  std::shared_ptr<OfferData> GetOfferData(const std::string& id) const { return _config->GetOfferByID(id); }
  /// Forgets an executed offer and writes the record at once.
  void ResetExecution(const std::string& id);

  /// The executed offers in insertion order.
  const std::vector<std::pair<std::string, std::shared_ptr<Offer>>>& Offers() const { return _offers; }
  /// The record's text now.
  std::string SerializeRecord() const;

 private:
  void Save();

  std::shared_ptr<OffersConfig> _config;
  Purchases::PurchasesManager* _purchasesManager = nullptr;
  Rewards::RewardsManager* _rewardsManager = nullptr;
  Database::DatabaseManager* _databaseManager = nullptr;
  std::vector<std::pair<std::string, std::shared_ptr<Offer>>> _offers;  // offer id -> record, insertion order
  bool _isInitialized = false;
};

}  // namespace Implementations::Offers
