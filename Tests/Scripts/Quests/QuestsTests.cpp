/*
 * Drives quests through activation, completion, reward and saving, with conditions that the tests
 * switch by hand. A QuestWorld builds the managers over one economy, records each activation and
 * completion in events, and can be made from the files of an earlier world to play a restart.
 * Conditions report to their quest, a finished stage moves the quest on, and a granted token can
 * in turn set off another quest. The switches are shared by all worlds, so the fixture clears them
 * before each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Conditions/Basics/BiggerOrEqualCondition.h"
#include "Conditions/Basics/Condition.h"
#include "Conditions/Basics/VoidCondition.h"
#include "Conditions/Specifics/QuestCompletedCondition.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Game/Basics/GameManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Quests/Basics/QuestsManager.h"
#include "Quests/Installers/QuestsTypes.h"
#include "Quests/Specifics/Attributes/ActivateConditionAttribute.h"
#include "Quests/Specifics/Attributes/CompleteConditionAttribute.h"
#include "Rewards/Basics/RewardRecords.h"
#include "Rewards/Basics/RewardsManager.h"
#include "Rewards/Basics/RewardsService.h"
#include "Rewards/Specifics/Attributes/RewardAttribute.h"
#include "Rewards/Specifics/Handlers/TokenRewardHandler.h"
#include "Support/EconomyWorld.h"
#include "Support/TestConditions.h"
#include "Tokens/Basics/TokensManager.h"

using namespace Implementations;

namespace {

using Conditions::Condition;

using TestSupport::CountCondition;
using TestSupport::SwitchCondition;

// Another name for the one map that the switch conditions use. It outlives every world, so a
// switch set in one world is still on in the next.
std::map<std::string, bool>& gSwitches = TestSupport::ConditionSwitches();

// Either list may be empty, and then no condition is attached for that stage. A null reward adds
// no reward attribute.
std::shared_ptr<Quests::QuestData> MakeQuest(const std::string& id, std::vector<std::shared_ptr<Condition>> activate,
                                             std::vector<std::shared_ptr<Condition>> complete,
                                             std::shared_ptr<Services::Rewards::IReward> reward = nullptr) {
  auto data = std::make_shared<Quests::QuestData>();
  data->AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(nullptr,
                                                                          std::make_shared<Fundamentals::IdAttribute>(id));
  for (auto& condition : activate)
    Quests::ConditionAttribute::AppendTo(*data, std::make_shared<Quests::ActivateConditionAttribute>(condition));
  for (auto& condition : complete)
    Quests::ConditionAttribute::AppendTo(*data, std::make_shared<Quests::CompleteConditionAttribute>(condition));
  if (reward)
    data->AddAttribute<Fundamentals::StaticsTag, Rewards::RewardAttribute>(
        nullptr, std::make_shared<Rewards::RewardAttribute>(reward));
  return data;
}

std::shared_ptr<CountCondition> Count(int target) { return std::make_shared<CountCondition>(target); }

/// The quests over real saves, tokens and rewards: "scout" activates once switches "a" and
/// "b" have held and completes after 3 counted, granting the token "Scout Done"; "lone" has
/// no activation condition; "instant" activates on "go" and completes on "go" too; "follow"
/// activates when the token "Scout Done" is registered and completes at once. A world
/// made from another's files is the game started again over the same data folder.
struct QuestWorld {
  explicit QuestWorld(const std::map<std::string, std::string>* files = nullptr) {
    Quests::RegisterQuestsTypes(Engine::TypeRegistry::Instance());
    // As with a real start, the saved files have to be there before the economy starts and the
    // managers read them.
    if (files) economy.storage.files = *files;
    economy.Start();
    auto tokensConfig = std::make_shared<Tokens::TokensConfig>();
    tokensConfig->SetTokensDatabaseKey("Tokens");
    tokensConfig->SetTokens({std::make_shared<Tokens::Token>("Scout Done")});
    tokens.Construct(tokensConfig, economy.database);
    // The tokens are ready before the quests start, because the "follow" quest depends on a token
    // that may already be saved.
    tokens.Initialize();
    auto levelsConfig = std::make_shared<Levels::LevelsConfig>();
    levelsConfig->SetLevelsDatabaseKey("Levels");
    levels.Construct(levelsConfig, economy.database);
    tokenRewards->Construct(tokens);
    rewardsService.Construct({tokenRewards});
    rewards.Construct(rewardsService, std::make_shared<Rewards::LevelsRewardsConfig>(), levels);
    config->SetQuestsDatabaseKey("Quests");
    config->SetQuestDatas({scout, lone, instant, follow});
    Engine::ContainerBuilder builder;
    // The tokens manager is the one instance registered here, so it is what can be looked up
    // through the resolver that the quests receive.
    builder.RegisterInstance(tokens);
    resolver = builder.Build();
    quests.Construct(*resolver, config, economy.database, rewards, game);
    // Subscribed before Initialize, which can already activate and complete quests. Later
    // subscriptions would miss those events.
    quests.OnQuestActivated.Subscribe([this](const std::string& id) { events.push_back("activated " + id); });
    quests.OnQuestCompleted.Subscribe([this](const std::string& id) { events.push_back("completed " + id); });
    quests.Initialize();
  }

  // Returns the running condition of the quest, not the one in the config asset. The cast is
  // unchecked, so the caller must name the right type; a wrong index throws from at().
  template <class T>
  T& Live(const std::string& quest, bool activation, std::size_t index) {
    const auto q = quests.GetQuest(quest);
    return static_cast<T&>(*(activation ? q->ActivateConditions() : q->CompleteConditions()).at(index));
  }
  void Flip(const std::string& key, const std::string& quest, std::size_t index) {
    // The switch is set before the poke, so the condition finds it on when it is told to look. It
    // covers activation conditions only; for "scout", "a" has index 0 and "b" index 1.
    gSwitches[key] = true;
    Live<SwitchCondition>(quest, true, index).Poke();
  }
  /// Quits the app and lets the writes land; returns the data folder.
  std::map<std::string, std::string> Quit() {
    // The quit event makes the quests save, and settling then lets the queued writes reach the
    // files that are returned.
    game.OnApplicationQuit.Raise();
    economy.Settle();
    return economy.storage.files;
  }

  TestSupport::EconomyWorld economy;
  Tokens::TokensManager tokens;
  Levels::LevelsManager levels;
  Services::Rewards::RewardsService rewardsService;
  std::shared_ptr<Rewards::TokenRewardHandler> tokenRewards = std::make_shared<Rewards::TokenRewardHandler>();
  Rewards::RewardsManager rewards;
  Game::GameManager game;
  std::shared_ptr<Quests::QuestsConfig> config = std::make_shared<Quests::QuestsConfig>();
  // The quests are built by member initialisers, so they exist before the constructor body puts
  // them into the config.
  std::shared_ptr<Quests::QuestData> scout =
      MakeQuest("scout", {std::make_shared<SwitchCondition>("a"), std::make_shared<SwitchCondition>("b")}, {Count(3)},
                std::make_shared<Rewards::TokenReward>("Scout Done"));
  std::shared_ptr<Quests::QuestData> lone = MakeQuest("lone", {}, {Count(1)});
  std::shared_ptr<Quests::QuestData> instant =
      MakeQuest("instant", {std::make_shared<SwitchCondition>("go")}, {std::make_shared<SwitchCondition>("go")});
  std::shared_ptr<Quests::QuestData> follow =
      MakeQuest("follow", {std::make_shared<Conditions::QuestCompletedCondition>("Scout Done")},
                {std::make_shared<Conditions::VoidCondition>()});
  // Declared above quests, so it is destroyed after the manager that was constructed with it.
  std::unique_ptr<Engine::Resolver> resolver;
  Quests::QuestsManager quests;
  std::vector<std::string> events;
};

class QuestsTests : public ::testing::Test {
 protected:
  // Without this, a switch left on by one test would activate quests at the start of another.
  void SetUp() override { gSwitches.clear(); }
};

// Three worlds share one data folder in turn: the first meets "a", the second meets "b" and counts
// 2 of 3, and the third counts the last one. The inner scopes end each world before the next
// begins.
TEST_F(QuestsTests, StageProgressAndSatisfiedConditionsSurviveRestarts) {
  std::map<std::string, std::string> folder;
  {
    QuestWorld first;
    first.Flip("a", "scout", 0);
    EXPECT_FALSE(first.quests.GetQuest("scout")->IsActivated());
    folder = first.Quit();
  }
  {
    // "a" was met before the restart and no longer reports: "b" alone now activates the quest.
    QuestWorld second(&folder);
    // One of two conditions restored as met is not enough, so starting again must announce
    // nothing.
    EXPECT_TRUE(second.events.empty());
    second.Flip("b", "scout", 1);
    EXPECT_EQ(second.events, (std::vector<std::string>{"activated scout"}));
    second.Live<CountCondition>("scout", false, 0).Add(2);
    folder = second.Quit();
  }
  QuestWorld third(&folder);
  const auto scout = third.quests.GetQuest("scout");
  // The restored activation is not announced a second time, which is why "activated scout" is
  // missing from the events of this world.
  EXPECT_TRUE(scout->IsActivated());
  auto& count = third.Live<CountCondition>("scout", false, 0);
  EXPECT_EQ(count.GetCurrentValue(), 2);
  EXPECT_EQ(count.SatisfyingValue(), 3);  // the target comes from the asset, not the record
  // 2 + 1 reaches the target of 3. Completing "scout" grants its token, which activates "follow";
  // that quest completes at once, and only then is "scout" announced. The events therefore come
  // out from the innermost to the outermost.
  count.Add(1);
  third.economy.Settle(2);
  EXPECT_TRUE(scout->IsCompleted());
  EXPECT_EQ(third.tokens.GetTokenAmount("Scout Done"), 1);
  // The reward's token is what the quest-completed condition of "follow" counts; the reward
  // is granted before the completion is announced.
  EXPECT_EQ(third.events, (std::vector<std::string>{"completed follow", "activated follow", "completed scout"}));
}

TEST_F(QuestsTests, AStageWhoseConditionsWereAllSatisfiedIsPassedAtStart) {
  // A record where both activation conditions were met but the stage was not recorded.
  const std::string met = R"({"_wasSatisfied": true, "_isActive": false})";
  // The saved conditions are matched by position, so the two entries stand for "a" and "b". Both
  // switches are off here, which leaves the record as the only reason for the quest to activate.
  const std::map<std::string, std::string> folder = {
      {"Quests.database", R"({"scout": {"_isActivated": false, "_isCompleted": false,
         "_activateConditions": {"$values": [)" + met + "," + met + R"(]}}})"}};
  QuestWorld world(&folder);
  EXPECT_EQ(world.events, (std::vector<std::string>{"activated scout"}));
  EXPECT_TRUE(world.quests.GetQuest("scout")->IsActivated());
}

TEST_F(QuestsTests, StagesWithoutConditionsAndConditionsThatHoldAtOnce) {
  // Set before the world is made, so the conditions already hold when the quests start and no poke
  // is needed.
  gSwitches["go"] = true;
  QuestWorld world;
  // A completion that holds at activation completes the quest before the activation is told.
  EXPECT_EQ(world.events, (std::vector<std::string>{"completed instant", "activated instant"}));
  // Without activation conditions nothing ever activates the quest.
  EXPECT_FALSE(world.quests.GetQuest("lone")->IsActivated());
  // An unknown id is answered with null, not with an exception.
  EXPECT_EQ(world.quests.GetQuestData("nobody"), nullptr);
  EXPECT_EQ(world.quests.GetQuest(""), nullptr);
}

TEST_F(QuestsTests, BadRecordsAreKeptAsideAndUnknownQuestsDropped) {
  struct Case {
    const char* record;
    bool keptAside;
  };
  // Three records cannot be read: broken syntax, an array at the top, and a number in place of a
  // flag. The fourth is well formed and merely names a quest that is not configured, so it is
  // dropped without a copy.
  for (const Case& c : {Case{"not json", true}, Case{"[1, 2]", true}, Case{R"({"scout": {"_isActivated": 3}})", true},
                        Case{R"({"gone": {"_isActivated": true}})", false}}) {
    const std::map<std::string, std::string> folder = {{"Quests.database", c.record}};
    QuestWorld world(&folder);
    // Quitting writes a new record, so the main file exists and parses again even when the old
    // text was unusable.
    const auto files = world.Quit();
    ASSERT_TRUE(files.contains("Quests.database")) << c.record;
    const Engine::Json saved = Engine::Json::parse(files.at("Quests.database"));
    EXPECT_TRUE(saved.contains("scout")) << c.record;
    EXPECT_FALSE(saved.contains("gone")) << c.record;
    bool asideFound = false;
    // The name of the file kept aside is not fixed here. It is found by its prefix and by holding
    // the old text unchanged.
    for (const auto& [name, text] : files)
      if (name != "Quests.database" && name.starts_with("Quests") && text == c.record) asideFound = true;
    EXPECT_EQ(asideFound, c.keptAside) << c.record;
  }
}

// The managers are put together by hand because QuestWorld configures its own four quests.
TEST_F(QuestsTests, TwoQuestsWithOneIdStopTheConstruction) {
  Quests::RegisterQuestsTypes(Engine::TypeRegistry::Instance());
  TestSupport::EconomyWorld economy;
  Tokens::TokensManager tokens;
  Levels::LevelsManager levels;
  Services::Rewards::RewardsService service;
  Rewards::RewardsManager rewards;
  Game::GameManager game;
  auto config = std::make_shared<Quests::QuestsConfig>();
  config->SetQuestsDatabaseKey("Quests");
  // Two separate objects that share one id. Records and lookups go by id, so the two could not be
  // told apart.
  config->SetQuestDatas({MakeQuest("twin", {}, {}), MakeQuest("twin", {}, {})});
  Engine::ContainerBuilder builder;
  auto resolver = builder.Build();
  Quests::QuestsManager quests;
  // The error comes from Construct, before Initialize is ever called, so the economy and the
  // tokens need not be started.
  EXPECT_THROW(quests.Construct(*resolver, config, economy.database, rewards, game), std::invalid_argument);
}

}  // namespace
