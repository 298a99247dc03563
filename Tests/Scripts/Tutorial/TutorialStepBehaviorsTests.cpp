/*
 * Runs tutorial step behaviours directly, without a manager or anchors, and reads the scene state
 * they change. The table tests build a small scene and a behaviour through a function stored in
 * each row, activate it, end it, and compare the state with the row's values. Ending means
 * Deactivate for a completed step and Release for an anchor that goes while its step is current;
 * the two are checked apart where they matter. The last test reads behaviours from JSON and checks
 * the refusals. Time scale and type registry are global, so tests set up what they need of them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "Bootstrap/Installers/GameTypes.h"
#include "Engine/Content/SetObjectActiveCall.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/NameAttribute.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"
#include "Fundamentals/Specifics/Handlers/AbstractHandler.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Support/SceneBuilders.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepAttributeOverride.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepCallHandlers.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepChangeAttribute.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepChangeTimescale.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSceneEvent.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetComponentsEnabled.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetLocalPosition.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetNavigationSpeed.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetObjectsActive.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetParent.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetPositionLikeTarget.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepTargetOffsetYPosition.h"

namespace {

using namespace Implementations;
using namespace Implementations::Tutorial;

// Adds nothing to Component, so that its enabled flag is the one thing a step can change here.
class Switchable final : public Engine::Component {};

// The casts cut off fractions towards zero: 2.9 reads as 2 and -0.5 as 0. Positions in these tests
// are therefore chosen to come out as whole numbers.
std::string Text(glm::vec3 v) {
  return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)) + "," +
         std::to_string(static_cast<int>(v.z));
}

// A behaviour over a small scene and a reading of the state it changes.
struct Staged {
  std::shared_ptr<ITutorialStepBehavior> behavior;
  // Can be called repeatedly, each time reading the live state. It refers to objects of the scene,
  // so it must not be called after the world is gone.
  std::function<std::string()> read;
};

// Each behaviour changes its state at activation; with its revert flag it gives the state
// back at completion (Deactivate) and when its anchor goes while the step is current
// (Release); without it the change remains both times.
TEST(TutorialStepBehaviorsTest, RevertFlagsRestoreTheStateOfTheLatestActivation) {
  struct Case {
    const char* name;
    bool revert;
    // Receives the world to build in and the row's revert flag, and hands back a behaviour that is
    // not yet activated.
    std::function<Staged(TestSupport::SceneWorld&, bool)> make;
    const char* before;
    const char* during;
  };
  auto components = [](bool enable) {
    return [enable](TestSupport::SceneWorld& world, bool revert) {
      auto& component = world.Make("Holder").AddComponent<Switchable>();
      // Starts in the opposite state, since a step that finds its goal already reached would show
      // no change.
      component.SetEnabled(!enable);
      std::shared_ptr<ITutorialStepBehavior> behavior;
      if (enable) {
        auto b = std::make_shared<TutorialStepEnableComponents>();
        b->AddBehaviour(component);
        b->SetRevert(revert);
        behavior = b;
      } else {
        auto b = std::make_shared<TutorialStepDisableComponents>();
        b->AddBehaviour(component);
        b->SetRevert(revert);
        behavior = b;
      }
      // The captured name is itself a reference to a component owned by the world, so it stays
      // valid after this function returns.
      return Staged{behavior, [&component] { return std::string(component.Enabled() ? "on" : "off"); }};
    };
  };
  auto objects = [](bool enable) {
    return [enable](TestSupport::SceneWorld& world, bool revert) {
      // The last argument is the active state at the start, again the opposite of what the step
      // sets.
      Engine::GameObject& object = world.Make("Shown", nullptr, !enable);
      std::shared_ptr<ITutorialStepBehavior> behavior;
      if (enable) {
        auto b = std::make_shared<TutorialStepEnableObjects>();
        b->AddObject(object.Handle());
        // SetAutoDeactive is the revert flag of the object steps, for hiding as well as for
        // showing.
        b->SetAutoDeactive(revert);
        behavior = b;
      } else {
        auto b = std::make_shared<TutorialStepDisableObjects>();
        b->AddObject(object.Handle());
        b->SetAutoDeactive(revert);
        behavior = b;
      }
      return Staged{behavior, [&object] { return std::string(object.ActiveSelf() ? "on" : "off"); }};
    };
  };
  // The parents stand at different places, so a change of parent that kept the local position
  // would move the object. It must stay at 2,2,2 in the world: that is 1,2,2 relative to Home and
  // 2,-3,2 relative to Away.
  auto parent = [](TestSupport::SceneWorld& world, bool revert) {
    Engine::GameObject& home = world.Make("Home");
    home.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    Engine::GameObject& away = world.Make("Away");
    away.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    Engine::GameObject& object = world.Make("Object", &home);
    object.GetTransform().SetPosition({2.0f, 2.0f, 2.0f});
    auto b = std::make_shared<TutorialStepSetParent>();
    b->Set(object.GetTransform(), &away.GetTransform(), revert);
    // Reads the parent's name and the world position together, so one string shows both. It needs
    // an object that has a parent.
    return Staged{b, [&object] {
                    return object.GetTransform().Parent()->GetGameObject().Name() + " " +
                           Text(object.GetTransform().Position());
                  }};
  };
  auto timescale = [](TestSupport::SceneWorld&, bool revert) {
    // This step has no flag: it sets the first value at activation and the second at its end.
    // Reverting therefore means passing 1, the scale the loop sets before each row.
    auto b = std::make_shared<TutorialStepChangeTimescale>(0.0f, revert ? 1.0f : 0.0f);
    return Staged{b, [] { return std::to_string(static_cast<int>(Engine::Time::TimeScale())); }};
  };
  const Case cases[] = {
      {"enable components", true, components(true), "off", "on"},
      {"enable components, kept", false, components(true), "off", "on"},
      {"disable components", true, components(false), "on", "off"},
      {"disable components, kept", false, components(false), "on", "off"},
      {"enable objects", true, objects(true), "off", "on"},
      {"disable objects", true, objects(false), "on", "off"},
      {"disable objects, kept", false, objects(false), "on", "off"},
      {"set parent", true, parent, "Home 2,2,2", "Away 2,2,2"},
      {"set parent, kept", false, parent, "Home 2,2,2", "Away 2,2,2"},
      {"time scale", true, timescale, "1", "0"},
  };
  // Every row goes through both endings on the same objects, so the second round also shows that a
  // behaviour can be activated again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each row, because the time scale lives outside the world that is rebuilt below.
    Engine::Time::SetTimeScale(1.0f);
    TestSupport::SceneWorld world;
    // Declared after the world and so destroyed before it, while the objects it refers to still
    // exist.
    Staged staged = c.make(world, c.revert);
    EXPECT_EQ(staged.read(), c.before);
    staged.behavior->Activate();
    EXPECT_EQ(staged.read(), c.during);
    staged.behavior->Deactivate();
    EXPECT_EQ(staged.read(), c.revert ? c.before : c.during) << "at completion";
    // In a kept row the state is already the changed one here, and activating again must leave it
    // so. In a reverting row this activation has to record the restored state afresh.
    staged.behavior->Activate();
    staged.behavior->Release();
    EXPECT_EQ(staged.read(), c.revert ? c.before : c.during) << "when the anchor goes";
  }
  Engine::Time::SetTimeScale(1.0f);
}

// The parent given back is the one the object had at the latest activation.
TEST(TutorialStepBehaviorsTest, SetParentRevertsToTheParentOfTheLatestActivation) {
  TestSupport::SceneWorld world;
  Engine::GameObject& first = world.Make("First");
  Engine::GameObject& second = world.Make("Second");
  Engine::GameObject& away = world.Make("Away");
  Engine::GameObject& object = world.Make("Object", &first);
  TutorialStepSetParent behavior;
  behavior.Set(object.GetTransform(), &away.GetTransform(), true);
  behavior.Activate();
  behavior.Deactivate();
  // Moves the object between two activations. A behaviour that remembered its first parent for
  // good would give back "First" here.
  object.GetTransform().SetParent(&second.GetTransform());
  behavior.Activate();
  behavior.Deactivate();
  EXPECT_EQ(object.GetTransform().Parent(), &second.GetTransform());
  behavior.Activate();
  // The object hangs under "Away" at this moment, so destroying "Second" does not take it along.
  second.Destroy();  // the remembered parent is gone: the object stays where it is
  behavior.Deactivate();
  EXPECT_EQ(object.GetTransform().Parent(), &away.GetTransform());
}

TEST(TutorialStepBehaviorsTest, AttributeStepsAddRemoveAndOverrideUnderTheirTag) {
  struct Case {
    const char* name;
    // Builds the behaviour for the given target and may also change that target first, as the last
    // row does.
    std::function<std::shared_ptr<ITutorialStepBehavior>(Fundamentals::AttributableSceneObject&)> make;
    int amount;       // the stored amount after activation, -1 for none
    int level;        // the stored level after activation, -1 for none
    bool sameObject;  // the amount stored is the authored object itself
  };
  // Sets the maximum before the value, so that the value lies within it from the start.
  auto amount = [](int value) {
    auto attribute = std::make_shared<Items::AmountAttribute>();
    attribute->SetMaxValue(100);
    attribute->SetValue(value);
    return attribute;
  };
  // The makers put their attribute here for the loop to compare with the stored one. Rows that
  // leave it null expect sameObject to be false.
  std::shared_ptr<Items::AmountAttribute> authored;
  const Case cases[] = {
      {"add over a stored one",
       [&](Fundamentals::AttributableSceneObject& target) {
         auto b = std::make_shared<TutorialStepAddAttribute>();
         authored = amount(7);
         // The target already holds an amount of 3 under this tag. Afterwards it reads 7, but the
         // stored object is not the authored one, so changing the authored object later is no way
         // to change the target.
         b->Set(target, std::make_shared<Fundamentals::DynamicsTag>(), authored);
         return b;
       },
       7, 2, false},
      {"remove", [&](Fundamentals::AttributableSceneObject& target) {
         auto b = std::make_shared<TutorialStepRemoveAttribute>();
         // The amount of 0 only names the kind of attribute. The stored one has the value 3 and is
         // removed all the same, so values play no part in the match.
         b->Set(target, std::make_shared<Fundamentals::DynamicsTag>(), amount(0));
         return b;
       },
       -1, 2, false},
      {"remove under another tag", [&](Fundamentals::AttributableSceneObject& target) {
         auto b = std::make_shared<TutorialStepRemoveAttribute>();
         // The amount is stored under DynamicsTag, so removing it under StaticsTag leaves the 3 in
         // place.
         b->Set(target, std::make_shared<Fundamentals::StaticsTag>(), amount(0));
         return b;
       },
       3, 2, false},
      {"override without adding", [&](Fundamentals::AttributableSceneObject& target) {
         auto b = std::make_shared<TutorialStepAttributeOverride>();
         // Without SetAddNewAttributes the step changes only what the target already has: the
         // level goes from 2 to 9, and a missing name stays missing.
         b->SetAttributable(target);
         auto level = std::make_shared<Fundamentals::LevelAttribute>();
         level->SetMaxValue(100);
         level->SetValue(9);
         b->Add(std::make_shared<Fundamentals::DynamicsTag>(), level);
         b->Add(std::make_shared<Fundamentals::StaticsTag>(), std::make_shared<Fundamentals::NameAttribute>());
         return b;
       },
       3, 9, false},
      {"override adding the missing", [&](Fundamentals::AttributableSceneObject& target) {
         auto b = std::make_shared<TutorialStepAttributeOverride>();
         b->SetAttributable(target);
         b->SetAddNewAttributes(true);
         b->Add(std::make_shared<Fundamentals::StaticsTag>(), std::make_shared<Fundamentals::NameAttribute>());
         // Takes the amount of 3 away first, so that the override meets a missing attribute and
         // has to add it.
         target.RemoveAttribute<Fundamentals::DynamicsTag, Items::AmountAttribute>();
         authored = amount(5);
         // Unlike the add step above, an override that adds a missing attribute stores the
         // authored object itself, so the last column is true.
         b->Add(std::make_shared<Fundamentals::DynamicsTag>(), authored);
         return b;
       },
       5, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::SceneWorld world;
    auto& target = world.Make("Unit").AddComponent<Fundamentals::AttributableSceneObject>();
    // Each row starts from an amount of 3 and a level of 2, both under DynamicsTag.
    target.AddAttribute<Fundamentals::DynamicsTag, Items::AmountAttribute>(nullptr, amount(3));
    auto level = std::make_shared<Fundamentals::LevelAttribute>();
    level->SetMaxValue(100);
    level->SetValue(2);
    target.AddAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>(nullptr, level);
    // Clears what the row before left, so a row without an authored amount is compared with null.
    authored = nullptr;
    auto behavior = c.make(target);
    // Read after the maker has run and before activation, so the check at the end sees only what
    // the step did to the name.
    const bool hadName = target.ContainAttribute<Fundamentals::StaticsTag, Fundamentals::NameAttribute>();
    behavior->Activate();
    // The state is read after completion, which shows that attribute steps do not undo their
    // change.
    behavior->Deactivate();
    auto stored = target.GetAttribute<Fundamentals::DynamicsTag, Items::AmountAttribute>();
    EXPECT_EQ(stored ? stored->Value() : -1, c.amount);
    auto storedLevel = target.GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>();
    EXPECT_EQ(storedLevel ? storedLevel->Value() : -1, c.level);
    // The first test is needed for the remove row, where stored and authored are both null and
    // would otherwise count as the same object.
    EXPECT_EQ(stored && stored == authored, c.sameObject);
    // Recognises the row by its name, so renaming that row means changing this text as well.
    const bool addsName = std::string(c.name) == "override adding the missing";
    const bool hasName = target.ContainAttribute<Fundamentals::StaticsTag, Fundamentals::NameAttribute>();
    EXPECT_EQ(hasName, hadName || addsName);
  }
}

TEST(TutorialStepBehaviorsTest, PlacingStepsMoveTheirObject) {
  TestSupport::SceneWorld world;
  Engine::GameObject& target = world.Make("Target");
  target.GetTransform().SetPosition({10.0f, 4.0f, 0.0f});
  Engine::GameObject& object = world.Make("Object");
  object.GetTransform().SetPosition({1.0f, 1.0f, 1.0f});

  TutorialStepSetLocalPosition local;
  // The object has no parent yet, so this local position is its world position too, and the next
  // block builds on it.
  local.Set(object.GetTransform(), {3.0f, 0.0f, 3.0f});
  local.Activate();
  EXPECT_EQ(Text(object.GetTransform().LocalPosition()), "3,0,3");

  TutorialStepTargetOffsetYPosition lift;
  // The height becomes 4 + 2 = 6, while x and z stay at the object's own 3.
  lift.Set(object.GetTransform(), target.GetTransform(), 2.0f, false);
  lift.Activate();
  EXPECT_EQ(Text(object.GetTransform().Position()), "3,6,3") << "own x and z, the target's height plus the offset";

  TutorialStepTargetOffsetYPosition delayed;
  // With the last argument true, the move waits for the next frame. The height then becomes 4 - 1
  // = 3.
  delayed.Set(object.GetTransform(), target.GetTransform(), -1.0f, true);
  delayed.Activate();
  EXPECT_FALSE(object.ActiveSelf()) << "hidden while it waits a frame";
  EXPECT_EQ(Text(object.GetTransform().Position()), "3,6,3");
  world.Step();
  EXPECT_TRUE(object.ActiveSelf());
  EXPECT_EQ(Text(object.GetTransform().Position()), "3,3,3");
  // Put at height 0, so that a move which still came through would show as 3.
  object.GetTransform().SetPosition({3.0f, 0.0f, 3.0f});
  delayed.Activate();
  delayed.Release();  // its anchor goes before the frame: no move, and the object is shown again
  EXPECT_TRUE(object.ActiveSelf());
  // One more frame than the delayed move needs, so a move that had not been dropped would have
  // happened.
  world.Step(2);
  EXPECT_EQ(Text(object.GetTransform().Position()), "3,0,3");

  TutorialStepSetPositionLikeTarget follow;
  // Makes the object a child of the target and places it at the target's position plus the offset:
  // 10,4,0 and 0,1,0 give 10,5,0.
  follow.Set(object.GetTransform(), target.GetTransform(), {0.0f, 1.0f, 0.0f});
  follow.Activate();
  EXPECT_EQ(object.GetTransform().Parent(), &target.GetTransform());
  EXPECT_EQ(Text(object.GetTransform().Position()), "10,5,0");
}

TEST(TutorialStepBehaviorsTest, HandlerSpeedAndSceneEventSteps) {
  TestSupport::SceneWorld world;
  Engine::GameObject& holder = world.Make("Holder");
  // Two handlers on one object show that a step acts on the handlers it was given and not on the
  // object as a whole.
  auto& first = holder.AddComponent<Fundamentals::AbstractHandler>();
  auto& second = holder.AddComponent<Fundamentals::AbstractHandler>();
  TutorialStepDeactivateHandlers off;
  off.AddHandler(first);
  off.AddHandler(second);
  off.Activate();
  off.Deactivate();  // completion leaves them off
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  TutorialStepActivateHandlers on;
  // Only the second handler is added, so the first has to stay off when this step activates.
  on.AddHandler(second);
  on.Activate();
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());

  auto& agent = world.Make("Walker").AddComponent<Engine::NavMeshAgent>();
  TutorialStepSetNavigationSpeed slow;
  slow.Set(agent, 0.5f);
  slow.Activate();
  // The speed has no revert: 0.5 remains after completion.
  slow.Deactivate();
  EXPECT_FLOAT_EQ(agent.Speed(), 0.5f);

  Engine::GameObject& shown = world.Make("Shown", nullptr, false);
  TutorialStepSceneEvent events;
  // The step runs the calls stored in its event, so what it does is set by its content and not by
  // its class.
  events.ActivateEvent().AddCall(std::make_shared<Engine::SetObjectActiveCall>(shown.Handle(), true));
  events.Activate();
  EXPECT_TRUE(shown.ActiveSelf());
  events.Deactivate();  // no deactivation calls: nothing happens
  EXPECT_TRUE(shown.ActiveSelf());
  // Added after Deactivate has already run, so that hiding the object below can only come from
  // Release running the deactivation calls.
  events.DeactivateEvent().AddCall(std::make_shared<Engine::SetObjectActiveCall>(shown.Handle(), false));
  events.Release();  // an anchor that goes closes what its step opened
  EXPECT_FALSE(shown.ActiveSelf());
}

// Content that leaves a step kind without what it acts with, or with a value it cannot use,
// is refused where it is written.
TEST(TutorialStepBehaviorsTest, MalformedStepsAreRefusedNamingTheMember) {
  // The "$type" names in the texts below are looked up in this registry. Without the registration,
  // reading could fail on the type name before it reached the member under test.
  Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
  Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
  struct Case {
    const char* name;
    std::string json;
    // Includes the quotation marks, so that the message has to name the member as written in JSON.
    const char* expected;
  };
  // These are single members without braces, to be joined into the objects below; the text around
  // them has to supply the commas.
  const std::string tag = R"("_tag": {"$type": "Implementations.Fundamentals.DynamicsTag, Game"})";
  const std::string amount = R"("_attribute": {"$type": "Implementations.Items.AmountAttribute, Game"})";
  // A missing member and one that is null are both refused, and a null inside a list of calls is
  // reported under the name of the list.
  const Case cases[] = {
      {"add without a tag", R"({"$type": "Implementations.Tutorial.TutorialStepAddAttribute, Game", )" + amount + "}",
       "\"_tag\""},
      {"remove without an attribute",
       R"({"$type": "Implementations.Tutorial.TutorialStepRemoveAttribute, Game", )" + tag + R"(, "_attribute": null})",
       "\"_attribute\""},
      {"negative speed", R"({"$type": "Implementations.Tutorial.TutorialStepSetNavigationSpeed, Game", "_speed": -1})",
       "\"_speed\""},
      {"null scene call",
       R"({"$type": "Implementations.Tutorial.TutorialStepSceneEvent, Game", "_activateEvent": {"_calls": {"$values": [null]}}})",
       "\"_calls\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<ITutorialStepBehavior> behavior;
    try {
      // The source name is given to the parser and to the reader, and the message has to contain
      // it whichever of the two refuses the text.
      Engine::FromJson(Engine::ParseJson(c.json, "steps.json"), behavior, "steps.json");
      // Records the failure without leaving the test, so the remaining rows still run.
      ADD_FAILURE() << "read " << c.json;
    } catch (const Engine::JsonError& error) {
      const std::string message = error.what();
      // Looks for the source and the member separately, which leaves the wording of the rest of
      // the message free.
      EXPECT_NE(message.find("steps.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
  }
}

}  // namespace
