/*
 * Runs offers from payment to granted reward through the project's managers and handlers, then
 * checks item amounts, events and stored files. A Shop wires the chain: OffersManager turns to the
 * purchases side for an offer's price and to the rewards side for its reward, and both sides work
 * on the inventories of one EconomyWorld. The offer calls return tasks, which Shop::Await drives
 * frame by frame until they finish. Saved state is a map from file name to text, so Restart can
 * hand the files of one shop to the next and show what survives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Cases/Basics/CasesManager.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Levels/Basics/LevelsManager.h"
#include "Offers/Basics/OffersManager.h"
#include "Offers/Installers/OffersTypes.h"
#include "Offers/Specifics/Attributes/AlternativeOfferAttribute.h"
#include "Purchases/Basics/InAppPrice.h"
#include "Purchases/Basics/ItemPrice.h"
#include "Purchases/Basics/PurchasesManager.h"
#include "Purchases/Basics/PurchasesService.h"
#include "Purchases/Basics/VoidPrice.h"
#include "Purchases/Specifics/Handlers/ItemPriceHandler.h"
#include "Purchases/Specifics/Handlers/TestInAppPriceHandler.h"
#include "Purchases/Specifics/Handlers/VoidPriceHandler.h"
#include "Rewards/Basics/RewardRecords.h"
#include "Rewards/Basics/RewardsManager.h"
#include "Rewards/Basics/RewardsService.h"
#include "Rewards/Specifics/Handlers/CaseRewardHandler.h"
#include "Rewards/Specifics/Handlers/ComplexRewardHandler.h"
#include "Rewards/Specifics/Handlers/ItemRewardHandler.h"
#include "Support/EconomyWorld.h"

using namespace Implementations;

namespace {

using Services::Purchases::IPrice;
using Services::Rewards::IReward;

// A null price is allowed and makes an offer that costs nothing, as the "free" offer further down
// does. Price and reward are shared pointers and are moved into the offer.
std::shared_ptr<Offers::OfferData> MakeOffer(const std::string& id, Offers::OfferType type, std::shared_ptr<IPrice> price,
                                             std::shared_ptr<IReward> reward) {
  auto offer = std::make_shared<Offers::OfferData>();
  // The id is kept as an attribute under StaticsTag rather than set like type, price and reward.
  // Calls that name an offer by its text, such as CheckExecution("starter pack"), depend on it.
  offer->AddAttribute<Fundamentals::StaticsTag, Items::UniqueIdAttribute>(nullptr,
                                                                          std::make_shared<Items::UniqueIdAttribute>(id));
  offer->SetType(type);
  offer->SetPrice(std::move(price));
  offer->SetReward(std::move(reward));
  return offer;
}

/// The shop over the real services: 100 Bucks to start, the case "Weapon Case" (a pistol and
/// 3 weapon scrolls), the consumable "case offer" (60 Bucks for the case) and the one-time
/// "starter pack" (30 Bucks for 5 baseball cards and a rifle), executed offers under "Offers".
/// A restarted shop reads the files the previous one left.
struct Shop {
  // A null files pointer starts from empty storage. Otherwise the map is copied, so the caller's
  // map need not outlive the call.
  explicit Shop(const std::map<std::string, std::string>* files = nullptr) {
    Offers::RegisterOffersTypes(Engine::TypeRegistry::Instance());
    // The saved files must be in place before world.Start(), and before the managers below are
    // constructed over world.database, or a restart would begin like a new game.
    if (files) world.storage.files = *files;
    // These amounts apply to a new game. After a restart the saved inventory wins: a shop that had
    // paid 60 comes back with 40 Bucks, not 100.
    world.inventoriesConfig->SetInitialItems({{"Main", {{"Bucks", 100}}}});
    world.Start();

    auto levelsConfig = std::make_shared<Levels::LevelsConfig>();
    levelsConfig->SetLevelsDatabaseKey("Levels");
    levels.Construct(levelsConfig, world.database);

    auto weaponCase = std::make_shared<Cases::CaseData>();
    weaponCase->AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(
        nullptr, std::make_shared<Fundamentals::IdAttribute>("Weapon Case"));
    // Both rewards sit in one inner list. The tests count on an opening that grants the pistol and
    // the three scrolls together, so a second inner list could make the expected amounts
    // uncertain.
    weaponCase->SetRandomRewards({{std::make_shared<Rewards::ItemReward>("Pistol", 1),
                                   std::make_shared<Rewards::ItemReward>("Weapon Scroll", 3)}});
    auto casesConfig = std::make_shared<Cases::CasesConfig>();
    casesConfig->SetCaseDatas({weaponCase});
    // The wiring is circular: cases needs rewardsService, caseRewards needs cases, and
    // rewardsService needs caseRewards. It is resolved by passing the service on while it has no
    // handlers yet and constructing it further down.
    cases.Construct(casesConfig, world.database, rewardsService);
    cases.Initialize();

    // The same loop exists here, since complexRewards hands the parts of a bundle back to this
    // manager. The manager therefore comes before the handler, and the handler before the service
    // that lists it.
    rewards.Construct(rewardsService, std::make_shared<Rewards::LevelsRewardsConfig>(), levels);
    itemRewards->Construct(world.inventories, world.items);
    caseRewards->Construct(cases);
    complexRewards->Construct(rewards);
    rewardsService.Construct({itemRewards, caseRewards, complexRewards});
    itemPrices->Construct(world.inventories);
    // A kind of price needs a handler in this list to be payable. The three here cover the item,
    // void and in-app prices that the tests build.
    purchasesService.Construct({itemPrices, std::make_shared<Purchases::VoidPriceHandler>(),
                                std::make_shared<Purchases::TestInAppPriceHandler>()});
    purchases.Construct(purchasesService);

    config->SetOffersDatabaseKey("Offers");
    // Just the two standing offers are configured. A test that adds its own offers replaces this
    // list through config, and has to name these two again if it still needs them.
    config->SetOffers({caseOffer, starterPack});
    offers.Construct(config, purchases, rewards, world.database);
    offers.Initialize();
  }

  // Returns the result of the whole attempt: false means the offer was refused or failed, and the
  // amounts tell which side effects took place.
  bool Execute(const std::shared_ptr<Offers::OfferData>& offer) { return Await(offers.TryExecute(offer)); }
  // A task that is complete on entry runs no frame at all. The test of the immediate write relies
  // on this, because a frame run here could let a queued write land.
  bool Await(const Engine::Task<bool>& task) {
    // The limit of 60 rounds turns a task that never finishes into a failed expectation instead of
    // a hanging test run.
    for (int frame = 0; frame < 60 && !task.IsCompleted(); ++frame) world.Settle(1);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  int Amount(const std::string& dataId) const { return world.inventories.GetItemAmountByDataId(dataId); }

  // Members are destroyed in reverse order of declaration, so world, whose database and
  // inventories are passed to the managers below, outlives them. Keep it first.
  TestSupport::EconomyWorld world;
  Levels::LevelsManager levels;
  Cases::CasesManager cases;
  Services::Rewards::RewardsService rewardsService;
  Rewards::RewardsManager rewards;
  std::shared_ptr<Rewards::ItemRewardHandler> itemRewards = std::make_shared<Rewards::ItemRewardHandler>();
  std::shared_ptr<Rewards::CaseRewardHandler> caseRewards = std::make_shared<Rewards::CaseRewardHandler>();
  std::shared_ptr<Rewards::ComplexRewardHandler> complexRewards = std::make_shared<Rewards::ComplexRewardHandler>();
  Services::Purchases::PurchasesService purchasesService;
  std::shared_ptr<Purchases::ItemPriceHandler> itemPrices = std::make_shared<Purchases::ItemPriceHandler>();
  Purchases::PurchasesManager purchases;
  // The offers are built by member initialisers, which run before the constructor body, so
  // config->SetOffers can already use them there.
  std::shared_ptr<Offers::OfferData> caseOffer =
      MakeOffer("case offer", Offers::OfferType::Consumable, std::make_shared<Purchases::ItemPrice>("Bucks", 60),
                std::make_shared<Rewards::CaseReward>("Weapon Case"));
  std::shared_ptr<Offers::OfferData> starterPack = MakeOffer(
      "starter pack", Offers::OfferType::NonConsumable, std::make_shared<Purchases::ItemPrice>("Bucks", 30),
      std::make_shared<Rewards::ComplexReward>(Rewards::ComplexReward::RewardList{
          std::make_shared<Rewards::ItemReward>("Baseball Cards", 5), std::make_shared<Rewards::ItemReward>("Rifle", 1)}));
  // The tests keep access to the same config object the manager received, which lets them change
  // the offer list while the shop is running.
  std::shared_ptr<Offers::OffersConfig> config = std::make_shared<Offers::OffersConfig>();
  Offers::OffersManager offers;
};

/// Quits the shop and starts a new one over the files it left.
void Restart(std::unique_ptr<Shop>& shop) {
  // The files are copied out first because the reset destroys the storage that holds them.
  // Whatever the old shop might write while it is torn down is not part of the copy.
  const std::map<std::string, std::string> files = shop->world.storage.files;
  // The old shop goes before the new one is made, so two shops never exist side by side.
  // References taken from the old one, such as its storage files, end here.
  shop.reset();
  shop = std::make_unique<Shop>(&files);
}

// Traces one purchase: 100 Bucks less 60 leaves 40, the opened case adds 1 pistol and 3 scrolls,
// and a second try is refused because 40 is less than 60.
TEST(Offers, TheCaseOfferPaysBucksOpensTheCaseAndItsItemsLandInTheDefaultInventory) {
  auto shop = std::make_unique<Shop>();
  std::vector<std::string> events;
  shop->offers.OnPurchased.Subscribe([&](const auto&) { events.push_back("purchased"); });
  shop->offers.OnReceived.Subscribe([&](const auto&) { events.push_back("received"); });
  shop->offers.OnOfferExecuted.Subscribe([&](const auto& offer) { events.push_back("executed " + offer->Id()); });

  // Checking takes nothing: the execution after it still finds the full 100 Bucks and ends at 40.
  EXPECT_TRUE(shop->Await(shop->offers.CheckExecution(shop->caseOffer)));
  ASSERT_TRUE(shop->Execute(shop->caseOffer));
  // The order matters: payment comes first, then the reward, and the offer is announced as
  // executed last.
  EXPECT_EQ(events, (std::vector<std::string>{"purchased", "received", "executed case offer"}));
  EXPECT_EQ(shop->Amount("Bucks"), 40);
  EXPECT_EQ(shop->Amount("Pistol"), 1);
  EXPECT_EQ(shop->Amount("Weapon Scroll"), 3);
  // GetRewardStatus returns a general status. The cast succeeds for an offer whose reward is a
  // case, and the result lists what the opening gave.
  auto status = std::dynamic_pointer_cast<Rewards::CaseRewardStatus>(shop->offers.GetRewardStatus(shop->caseOffer));
  ASSERT_TRUE(status);
  EXPECT_EQ(status->CaseId, "Weapon Case");
  EXPECT_EQ(status->Rewards.size(), 2u);
  EXPECT_TRUE(shop->offers.Offers().empty()) << "a consumable offer leaves no trace";

  EXPECT_FALSE(shop->Await(shop->offers.CheckExecution(shop->caseOffer))) << "40 Bucks do not pay 60";
  EXPECT_FALSE(shop->Execute(shop->caseOffer));
  EXPECT_EQ(shop->Amount("Bucks"), 40);
  EXPECT_EQ(shop->Amount("Pistol"), 1);

  // Queued writes land here, so the missing file below means that nothing was recorded, not that
  // the write is still on its way.
  shop->world.Settle();
  EXPECT_FALSE(shop->world.storage.files.contains("Offers.database"));
  Restart(shop);
  Shop& restarted = *shop;
  EXPECT_EQ(restarted.Amount("Bucks"), 40);
  EXPECT_EQ(restarted.Amount("Pistol"), 1);
  EXPECT_EQ(restarted.Amount("Weapon Scroll"), 3);
  EXPECT_EQ(restarted.cases.CasesOpeningsCounts(), (std::vector<std::pair<std::string, int>>{{"Weapon Case", 2}}));
}

// The single purchase takes 30 of 100 Bucks and leaves 70. The refused second try, the restart and
// the refused third try must all keep that amount.
TEST(Offers, AOneTimeOfferIsWrittenAtOnceAndRefusedAgainAlsoAfterARestart) {
  auto shop = std::make_unique<Shop>();
  ASSERT_TRUE(shop->Execute(shop->starterPack));
  // Written at once: no frame has run for a queued write yet.
  const auto& files = shop->world.storage.files;
  // files is a reference into the current shop's storage, so it may be used only before the
  // Restart below.
  ASSERT_TRUE(files.contains("Offers.database"));
  EXPECT_NE(files.at("Offers.database").find("\"starter pack\""), std::string::npos) << files.at("Offers.database");
  // The saved text carries the type name of the execution attribute. Renaming it would leave
  // existing saves naming a type that is no longer there.
  EXPECT_NE(files.at("Offers.database").find("Implementations.Offers.ExecutionAttribute, Game"), std::string::npos);
  // The two overloads answer different questions. Given an id, CheckExecution says whether the
  // offer has been executed; given the offer, it returns a task saying whether it can be executed
  // now. For a bought one-time offer they are true and false.
  EXPECT_TRUE(shop->offers.CheckExecution("starter pack"));
  EXPECT_FALSE(shop->Await(shop->offers.CheckExecution(shop->starterPack))) << "executed: the price is not even asked";
  EXPECT_FALSE(shop->Execute(shop->starterPack));
  EXPECT_EQ(shop->Amount("Bucks"), 70);
  EXPECT_EQ(shop->Amount("Baseball Cards"), 5);

  Restart(shop);
  Shop& restarted = *shop;
  EXPECT_TRUE(restarted.offers.CheckExecution("starter pack"));
  EXPECT_FALSE(restarted.Execute(restarted.starterPack));
  EXPECT_EQ(restarted.Amount("Bucks"), 70);
  EXPECT_EQ(restarted.Amount("Baseball Cards"), 5);
  EXPECT_EQ(restarted.Amount("Rifle"), 1);

  // Clearing the record gives back no money and takes no items. The next purchase pays again, from
  // 70 Bucks down to 40.
  restarted.offers.ResetExecution("starter pack");
  EXPECT_FALSE(restarted.offers.CheckExecution("starter pack"));
  EXPECT_TRUE(restarted.Execute(restarted.starterPack)) << "after a reset it can be bought again";
  EXPECT_EQ(restarted.Amount("Bucks"), 40);

  // An entry whose offer is no longer configured does not count as executed.
  restarted.config->SetOffers({restarted.caseOffer});
  // The manager sees the replaced list without a new Initialize, because it was given this same
  // config object.
  EXPECT_FALSE(restarted.offers.CheckExecution("starter pack"));
}

// Plays a quit at three points of one purchase by stopping the storage while the shop in memory
// carries on. After the restart, payment and grant must agree, whichever of the two outcomes was
// saved.
TEST(Offers, AQuitBetweenPaymentAndGrantLeavesBothOrNeither) {
  const struct {
    const char* stopPoint;
    // Whether the restarted shop is expected to find the offer recorded as executed.
    bool flagLanded;
  } cases[] = {
      {"after the payment", false},
      {"after the grant", false},
      {"right after the executed flag", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stopPoint);
    auto shop = std::make_unique<Shop>();
    // Lets writes still queued from the start land before the purchase, so that the stop cuts into
    // the purchase alone.
    shop->world.Settle();
    const std::string stop = c.stopPoint;
    // The handler runs inside the execution, between payment and grant, so the storage stops at
    // exactly that step.
    if (stop == "after the payment") shop->offers.OnPurchased.Subscribe([&](const auto&) { shop->world.storage.Stop(); });
    if (stop == "after the grant") shop->offers.OnReceived.Subscribe([&](const auto&) { shop->world.storage.Stop(); });
    // Here the storage is told to stop by file name, once the record of executed offers has been
    // written.
    if (stop == "right after the executed flag") shop->world.storage.stopAfter = "Offers.database";
    // The execution still succeeds, because the stop concerns the files and not the running shop.
    // Its effect shows after the restart.
    ASSERT_TRUE(shop->Execute(shop->starterPack));
    shop->world.Settle();

    Restart(shop);
  Shop& restarted = *shop;
    EXPECT_EQ(restarted.offers.CheckExecution("starter pack"), c.flagLanded);
    // Paid means 100 less 30. If neither payment nor grant was saved, the restarted shop holds 100
    // Bucks and no pack items, which is accepted too.
    const bool paid = restarted.Amount("Bucks") == 70;
    const bool granted = restarted.Amount("Baseball Cards") == 5 && restarted.Amount("Rifle") == 1;
    EXPECT_EQ(paid, granted) << "Bucks " << restarted.Amount("Bucks") << ", cards " << restarted.Amount("Baseball Cards");
    if (c.flagLanded) EXPECT_TRUE(granted) << "the flag never lands without the grant";
  }
}

TEST(Offers, NothingIsKeptPaidForARewardThatCannotBeReceivedAndFreeOffersArePayable) {
  auto shop = std::make_unique<Shop>();
  auto missingCase = MakeOffer("broken", Offers::OfferType::NonConsumable, std::make_shared<Purchases::ItemPrice>("Bucks", 50),
                               std::make_shared<Rewards::CaseReward>("No Such Case"));
  // The bundle fails halfway: its first part, the known case, can be granted, while the second
  // names an unknown item. The payment has already been made by then, so this exercises the
  // refund.
  auto unknownItem = MakeOffer("unknown item", Offers::OfferType::Consumable,
                               std::make_shared<Purchases::ItemPrice>("Bucks", 50),
                               std::make_shared<Rewards::ComplexReward>(Rewards::ComplexReward::RewardList{
                                   std::make_shared<Rewards::CaseReward>("Weapon Case"),
                                   std::make_shared<Rewards::ItemReward>("No Such Item", 1)}));
  auto free = MakeOffer("free", Offers::OfferType::NonConsumable, nullptr, std::make_shared<Rewards::ItemReward>("Bucks", 5));
  auto voidPrice = MakeOffer("void", Offers::OfferType::Consumable, std::make_shared<Purchases::VoidPrice>(),
                             std::make_shared<Rewards::ItemReward>("Bucks", 1));
  auto inApp = MakeOffer("in app", Offers::OfferType::Consumable, std::make_shared<Purchases::InAppPrice>(),
                         std::make_shared<Rewards::ItemReward>("Bucks", 1));
  shop->config->SetOffers({shop->caseOffer, shop->starterPack, missingCase, unknownItem, free, voidPrice, inApp});
  int failedReceipts = 0;
  // Counts announced failures. The missing case must raise exactly one.
  shop->offers.OnReceiveFailed.Subscribe([&](const auto&) { ++failedReceipts; });

  EXPECT_FALSE(shop->Execute(missingCase));
  EXPECT_EQ(shop->Amount("Bucks"), 100) << "never taken";
  EXPECT_EQ(failedReceipts, 1);
  // A failed one-time offer must not be recorded as executed, or the player could never buy it
  // again.
  EXPECT_FALSE(shop->offers.CheckExecution("broken"));

  const int bucksBefore = shop->Amount("Bucks");
  EXPECT_FALSE(shop->Execute(unknownItem));
  EXPECT_EQ(shop->Amount("Bucks"), bucksBefore) << "a payment whose reward failed on the way is given back";

  EXPECT_TRUE(shop->Await(shop->offers.CheckExecution(free))) << "an offer without a price is payable";
  EXPECT_TRUE(shop->Execute(free));
  // Being free does not make an offer repeatable: it is NonConsumable, so its first execution uses
  // it up.
  EXPECT_FALSE(shop->Execute(free));
  EXPECT_TRUE(shop->Execute(voidPrice));
  // The free offer gave 5 once and the void-priced one gave 1, so the sum is 6. The refused second
  // try added nothing.
  EXPECT_EQ(shop->Amount("Bucks"), bucksBefore + 6);
  EXPECT_FALSE(shop->Execute(inApp)) << "the game has no store connection, so a store purchase is refused";
  EXPECT_EQ(shop->config->GetInAppOfferByID(""), inApp);
}

TEST(Offers, AnUnreadableRecordIsKeptAsideAndAnAlternativeNamesItsOffer) {
  // The text is valid JSON, but the entry is a bare number where a record is expected, so reading
  // fails at the content and not at the syntax.
  std::map<std::string, std::string> files{{"Offers.database", "{\"starter pack\": 12}"}};
  auto shop = std::make_unique<Shop>(&files);
  // A bad record must not stop the shop: initialisation finishes and starts with no executed
  // offers.
  EXPECT_TRUE(shop->offers.IsInitialized());
  EXPECT_TRUE(shop->offers.Offers().empty());
  EXPECT_FALSE(shop->world.storage.files.contains("Offers.database"));
  EXPECT_TRUE(shop->world.storage.files.contains("Offers.database.unreadable")) << "kept aside, not overwritten";

  Offers::AlternativeOfferAttribute alternative;
  int changes = 0;
  alternative.OnValueChanged.Subscribe([&](const auto&) { ++changes; });
  alternative.SetValue(shop->caseOffer);
  // Setting the same pointer again must raise no event, so the counter stays at 1.
  alternative.SetValue(shop->caseOffer);
  EXPECT_EQ(changes, 1) << "the same asset changes nothing";
  auto copy = std::dynamic_pointer_cast<Offers::AlternativeOfferAttribute>(alternative.CopyInstance());
  ASSERT_TRUE(copy);
  // The copied attribute points to the same offer object; the offer itself is not cloned.
  EXPECT_EQ(copy->Value(), shop->caseOffer);
}

}  // namespace
