/*
 * Runs shop offers: it checks them, takes the payment, grants the reward and remembers executed
 * one-time offers. Construct supplies the services, then Initialize loads the saved record into
 * _offers, replacing what was there, so it belongs before the first execution. TryExecute goes
 * from reward check to payment to grant to record, and raises events on the way. CheckExecution
 * reads the same _offers list, and ResetExecution removes entries from it.
 */
#include "Offers/Basics/OffersManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"
#include "Fundamentals/Specifics/Attributes/StringAttribute.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Offers/Specifics/Attributes/ExecutionAttribute.h"
#include "Purchases/Basics/ItemPrice.h"
#include "Purchases/Basics/PurchasesManager.h"
#include "Rewards/Basics/RewardsManager.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::Offers {
namespace {

// Written into the record by SerializeRecord; ReadRecord skips that member without comparing its
// value.
constexpr const char* kRecordTypeName =
    "System.Collections.Generic.Dictionary`2[[System.String],[Implementations.Offers.Offer, Game]], "
    "System.Private.CoreLib";

/// The only classes an executed-offers record may hold.
const Engine::TypeRegistry& OfferRecordTypes() {
  static Engine::TypeRegistry registry;
  // The initializer of a local static runs once, so the types are registered on the first call and
  // later calls return the filled registry.
  static const bool filled = [] {
    Engine::RegisterTypes<Engine::ISerializable, Fundamentals::IData, Fundamentals::ITag, Fundamentals::IAttribute,
                          Fundamentals::IAttributable, Fundamentals::Attributable, Fundamentals::StaticsTag,
                          Fundamentals::DynamicsTag, Fundamentals::StringAttribute, Fundamentals::IdAttribute,
                          Fundamentals::BoolAttribute, ExecutionAttribute, Offer>(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

// Turns the saved text into pairs of id and offer. One bad member throws, so the caller gets the
// whole record or nothing.
std::vector<std::pair<std::string, std::shared_ptr<Offer>>> ReadRecord(const std::string& text, const std::string& key) {
  const Engine::Json root = Engine::ParseJson(text, key);
  if (!root.is_object()) throw Engine::JsonError(key, "$", "expected an object of executed offers by offer id");
  std::vector<std::pair<std::string, std::shared_ptr<Offer>>> offers;
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (it.key() == Engine::kTypeMember) continue;
    // dump() quotes and escapes the id, so offer abc gives the path $["abc"].
    const std::string path = "$[" + Engine::Json(it.key()).dump() + "]";
    std::shared_ptr<Offer> offer;
    try {
      Engine::FromJson(*it, offer, key, OfferRecordTypes());
    } catch (const Engine::JsonError& error) {
      // The inner path starts at its own "$", which substr(1) drops: an error at $.x inside offer
      // abc is reported at $["abc"].x.
      throw Engine::JsonError(key, path + error.Path().substr(1), error.Expectation());
    }
    if (!offer) throw Engine::JsonError(key, path, "expected an offer, found null");
    // Lookups go by the member name and the offer carries its own id, so the two must agree.
    if (offer->Id() != it.key()) throw Engine::JsonError(key, path, "expected the offer's id to be its member name");
    offers.emplace_back(it.key(), std::move(offer));
  }
  return offers;
}

}  // namespace

void OffersManager::Construct(std::shared_ptr<OffersConfig> config, Purchases::PurchasesManager& purchasesManager,
                              Rewards::RewardsManager& rewardsManager, Database::DatabaseManager& databaseManager) {
  _config = config ? std::move(config) : std::make_shared<OffersConfig>();
  // The services are held as plain pointers, so they must outlive this manager.
  _purchasesManager = &purchasesManager;
  _rewardsManager = &rewardsManager;
  _databaseManager = &databaseManager;
}

void OffersManager::Initialize() {
  // Cleared first, so that a repeated call or an unreadable record leaves no old entries behind.
  _offers.clear();
  const std::string& key = _config->OffersDatabaseKey();
  if (_databaseManager->Contain(key)) {
    if (const std::optional<std::string> text = _databaseManager->TryReceive(key)) {
      try {
        _offers = ReadRecord(*text, key);
      } catch (const Engine::JsonError& error) {
        // An unreadable record does not stop the start: its key and the reason go to KeepAside,
        // and the manager goes on with an empty list.
        _databaseManager->KeepAside(key, error.what());
      }
    }
  }
  _isInitialized = true;
}

// True when the offer is used up: the record marks it executed and the configuration still lists
// it as NonConsumable. An offer since changed to Consumable can be bought again, although its
// entry remains.
bool OffersManager::CheckExecution(const std::string& id) const {
  auto found = std::find_if(_offers.begin(), _offers.end(), [&](const auto& entry) { return entry.first == id; });
  if (found == _offers.end() || !found->second->IsExecuted()) return false;
  auto data = _config->GetOfferByID(id);
  return data && data->Type() == OfferType::NonConsumable;
}

// Answers the opposite question to the overload that takes an id: true here means the offer can be
// executed now, not that it already was.
Engine::Task<bool> OffersManager::CheckExecution(std::shared_ptr<OfferData> offer) {
  if (!offer || CheckExecution(offer->Id())) co_return false;
  // A free offer asks nobody: the purchases service takes no null price.
  if (!offer->Price()) co_return true;
  co_return co_await _purchasesManager->CanPurchase(offer->Price());
}

// Takes the offer by value, so the coroutine keeps it alive across its suspensions. The early
// exits come before the payment, and a false result means that the offer's reward was not granted.
Engine::Task<bool> OffersManager::TryExecute(std::shared_ptr<OfferData> offer) {
  if (!offer) {
    Engine::Log::Error("OffersManager: TryExecute was given no offer data");
    co_return false;
  }
  const std::string id = offer->Id();
  if (CheckExecution(id)) co_return false;
  const std::shared_ptr<Services::Rewards::IReward> reward = offer->Reward();
  if (!reward) {
    Engine::Log::Error("Offer '{}' has no reward and is not executed", id);
    co_return false;
  }
  // Nothing is paid for a reward that cannot be received.
  if (!co_await _rewardsManager->CanReceive(reward)) {
    // Raised by hand, because this check does not pass through TryReceive, which raises the event
    // for a failed grant.
    OnReceiveFailed.Raise(reward);
    co_return false;
  }
  const std::shared_ptr<Services::Purchases::IPrice> price = offer->Price();
  // A null price skips the payment. After a refused payment nothing has to be undone, and
  // TryPurchase has already raised its event.
  if (price && !co_await TryPurchase(price)) co_return false;
  if (!co_await TryReceive(reward)) {
    // Only an item price can be returned: a price of 50 of some item comes back as a reward of 50
    // of that item. With a free offer the cast gives null and neither branch runs.
    if (const auto* itemPrice = dynamic_cast<const Purchases::ItemPrice*>(price.get())) {
      Engine::Log::Warning("Offer '{}': its reward was refused, so its price of {} {} is given back", id,
                           itemPrice->Amount(), itemPrice->ItemId());
      // Goes straight to the rewards manager, so the refund raises no OnReceived as if it were the
      // offer's reward.
      co_await _rewardsManager->TryReceive(
          std::make_shared<Rewards::ItemReward>(itemPrice->ItemId(), itemPrice->Amount()));
    } else if (price) {
      Engine::Log::Error("Offer '{}': its reward was refused after its price was paid, and that price cannot be given back", id);
    }
    co_return false;
  }
  // Consumable offers leave no entry, which is what lets them be bought repeatedly.
  if (offer->Type() == OfferType::NonConsumable) {
    // An entry may exist with its flag false; it is replaced rather than added again, so each id
    // stays once in the list.
    auto found = std::find_if(_offers.begin(), _offers.end(), [&](const auto& entry) { return entry.first == id; });
    if (found != _offers.end())
      found->second = std::make_shared<Offer>(id, true);
    else
      _offers.emplace_back(id, std::make_shared<Offer>(id, true));
    // The grant lands before the flag that says it was made.
    _databaseManager->ProvideQueuedNow();
    Save();
  }
  // Raised after the record is updated, so a listener that calls CheckExecution with the id of a
  // configured one-time offer gets true.
  OnOfferExecuted.Raise(offer);
  co_return true;
}

// Raises one of the two purchase events, according to the result, before the caller resumes.
Engine::Task<bool> OffersManager::TryPurchase(std::shared_ptr<Services::Purchases::IPrice> price) {
  const bool paid = co_await _purchasesManager->TryPurchase(price);
  (paid ? OnPurchased : OnPurchaseFailed).Raise(price);
  co_return paid;
}

Engine::Task<bool> OffersManager::TryReceive(std::shared_ptr<Services::Rewards::IReward> reward) {
  const bool received = co_await _rewardsManager->TryReceive(reward);
  (received ? OnReceived : OnReceiveFailed).Raise(reward);
  co_return received;
}

// Hands on the service's own task and raises no event, unlike TryPurchase.
Engine::Task<bool> OffersManager::CanPurchase(std::shared_ptr<Services::Purchases::IPrice> price) {
  return _purchasesManager->CanPurchase(std::move(price));
}

Engine::Task<bool> OffersManager::CanReceive(std::shared_ptr<Services::Rewards::IReward> reward) {
  return _rewardsManager->CanReceive(std::move(reward));
}

// A null offer gives a null status; otherwise the overload for prices answers.
std::shared_ptr<Services::Purchases::IPriceStatus> OffersManager::GetPriceStatus(const std::shared_ptr<OfferData>& offer) {
  return offer ? GetPriceStatus(offer->Price()) : nullptr;
}

std::shared_ptr<Services::Purchases::IPriceStatus> OffersManager::GetPriceStatus(
    const std::shared_ptr<Services::Purchases::IPrice>& price) {
  return _purchasesManager->GetPriceStatus(price);
}

std::shared_ptr<Services::Rewards::IRewardStatus> OffersManager::GetRewardStatus(const std::shared_ptr<OfferData>& offer) {
  return offer ? GetRewardStatus(offer->Reward()) : nullptr;
}

std::shared_ptr<Services::Rewards::IRewardStatus> OffersManager::GetRewardStatus(
    const std::shared_ptr<Services::Rewards::IReward>& reward) {
  return _rewardsManager->GetRewardStatus(reward);
}

// Makes a one-time offer available again by removing its entry. An unknown id returns early and
// writes nothing.
void OffersManager::ResetExecution(const std::string& id) {
  auto found = std::find_if(_offers.begin(), _offers.end(), [&](const auto& entry) { return entry.first == id; });
  if (found == _offers.end()) return;
  _offers.erase(found);
  Save();
}

// Builds the form that ReadRecord expects: one object with the type member and one member per
// offer, named by its id.
std::string OffersManager::SerializeRecord() const {
  Engine::Json root = Engine::Json::object();
  root[Engine::kTypeMember] = kRecordTypeName;
  for (const auto& [id, offer] : _offers) root[id] = Engine::ToJson(offer, OfferRecordTypes());
  return root.dump();
}

// Writes the whole record each time, not just the entry that changed.
void OffersManager::Save() { _databaseManager->ProvideImmediatly(_config->OffersDatabaseKey(), SerializeRecord()); }

}  // namespace Implementations::Offers
