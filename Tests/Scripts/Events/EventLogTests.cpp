/*
 * Attaches a log to the event bus as its observer, fires events and compares the complete text
 * output. Each line holds the frame number, the event's class and, where a description exists, its
 * fields.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Engine/Time/FrameLoop.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/EventLog.h"
#include "Events/Specifics/GameEvents.h"

using namespace Implementations::Events;

namespace {

// Has no description, so the log prints its class name alone and the value of Secret stays out.
struct UndescribedEvent {
  int Secret = 4;
};

struct ScoreEvent {
  int Points = 0;
  float Bonus = 0.0f;
};

TEST(EventLog, WritesEveryFiredEventWithItsFrameClassAndFieldsInOrder) {
  Engine::FrameLoop loop;
  EventsManager bus;
  std::ostringstream out;
  EventLog log(out);
  // The callback writes a space before each field, since the log itself supplies only the frame
  // and the class name.
  log.Describe<ScoreEvent>(
      "ScoreEvent", [](std::ostream& o, const ScoreEvent& e) { o << " Points=" << e.Points << " Bonus=" << e.Bonus; });
  bus.SetObserver(&log);
  int heard = 0;
  bus.SubscribeWithoutArgument<GameWonEvent>([&] { ++heard; });

  bus.Fire(GameLostEvent{});  // no subscriber: logged all the same
  // The leading number moves from 0 to 3 here, and events fired in the same frame share it.
  loop.RunVirtualFrames(3);
  bus.Fire(GameplayLevelUp{2});
  bus.Fire(BossHealthChangedEvent(100.0f, 37.5f));
  bus.Fire(ScoreEvent{12, 0.25f});
  bus.Fire(UndescribedEvent{});
  bus.Fire(TutorialObjectHighlighted(nullptr));
  bus.Fire(GameWonEvent{});

  EXPECT_EQ(out.str(),
            "0 GameLostEvent\n"
            "3 GameplayLevelUp Level=2\n"
            "3 BossHealthChangedEvent MaxHealth=100 CurrentHealth=37.5\n"
            "3 ScoreEvent Points=12 Bonus=0.25\n"
            "3 UndescribedEvent\n"
            "3 TutorialObjectHighlighted Attributable=none\n"
            "3 GameWonEvent\n");
  EXPECT_EQ(log.Lines(), 7u);
  EXPECT_EQ(heard, 1) << "the observer does not take the handlers' place";

  // A null observer detaches the log: the next event is still fired, but the line count stays at
  // 7.
  bus.SetObserver(nullptr);
  bus.Fire(GameWonEvent{});
  EXPECT_EQ(log.Lines(), 7u);
}

// Text fields are quoted because names such as "Fire Gun Burn" contain spaces, and whole floats
// print without decimals, so 26.0 appears as 26. The test describes none of these events itself,
// so their fields come from descriptions the log already has.
TEST(EventLog, TheCombatRecordsCarryWhatTheyHitDealtAndGave) {
  Engine::FrameLoop loop;
  EventsManager bus;
  std::ostringstream out;
  EventLog log(out);
  bus.SetObserver(&log);
  bus.Fire(ExplosionEvent{"Turret Rocket", 3, 37.5f});
  bus.Fire(StatusAppliedEvent{"Fire Gun Burn", "Melee Enemy", "Fire Gun"});
  bus.Fire(SkillAppliedEvent{"Mines", 2, "Mine", 26.0f});
  bus.Fire(DamageDealtEvent{"Fire Gun Burn", 81.0f});
  EXPECT_EQ(out.str(),
            "0 ExplosionEvent Source=\"Turret Rocket\" Hits=3 Damage=37.5\n"
            "0 StatusAppliedEvent Status=\"Fire Gun Burn\" Target=\"Melee Enemy\" Source=\"Fire Gun\"\n"
            "0 SkillAppliedEvent Skill=\"Mines\" Level=2 Unit=\"Mine\" Damage=26\n"
            "0 DamageDealtEvent Source=\"Fire Gun Burn\" Damage=81\n");
}

}  // namespace
