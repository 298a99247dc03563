/*
 * Runs the token, wins and tutorial conditions against real managers over in-memory storage and
 * checks when each one reports. KindsWorld builds the services and the scope that injects them,
 * and Start takes a condition through injection, counting and initialisation. A change then
 * travels from a manager call such as RegisterToken through the condition's subscription to its
 * value and on to OnSatisfied.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Conditions/Specifics/ContainTokenCondition.h"
#include "Conditions/Specifics/ObtainTokenCondition.h"
#include "Conditions/Specifics/QuestCompletedCondition.h"
#include "Conditions/Specifics/WinsCountCondition.h"
#include "Database/Basics/DatabaseConfig.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Time/FrameLoop.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Support/FakeStorage.h"
#include "Tokens/Basics/TokensConfig.h"
#include "Tokens/Basics/TokensManager.h"
#include "Tutorial/Basics/TutorialConfig.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Tutorial/Basics/TutorialSequenceCompletedCondition.h"
#include "Tutorial/Basics/TutorialStepCompletedCondition.h"
#include "UI/Basics/IUiManager.h"

namespace {

using namespace Implementations;
using Conditions::Condition;

// The services the kinds watch, over an in-memory save folder, and a scope that injects them.
struct KindsWorld {
  Engine::FrameLoop loop;
  TestSupport::FakeStorage storage;
  Database::DatabaseManager database;
  Tokens::TokensManager tokens;
  Events::EventsManager events;
  Tutorial::TutorialManager tutorial;
  // Declared after the services it resolves, so it is destroyed before them.
  std::unique_ptr<Engine::Resolver> scope;

  KindsWorld() {
    // The database comes first because the token and tutorial managers are both constructed on it.
    database.Construct(std::make_shared<Database::DatabaseConfig>(), storage, "test");
    auto tokensConfig = std::make_shared<Tokens::TokensConfig>();
    tokensConfig->SetTokensDatabaseKey("Tokens");
    tokensConfig->SetTokens({std::make_shared<Tokens::Token>("Gem"), std::make_shared<Tokens::Token>("Quest A")});
    tokens.Construct(tokensConfig, database);
    tokens.Initialize();
    auto tutorialConfig = std::make_shared<Tutorial::TutorialConfig>();
    tutorialConfig->SetTutorialDatabaseKey("Tutorial");
    tutorialConfig->SetTutorialSequences(
        {std::make_shared<Tutorial::TutorialSequence>("Intro", std::vector<std::string>{"One", "Two"})});
    tutorial.Construct(tutorialConfig, database, nullptr);
    tutorial.Initialize();
    Engine::ContainerBuilder builder;
    builder.RegisterInstance(tokens);
    builder.RegisterInstance(events);
    builder.RegisterInstance(tutorial);
    scope = builder.Build();
  }

  // Injects, counts OnSatisfied, initialises.
  int* Start(Condition& condition) {
    // Ownership is shared between the subscription and the world's list, so the returned raw
    // pointer stays valid as long as the world lives, even if the condition is destroyed earlier.
    auto counter = std::make_shared<int>(0);
    counters.push_back(counter);
    Condition::Inject(*scope, condition);
    // Subscribed before Initialize because a condition that is already met reports from inside
    // that call; a later subscription would miss it.
    condition.OnSatisfied.Subscribe([counter](Condition&) { ++*counter; });
    condition.Initialize();
    return counter.get();
  }
  std::vector<std::shared_ptr<int>> counters;
};

TEST(ConditionKindsTest, TokenKindsFollowTheirToken) {
  KindsWorld world;
  // Registered before any condition starts, so it separates the kind that reads the held amount
  // from the kind that counts only new gains.
  world.tokens.RegisterToken("Gem", 2);

  // Both Gem conditions aim at 3, but this one follows the amount held, which can fall again,
  // while the obtain condition adds up registrations and ignores removals.
  Conditions::ContainTokenCondition contain("Gem", 3);
  contain.SetRepeatable(true);
  Conditions::ObtainTokenCondition obtain("Gem", 3);
  Conditions::QuestCompletedCondition quest("Quest A");
  int* containCount = world.Start(contain);
  int* obtainCount = world.Start(obtain);
  int* questCount = world.Start(quest);
  EXPECT_EQ(contain.GetCurrentValue(), 2) << "the held amount is read at initialise";
  EXPECT_EQ(obtain.GetCurrentValue(), 0) << "amounts held before initialise do not count";

  world.tokens.RegisterToken("Quest A", 1);
  EXPECT_EQ(*questCount, 1) << "a registration of the quest's own token completes it";
  world.tokens.RegisterToken("Gem", 1);  // held 3, obtained 1
  // Held is 2 + 1 = 3 and meets the target, while only 1 of the 3 has been obtained since the
  // start.
  EXPECT_EQ(*containCount, 1);
  EXPECT_EQ(*obtainCount, 0);
  world.tokens.UnregisterToken("Gem", 2);  // held 1: below again, ignored by the obtain count
  EXPECT_EQ(contain.GetCurrentValue(), 1);
  EXPECT_EQ(obtain.GetCurrentValue(), 1);
  world.tokens.RegisterToken("Gem", 2);  // held 3, obtained 3
  EXPECT_EQ(*containCount, 2);
  EXPECT_EQ(*obtainCount, 1);
  // Held rises from 3 to 8 without dropping below the target in between, so the third report needs
  // no new crossing.
  world.tokens.RegisterToken("Gem", 5);
  EXPECT_EQ(*containCount, 3) << "a repeatable contain reports at every registration at or above its target";
  EXPECT_EQ(*obtainCount, 1);
  EXPECT_EQ(obtain.GetCurrentValue(), 3) << "a one-shot count freezes once satisfied";
  EXPECT_EQ(quest.GetCurrentValue(), 1);
}

TEST(ConditionKindsTest, CopiesOfTokenKindsCarryTheirSettings) {
  KindsWorld world;
  Conditions::QuestCompletedCondition quest("Quest A");
  // CopyInstance returns a base pointer, and the cast confirms that the copy kept its concrete
  // kind.
  auto copy = std::dynamic_pointer_cast<Conditions::QuestCompletedCondition>(quest.CopyInstance());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->TokenId(), "Quest A");
  EXPECT_EQ(copy->SatisfyingValue(), 1);
  // The copy is started in place of the original, so it has to work through its own injection and
  // subscription.
  int* count = world.Start(*copy);
  world.tokens.RegisterToken("Gem", 1);
  EXPECT_EQ(*count, 0) << "another token's registration does not complete a quest";
  world.tokens.RegisterToken("Quest A", 1);
  EXPECT_EQ(*count, 1);
}

TEST(ConditionKindsTest, WinsCountCountsWinsAndStopsAtItsTarget) {
  KindsWorld world;
  Conditions::WinsCountCondition wins;
  wins.SetSatisfyingValue(2);
  wins.SetRepeatable(true);
  wins.Initialize();  // before injection: listens once injected
  int count = 0;
  wins.OnSatisfied.Subscribe([&](Condition&) { ++count; });
  Condition::Inject(*world.scope, wins);
  world.events.Fire(Events::GameWonEvent{});
  EXPECT_EQ(count, 0);
  world.events.Fire(Events::GameWonEvent{});
  // The third win comes after the target of 2 is met; it must neither raise the value nor report
  // again, although the condition is set repeatable.
  world.events.Fire(Events::GameWonEvent{});
  EXPECT_EQ(count, 1) << "a repeatable wins count reports once";
  EXPECT_EQ(wins.GetCurrentValue(), 2);
  // The condition gives up its subscription once satisfied, which is why the extra win had no
  // effect.
  EXPECT_EQ(world.events.SubscriberCount<Events::GameWonEvent>(), 0u);
}

TEST(ConditionKindsTest, TutorialKindsAnswerFromTheTutorial) {
  KindsWorld world;
  Tutorial::TutorialStepCompletedCondition step("Intro", "One");
  Tutorial::TutorialSequenceCompletedCondition sequence("Intro");
  std::vector<std::string> order;
  // Both events write into one list, so the test can check their order and not just that each was
  // raised.
  step.OnChanged.Subscribe([&] { order.push_back("changed"); });
  step.OnSatisfied.Subscribe([&](Condition&) { order.push_back("satisfied"); });
  Condition::Inject(*world.scope, step);
  step.Initialize();
  int* sequenceCount = world.Start(sequence);
  // Initialising with no step completed raises neither event.
  EXPECT_TRUE(order.empty());
  world.tutorial.CompleteTutorialStep("One");
  // The change is announced before the satisfaction, so a listener to OnChanged runs first.
  EXPECT_EQ(order, (std::vector<std::string>{"changed", "satisfied"}));
  // Intro consists of One and Two, so the first step alone does not complete the sequence.
  EXPECT_EQ(*sequenceCount, 0);
  world.tutorial.CompleteTutorialStep("Two");
  EXPECT_EQ(*sequenceCount, 1);

  // The step name exists but the sequence does not, and that is enough for Initialize to throw.
  Tutorial::TutorialStepCompletedCondition unknown("Nope", "One");
  Condition::Inject(*world.scope, unknown);
  EXPECT_THROW(unknown.Initialize(), std::invalid_argument) << "the tutorial's error reaches the initialise";
  // Created after both steps were completed, so no later event will arrive and the answer has to
  // come from the tutorial's present state.
  Tutorial::TutorialSequenceCompletedCondition passed("Intro");
  EXPECT_EQ(*world.Start(passed), 1) << "a sequence passed before initialise satisfies it at once";
}

}  // namespace
