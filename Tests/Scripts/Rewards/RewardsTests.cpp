/*
 * Tests rewards, cases, tokens and purchases as one connected economy. A reward goes through the
 * rewards manager and service to the handler for its class, which changes the inventories, the
 * tokens or the cases; an opened case sends its own set back through the same service, and a
 * bundle does so through the manager. Purchases take a separate route, from their service to a
 * price handler that draws on the inventories. Results arrive as tasks, so the tests advance the
 * world frame by frame until they complete. Balances build up within a test, while each test gets
 * a fresh fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Cases/Basics/CasesManager.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Levels/Basics/LevelsManager.h"
#include "Purchases/Basics/InAppPrice.h"
#include "Purchases/Basics/ItemPrice.h"
#include "Purchases/Basics/PurchasesService.h"
#include "Purchases/Basics/UpgradePrice.h"
#include "Purchases/Basics/VoidPrice.h"
#include "Purchases/Installers/PurchasesTypes.h"
#include "Purchases/Specifics/Handlers/ItemPriceHandler.h"
#include "Purchases/Specifics/Handlers/TestInAppPriceHandler.h"
#include "Purchases/Specifics/Handlers/VoidPriceHandler.h"
#include "Rewards/Basics/RewardRecords.h"
#include "Rewards/Basics/RewardsManager.h"
#include "Rewards/Basics/RewardsService.h"
#include "Rewards/Installers/RewardsTypes.h"
#include "Rewards/Specifics/Handlers/CaseRewardHandler.h"
#include "Rewards/Specifics/Handlers/ComplexRewardHandler.h"
#include "Rewards/Specifics/Handlers/ItemRewardHandler.h"
#include "Rewards/Specifics/Handlers/TokenRewardHandler.h"
#include "Support/EconomyWorld.h"
#include "Tokens/Basics/TokensManager.h"

using namespace Implementations;

namespace {

// Completion is checked before each frame, so a task that is already done advances nothing. The
// loop gives up after 60 frames, and a task still open then is reported as a failure.
template <class T>
T Await(TestSupport::EconomyWorld& world, const Engine::Task<T>& task) {
  for (int frame = 0; frame < 60 && !task.IsCompleted(); ++frame) world.Settle(1);
  EXPECT_TRUE(task.IsCompleted());
  return task.Result();
}

// Builds a case without a config file. The determined map goes from opening number to the set paid
// at that opening; the random vector holds alternative sets, each a full list of rewards.
std::shared_ptr<Cases::CaseData> MakeCase(const std::string& id, std::map<int, Cases::CaseData::RewardList> determined,
                                          std::vector<Cases::CaseData::RewardList> random) {
  auto data = std::make_shared<Cases::CaseData>();
  // The id is an attribute under the statics tag rather than a plain field, so a case built
  // without this step would have no id to be found by.
  data->AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(nullptr,
                                                                          std::make_shared<Fundamentals::IdAttribute>(id));
  data->SetDeterminedRewards(std::move(determined));
  data->SetRandomRewards(std::move(random));
  return data;
}

/// The economy with its services built as the bootstrap scene builds them: 20 basic levels,
/// the four reward handlers, the item, free and store price handlers, the token
/// "First Case Opened" and the case "Level Case" (first opening 150 Bucks and the token,
/// later openings 100 Bucks).
class EconomyTest : public testing::Test {
 protected:
  EconomyTest() {
    Rewards::RegisterRewardsTypes(Engine::TypeRegistry::Instance());
    Purchases::RegisterPurchasesTypes(Engine::TypeRegistry::Instance());
    // Set before Start so that the world begins with it. These 100 Bucks are the opening balance
    // behind the amounts expected in the tests.
    world.inventoriesConfig->SetInitialItems({{"Main", {{"Bucks", 100}}}});
    world.Start();

    auto levelsConfig = std::make_shared<Levels::LevelsConfig>();
    levelsConfig->SetLevelsDatabaseKey("Levels");
    // The levels carry no data because these tests need just their number: with twenty entries,
    // level 21 is the first one past the table.
    for (int level = 1; level <= 20; ++level) levelsConfig->BasicsLevelsDatas()[level] = nullptr;
    levels.Construct(levelsConfig, world.database);

    auto tokensConfig = std::make_shared<Tokens::TokensConfig>();
    tokensConfig->SetTokensDatabaseKey("Tokens");
    tokensConfig->SetTokens({std::make_shared<Tokens::Token>("First Case Opened")});
    tokens.Construct(tokensConfig, world.database);
    tokens.Initialize();

    auto casesConfig = std::make_shared<Cases::CasesConfig>();
    casesConfig->SetCaseDatas({MakeCase("Level Case",
                                        {{1,
                                          {std::make_shared<Rewards::ItemReward>("Bucks", 150),
                                           std::make_shared<Rewards::TokenReward>("First Case Opened")}}},
                                        {{std::make_shared<Rewards::ItemReward>("Bucks", 100)}})});
    // The service has no handlers yet at this point. The dependencies form a ring: cases need the
    // service, the service needs the case handler, and that handler needs cases. The ring is
    // closed by giving the service its handlers last.
    cases.Construct(casesConfig, world.database, rewardsService);
    cases.Initialize();

    rewardsConfig = std::make_shared<Rewards::LevelsRewardsConfig>();
    rewards.Construct(rewardsService, rewardsConfig, levels);
    itemRewards->Construct(world.inventories, world.items);
    tokenRewards->Construct(tokens);
    caseRewards->Construct(cases);
    complexRewards->Construct(rewards);
    // Runs after the four handlers have received their own dependencies, so the service never
    // holds one that is half built.
    rewardsService.Construct({itemRewards, tokenRewards, caseRewards, complexRewards});

    itemPrices->Construct(world.inventories);
    purchasesService.Construct({itemPrices, std::make_shared<Purchases::VoidPriceHandler>(),
                                std::make_shared<Purchases::TestInAppPriceHandler>()});
  }

  // Sends the reward through the manager, as the game's entry point, and waits for the outcome.
  // False means that at least a part was refused, not that nothing was granted.
  bool Receive(std::shared_ptr<Services::Rewards::IReward> reward) { return Await(world, rewards.TryReceive(reward)); }
  int Bucks() const { return world.inventories.GetItemAmountByDataId("Bucks"); }

  // Declared first and therefore destroyed last, because the managers below are constructed with
  // its database and inventories.
  TestSupport::EconomyWorld world;
  Levels::LevelsManager levels;
  Tokens::TokensManager tokens;
  Cases::CasesManager cases;
  Services::Rewards::RewardsService rewardsService;
  // Starts empty and stays reachable because tests fill its tables after the manager has been
  // built on it; the manager shares this object and so sees the changes.
  std::shared_ptr<Rewards::LevelsRewardsConfig> rewardsConfig;
  Rewards::RewardsManager rewards;
  // The handlers keep their concrete types here so that the fixture can construct them and the
  // tests can compare or query them, while the services share ownership.
  std::shared_ptr<Rewards::ItemRewardHandler> itemRewards = std::make_shared<Rewards::ItemRewardHandler>();
  std::shared_ptr<Rewards::TokenRewardHandler> tokenRewards = std::make_shared<Rewards::TokenRewardHandler>();
  std::shared_ptr<Rewards::CaseRewardHandler> caseRewards = std::make_shared<Rewards::CaseRewardHandler>();
  std::shared_ptr<Rewards::ComplexRewardHandler> complexRewards = std::make_shared<Rewards::ComplexRewardHandler>();
  Services::Purchases::PurchasesService purchasesService;
  std::shared_ptr<Purchases::ItemPriceHandler> itemPrices = std::make_shared<Purchases::ItemPriceHandler>();
};

TEST_F(EconomyTest, RoutingFindsTheBaseClassHandlerOnceAndCachesItPerPriceClass) {
  // Later sizes are compared with this starting value instead of a literal, so a further handler
  // in the fixture does not upset the test.
  const std::size_t registered = purchasesService.MapSize();
  auto upgrade = std::make_shared<Purchases::UpgradePrice>();
  auto first = purchasesService.GetPriceHandler(*upgrade);
  EXPECT_EQ(first, itemPrices) << "an upgrade price is paid as the item price it derives from";
  EXPECT_EQ(purchasesService.MapSize(), registered + 1) << "the upgrade class is stored after its first lookup";
  // A different object of the same class finds the stored entry, which shows that the map is keyed
  // by class and not by instance.
  EXPECT_EQ(purchasesService.GetPriceHandler(Purchases::UpgradePrice()), itemPrices);
  EXPECT_EQ(purchasesService.MapSize(), registered + 1) << "the second lookup is direct";
  EXPECT_EQ(purchasesService.GetPriceHandler(Purchases::ItemPrice("Bucks", 1)), itemPrices);
  EXPECT_EQ(purchasesService.MapSize(), registered + 1) << "a registered class adds nothing";

  // A second service that knows item prices alone. For a price class it cannot route, lookups give
  // null and both tasks complete with false, so callers need no exception handling for an
  // unsupported price.
  Services::Purchases::PurchasesService withoutStore;
  withoutStore.Construct({itemPrices});
  auto store = std::make_shared<Purchases::InAppPrice>();
  EXPECT_EQ(withoutStore.GetPriceHandler(*store), nullptr);
  EXPECT_EQ(withoutStore.GetPriceStatus(store), nullptr);
  EXPECT_FALSE(Await(world, withoutStore.CanPurchase(store)));
  EXPECT_FALSE(Await(world, withoutStore.TryPurchase(store)));

  EXPECT_THROW(withoutStore.Construct({itemPrices, std::make_shared<Purchases::ItemPriceHandler>()}),
               std::invalid_argument)
      << "two handlers for one class";
}

TEST_F(EconomyTest, PricesPayFromTheFirstEntryAndRefuseWhatCannotBePaid) {
  // One row per attempt; bucksAfter is the balance before the refund at the end of the loop. A
  // price of -30 charged as it stands would turn 100 into 130, so the row expects a refusal and an
  // unchanged 100.
  const struct {
    const char* what;
    std::shared_ptr<Services::Purchases::IPrice> price;
    bool paid;
    int bucksAfter;
  } cases[] = {
      {"an item price held", std::make_shared<Purchases::ItemPrice>("Bucks", 30), true, 70},
      {"more than held", std::make_shared<Purchases::ItemPrice>("Bucks", 500), false, 100},
      {"a negative price, which would pay the player", std::make_shared<Purchases::ItemPrice>("Bucks", -30), false, 100},
      {"a kind not owned", std::make_shared<Purchases::ItemPrice>("Weapon Scroll", 1), false, 100},
      {"a free price", std::make_shared<Purchases::VoidPrice>(), true, 100},
      {"a store purchase, with no store to pay it", std::make_shared<Purchases::InAppPrice>(), false, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestSupport::EconomyWorld& w = world;
    const int before = Bucks();
    EXPECT_EQ(Await(w, purchasesService.TryPurchase(c.price)), c.paid);
    EXPECT_EQ(Bucks(), c.bucksAfter);
    // Gives back what the row spent so that each row starts from 100: after the first row the
    // balance is 70 and 100 - 70 = 30 is added. A free price is paid too but changes nothing, and
    // so needs no refund.
    if (c.paid && before != Bucks()) world.inventories.AddItem("Bucks", before - Bucks());
  }
}

TEST_F(EconomyTest, LevelRewardsFollowTheTableTheLoopAndTheLoseShare) {
  // The last argument marks the entries that are also paid for a loss or a replay: here the Bucks
  // are, the scrolls are not.
  rewardsConfig->SetLevelsRewards({{3, {Levels::LevelRewardData("Bucks", 40, true), Levels::LevelRewardData("Weapon Scroll", 2, false)}}});
  // Each loop reward is followed by its growth per level past the basic ones. Level 25 therefore
  // pays 100 + 5 x 10 = 150 Bucks and 1 + 5 x 1 = 6 scrolls.
  rewardsConfig->SetLoop(Levels::LevelRewardData("Bucks", 100, true), 10, Levels::LevelRewardData("Weapon Scroll", 1, false), 1);
  // Reduces rewards to id and amount, since comparing the lists directly would compare pointers.
  auto amounts = [](const std::vector<std::shared_ptr<Rewards::ItemReward>>& list) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& reward : list) out.emplace_back(reward->ItemId(), reward->Amount());
    return out;
  };
  using Pairs = std::vector<std::pair<std::string, int>>;
  // 20 basic levels: level 25 is 5 past them.
  EXPECT_EQ(amounts(rewards.GetLevelWinReward(25, false)), (Pairs{{"Bucks", 150}, {"Weapon Scroll", 6}}));
  EXPECT_EQ(amounts(rewards.GetLevelWinReward(25, true)), (Pairs{{"Bucks", 150}})) << "a replay pays the lose entries";
  // The share applies to the grown amount: 150 x 0.5 = 75. The scrolls are left out altogether,
  // not scaled.
  EXPECT_EQ(amounts(rewards.GetLevelLoseReward(25, 0.5f)), (Pairs{{"Bucks", 75}}));
  // Level 3 is within the basic levels, so its own table row is paid and the loop plays no part.
  EXPECT_EQ(amounts(rewards.GetLevelWinReward(3, false)), (Pairs{{"Bucks", 40}, {"Weapon Scroll", 2}}));

  // Halves round to the even neighbour: 2.5 becomes 2, 3.5 becomes 4, 1.5 becomes 2 and 2.5
  // becomes 2 again. A share of zero keeps the entry with amount 0 instead of dropping it.
  const struct {
    int amount;
    float percent;
    int paid;
  } rounding[] = {{10, 0.25f, 2}, {14, 0.25f, 4}, {40, 0.3f, 12}, {40, 0.0f, 0}, {40, 1.0f, 40}, {3, 0.5f, 2}, {5, 0.5f, 2}};
  for (const auto& r : rounding) {
    SCOPED_TRACE(std::to_string(r.amount) + " x " + std::to_string(r.percent));
    // Replaces the whole table, so each row sees its own amount alone.
    rewardsConfig->SetLevelsRewards({{1, {Levels::LevelRewardData("Bucks", r.amount, true)}}});
    EXPECT_EQ(amounts(rewards.GetLevelLoseReward(1, r.percent)), (Pairs{{"Bucks", r.paid}}));
  }
}

TEST_F(EconomyTest, TheOpeningsCountSeedsOneAndTheFirstOpeningPaysItsOwnSet) {
  // Lets the seeded count reach the storage file before it is read.
  world.Settle();
  // Reads the file afresh at each call, so the same check works before and after an opening.
  const auto written = [&] { return world.storage.files["OpenedCasesCount.database"]; };
  EXPECT_NE(written().find("\"Level Case\":1"), std::string::npos) << written();

  EXPECT_TRUE(Receive(std::make_shared<Rewards::CaseReward>("Level Case")));
  world.Settle();
  // The stored number is that of the next opening, not of openings made: it starts at 1, and the
  // first opening moves it to 2.
  EXPECT_EQ(cases.CasesOpeningsCounts(), (std::vector<std::pair<std::string, int>>{{"Level Case", 2}}));
  EXPECT_NE(written().find("\"Level Case\":2"), std::string::npos) << written();
  // Opening 1 has its own set: 100 + 150 = 250 Bucks, plus the token checked next.
  EXPECT_EQ(Bucks(), 250);
  EXPECT_EQ(tokens.GetTokenAmount("First Case Opened"), 1);
  // The status describes the opening made last and does not depend on the argument, which is null
  // here.
  auto status = std::dynamic_pointer_cast<Rewards::CaseRewardStatus>(caseRewards->GetRewardStatus(nullptr));
  ASSERT_TRUE(status);
  EXPECT_EQ(status->CaseId, "Level Case");
  EXPECT_EQ(status->Rewards.size(), 2u);

  // Opening 2 has no determined set. The case has a single random set, so the draw is predictable:
  // 250 + 100 = 350.
  EXPECT_TRUE(Receive(std::make_shared<Rewards::CaseReward>("Level Case")));
  EXPECT_EQ(Bucks(), 350) << "later openings take a random set";

  EXPECT_FALSE(Receive(std::make_shared<Rewards::CaseReward>("No Such Case"))) << "refused, not a crash";
  EXPECT_EQ(Bucks(), 350);

  world.Settle();
  // A second manager on the same database but with an empty config, so the count it reports can
  // come from the saved data alone. It is 3, from the seed of 1 and two openings; the refused case
  // added no entry.
  Cases::CasesManager reloaded;
  reloaded.Construct(std::make_shared<Cases::CasesConfig>(), world.database, rewardsService);
  reloaded.Initialize();
  EXPECT_EQ(reloaded.CasesOpeningsCounts(), (std::vector<std::pair<std::string, int>>{{"Level Case", 3}}));
}

TEST_F(EconomyTest, RewardHandlersGrantTheirKindAndBundlesReportTheAggregate) {
  EXPECT_TRUE(Await(world, rewards.CanReceive(std::make_shared<Rewards::ItemReward>("Bucks", 5))))
      << "an item reward can always be received";
  EXPECT_TRUE(Receive(std::make_shared<Rewards::TokenReward>("First Case Opened")));
  EXPECT_EQ(tokens.GetTokenAmount("First Case Opened"), 1) << "a token reward adds one";

  auto bundle = std::make_shared<Rewards::ComplexReward>(Rewards::ComplexReward::RewardList{
      std::make_shared<Rewards::ItemReward>("Bucks", 5), std::make_shared<Rewards::ItemReward>("Weapon Scroll", 2)});
  EXPECT_TRUE(Receive(bundle));
  // 100 + 5: the token granted above left the Bucks alone.
  EXPECT_EQ(Bucks(), 105);
  EXPECT_EQ(world.inventories.GetItemAmountByDataId("Weapon Scroll"), 2);

  // The good entry brings 105 to 110. The refused one neither takes 5 away nor undoes its
  // neighbour.
  auto failing = std::make_shared<Rewards::ComplexReward>(Rewards::ComplexReward::RewardList{
      std::make_shared<Rewards::ItemReward>("Bucks", 5), std::make_shared<Rewards::ItemReward>("Bucks", -5)});
  EXPECT_FALSE(Receive(failing)) << "one refused entry makes the bundle report false";
  EXPECT_EQ(Bucks(), 110) << "the other entries are still granted";

  auto cycle = std::make_shared<Rewards::ComplexReward>();
  // The bundle can be put inside itself only once it exists, hence the assignment after
  // construction. The outer pass grants 1 Buck, 110 to 111, and the inner reference is refused
  // instead of being followed round again.
  cycle->Rewards() = {std::make_shared<Rewards::ItemReward>("Bucks", 1), cycle};
  EXPECT_FALSE(Receive(cycle)) << "a bundle inside itself is refused";
  EXPECT_EQ(Bucks(), 111) << "its other entries granted once";
  cycle->Rewards().clear();  // breaks the ownership loop
}

}  // namespace
