/*
 * Checks how PlayerUnitsController gives out slots, parents the units it creates and keeps its
 * lists through a failed spawn, a defeat, a disable and a change of player. The tests start
 * creations on a CompanionWorld, step it past the factory's wait, then compare each unit's parent
 * with the expected container. A creation refused for lack of a slot carries its error at once,
 * without a step.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "CompanionWorld.h"
#include "Events/Specifics/GameEvents.h"
#include "Vocabulary/Attributes/AbilityTypeAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/SupportTypeAttribute.h"
#include "Vocabulary/Attributes/TurretTypeAttribute.h"

using namespace Implementations;
using namespace TurretTests;
using Handle = Turrets::PlayerUnitsController::UnitHandle;

namespace {

// Gets the message by letting Result() throw the task's stored exception. A task that succeeded
// returns normally and yields no message, so a creation accepted by mistake fails the comparison
// too.
std::string ErrorOf(const Engine::Task<Handle>& task) {
  try {
    task.Result();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

// The handle is dereferenced unchecked, so it must refer to a living unit.
Engine::Transform* ParentOf(const Handle& unit) { return unit.Get()->GetTransform().Parent(); }

}  // namespace

TEST(PlayerUnits, EachKindFillsItsSlotsInOrderAndThenRefuses) {
  struct Case {
    const char* kind;
    // Points at one instantiation of Definition, so a single loop body serves all the categories.
    std::shared_ptr<Units::UnitData> (*make)(const std::string&);
    int maximum;
    // Does two jobs: it completes the expected error text and selects the expected container. The
    // untyped case uses "turret" because it shares the turret slots.
    const char* word;
  };
  const std::vector<Case> cases = {
      {"support", &Definition<Units::SupportTypeAttribute>, 2, "support"},
      {"turret", &Definition<Units::TurretTypeAttribute>, 2, "turret"},
      {"untyped", &Definition<void>, 2, "turret"},
      {"skill", &Definition<Units::AbilityTypeAttribute>, 4, "skill"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    CompanionWorld w;
    // All creations start in the same frame: each still gets its own slot and container.
    std::vector<Engine::Task<Handle>> tasks;
    // The `<=` starts one creation more than fits: with a maximum of 2, numbers 0 and 1 get slots
    // and number 2 must be refused.
    for (int i = 0; i <= c.maximum; ++i) tasks.push_back(w.Create(c.make(std::string(c.kind) + std::to_string(i))));
    EXPECT_EQ(ErrorOf(tasks.back()), std::string("No empty slots available for ") + c.word);
    w.world.Step(2);
    ASSERT_EQ(w.factory.requests.size(), static_cast<std::size_t>(c.maximum)) << "a full kind spawns nothing";
    for (int i = 0; i < c.maximum; ++i) {
      ASSERT_TRUE(tasks[i].IsSucceeded());
      const Handle unit = tasks[i].Result();
      // Skills all share one container, while support or turret number i goes to container i.
      Engine::Transform* expected = std::string(c.word) == "skill"     ? &w.skills.GetTransform()
                                    : std::string(c.word) == "support" ? w.supports[i]
                                                                       : w.turrets[i];
      EXPECT_EQ(ParentOf(unit), expected) << i;
      // For turret 1 both positions must be (4, 0, 0). Exact zero works because the position is
      // handed on rather than computed.
      EXPECT_EQ(glm::distance(unit.Get()->GetTransform().Position(), expected->Position()), 0.0f);
      const auto link = unit.Get()->GetAttribute<Gameplay::ParametersTag, Combat::PlayerTransformAttribute>();
      EXPECT_EQ(link->Value().Get(), &w.playerObject.GetTransform());
    }
    // The player takes index 0 ahead of the companions, so four skills give a size of 5.
    ASSERT_EQ(w.controller.Units().size(), static_cast<std::size_t>(c.maximum) + 1);
    EXPECT_EQ(w.controller.Units()[0].Get(), &w.player);
  }
}

// Her id selects a container of her own, yet she uses up support slot 0. The next support
// therefore lands in container 1, and the third finds both slots taken.
TEST(PlayerUnits, TheFootballGirlStandsApartButTakesASupportSlot) {
  CompanionWorld w;
  auto girl =
      w.Create(Definition<Units::SupportTypeAttribute>(std::string(Turrets::PlayerUnitsController::kFootballGirlId)));
  auto next = w.Create(Definition<Units::SupportTypeAttribute>("Baseball"));
  auto third = w.Create(Definition<Units::SupportTypeAttribute>("Mascot"));
  w.world.Step(2);
  EXPECT_EQ(ParentOf(girl.Result()), &w.footballGirl.GetTransform());
  EXPECT_EQ(ParentOf(next.Result()), w.supports[1]);
  EXPECT_EQ(ErrorOf(third), "No empty slots available for support");
}

// The factory's empty handle becomes a faulted task, and the slot reserved at the request is
// released.
TEST(PlayerUnits, AFailedSpawnGivesItsSlotBack) {
  CompanionWorld w;
  w.factory.failing = true;
  auto failed = w.Create(Definition<>("Rocket"));
  w.world.Step(2);
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_EQ(w.controller.Units().size(), 1u);
  w.factory.failing = false;
  auto first = w.Create(Definition<>("Rocket"));
  auto second = w.Create(Definition<>("Laser"));
  w.world.Step(2);
  // Container 0 proves the release: with the slot still taken, the first retry would land in
  // container 1 and the second would be refused.
  EXPECT_EQ(ParentOf(first.Result()), w.turrets[0]);
  EXPECT_EQ(ParentOf(second.Result()), w.turrets[1]);
}

TEST(PlayerUnits, LosingKillsEveryCompanionAndDisablingReleasesThem) {
  CompanionWorld w;
  auto turret = w.Create(Definition<>("Rocket"));
  auto support = w.Create(Definition<Units::SupportTypeAttribute>("Baseball"));
  w.world.Step(2);
  w.player.AddAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
  // Kept so that the same attribute object, not merely one of the same type, can be required after
  // the event.
  const auto playerDeath = w.player.GetAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
  int playerAdds = 0;
  // Subscribed after the player's own marker was added, so the count covers only what the event
  // causes.
  [[maybe_unused]] auto token = w.player.OnAttributeAdded.Subscribe([&](const auto&, const auto&) { ++playerAdds; });

  // The checks follow without a step, so the controller has to mark the companions within this
  // call.
  w.events.Fire(Events::GameLostEvent{});
  EXPECT_EQ(playerAdds, 0) << "the player's own marker stays, with no second add";
  EXPECT_EQ((w.player.GetAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>()), playerDeath);
  for (const Handle& unit : {turret.Result(), support.Result()})
    EXPECT_TRUE((unit.Get()->ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>()));
  EXPECT_EQ(w.controller.Turrets().size(), 1u) << "a dead companion keeps its slot";

  w.controllerObject.SetActive(false);
  EXPECT_TRUE(w.controller.Turrets().empty());
  EXPECT_TRUE(w.controller.Supports().empty());
  // The three are the player, the turret and the support; after the next enable only the player is
  // left.
  EXPECT_EQ(w.controller.Units().size(), 3u) << "Units is rebuilt only at the next enable";
  w.controllerObject.SetActive(true);
  w.world.Step();
  ASSERT_EQ(w.controller.Units().size(), 1u);
  EXPECT_EQ(w.controller.Units()[0].Get(), &w.player);
}

TEST(PlayerUnits, APlayerArrivingLaterWithoutALinkHeadsTheUnitsAndIsTheReachOrigin) {
  CompanionWorld w;
  Engine::GameObject& lateObject = w.world.Make("Late Player");
  lateObject.GetTransform().SetPosition({0.0f, 0.0f, -3.0f});
  Units::Unit& late = lateObject.AddComponent<Units::Unit>();
  // Replaces the "Player" entry after the controller was enabled with the first one. The new unit
  // has no PlayerTransformAttribute, so created units must be linked to its transform directly.
  w.data.SetData<Units::Unit>("Player", &late);

  Engine::Task<Handle> task = w.Create(Definition<Units::TurretTypeAttribute>("turret"));
  w.world.Step(2);
  ASSERT_TRUE(task.IsSucceeded());
  const auto link = task.Result().Get()->GetAttribute<Gameplay::ParametersTag, Combat::PlayerTransformAttribute>();
  EXPECT_EQ(link->Value().Get(), &lateObject.GetTransform()) << "the player's own transform stands in for its link";
  ASSERT_FALSE(w.controller.Units().empty());
  EXPECT_EQ(w.controller.Units()[0].Get(), &late);
}
