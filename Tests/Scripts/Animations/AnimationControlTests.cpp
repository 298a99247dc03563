/*
 * Checks how animation state changes become events, at two levels. The first test feeds
 * AnimationBehaviour enter and exit calls by hand, with a query that says whether a cross-fade
 * runs, and lets frames pass between them. The second loads a real animator controller from the
 * sample content and lets parameters drive the states, so the events come through
 * AnimationsController. Both collect what was raised in a list of strings and compare the whole
 * list, so a missing, doubled or misordered event fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Animations/Basics/AnimationBehaviour.h"
#include "Animations/Specifics/AnimationsController.h"
#include "Bootstrap/Installers/GameTypes.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Support/AssetWorld.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"

using Implementations::Animations::AnimationBehaviour;
using Implementations::Animations::AnimationsController;

namespace {

// The static's initialiser runs once per process, however many worlds are built, so the types are
// registered a single time.
void RegisterTypes() {
  static const bool once = [] {
    TestSupport::RegisterAssetTypes();
    Implementations::Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
    return true;
  }();
  (void)once;
}

/// Records a behaviour's moments as "start-enter", "finish-exit", ...
void Record(AnimationBehaviour& behaviour, std::vector<std::string>& log) {
  // Each handler holds the log by reference, so the log must stay alive as long as the behaviour
  // can still raise events.
  behaviour.OnAnimationStartEnter.Subscribe([&log](const std::string&, int) { log.push_back("start-enter"); });
  behaviour.OnAnimationFinishEnter.Subscribe([&log](const std::string&, int) { log.push_back("finish-enter"); });
  behaviour.OnAnimationStartExit.Subscribe([&log](const std::string&, int) { log.push_back("start-exit"); });
  behaviour.OnAnimationFinishExit.Subscribe([&log](const std::string&, int) { log.push_back("finish-exit"); });
}

TEST(AnimationBehaviourTest, FinishMomentsFollowTheTransitionsAndAreDroppedWhenOvertaken) {
  struct Case {
    std::string name;
    std::vector<std::string> script;  // "enter", "exit", "fade" (a cross-fade starts), "settle" (it ends), "frame"
    std::vector<std::string> expected;
  };
  // In the third case "exit" comes while the entry fade still runs, so the pending finish-enter is
  // dropped and only the exit finishes after "settle". In the fourth, "enter" overtakes a fading
  // exit, so finish-exit is missing and the second entry finishes as usual.
  const std::vector<Case> cases = {
      {"an immediate switch finishes at the next frame", {"enter", "frame"}, {"start-enter", "finish-enter"}},
      {"a fade in finishes once the fade is over",
       {"fade", "enter", "frame", "frame", "settle", "frame"},
       {"start-enter", "finish-enter"}},
      {"a state left during its entry transition",
       {"fade", "enter", "frame", "exit", "settle", "frame", "frame"},
       {"start-enter", "start-exit", "finish-exit"}},
      {"a state entered again before its exit finished",
       {"fade", "enter", "settle", "frame", "fade", "exit", "enter", "settle", "frame"},
       {"start-enter", "finish-enter", "start-exit", "start-enter", "finish-enter"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::SceneWorld world;
    AnimationBehaviour behaviour("Attack", "");
    std::vector<std::string> log;
    Record(behaviour, log);
    // The flag is shared, not a local captured by reference: each copy of the query reads the
    // current value, even one kept beyond the call that received it.
    auto fading = std::make_shared<bool>(false);
    auto query = [fading](int) { return *fading; };
    for (const std::string& step : c.script) {
      if (step == "enter") behaviour.StateEntered(0, query);
      if (step == "exit") behaviour.StateExited(0, query);
      if (step == "fade") *fading = true;
      if (step == "settle") *fading = false;
      if (step == "frame") world.Step();
    }
    // Extra frames after the script let a late or repeated finish moment reach the log before the
    // comparison.
    world.Step(3);
    EXPECT_EQ(log, c.expected);
  }
}

// Members are built in order of declaration: the types are registered while the argument for
// `assets` is made, and the unit and its components need that world. The unit becomes active last,
// once the animator, the behaviour and the log handlers are in place.
struct ControllerWorld {
  TestSupport::AssetWorld assets{[] {
    RegisterTypes();
    return std::map<std::string, std::string>{};
  }()};
  Engine::GameObject& unit = assets.world.Make("Unit", nullptr, false);
  Engine::Animator& animator = unit.AddComponent<Engine::Animator>();
  AnimationsController& controller = unit.AddComponent<AnimationsController>();
  std::vector<std::string> log;

  ControllerWorld() {
    Engine::AssetCatalogue& catalogue = assets.world.content.Assets();
    catalogue.LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
    animator.SetController(catalogue.Load<Engine::AnimatorController>("MeleeEnemyController"));
    controller.SetAnimator(&animator);
    // The events carry the first name, "Walk", while the animator state being watched is "Run".
    controller.AddBehaviour(std::make_shared<AnimationBehaviour>("Walk", "Run"));
    controller.OnAnimationStartEnter.Subscribe([this](const std::string& id) { log.push_back("start-enter " + id); });
    controller.OnAnimationFinishEnter.Subscribe([this](const std::string& id) { log.push_back("finish-enter " + id); });
    controller.OnAnimationStartExit.Subscribe([this](const std::string& id) { log.push_back("start-exit " + id); });
    controller.OnAnimationEventInvoked.Subscribe([this](const std::string& id) { log.push_back("event " + id); });
    unit.SetActive(true);
  }
};

TEST(AnimationsControllerTest, RelaysTheWatchedStatesOnceEvenAfterBeingEnabledAgain) {
  ControllerWorld w;
  // If enabling subscribed a second time without the first subscription being dropped, each entry
  // would stand in the log twice.
  w.controller.SetEnabled(false);
  w.controller.SetEnabled(true);
  w.controller.SetValue("Move", true);
  w.assets.world.Step(30);  // Idle cross-fades to Run over a quarter of Idle's second
  w.controller.SetTrigger("Attack");
  w.assets.world.Step(30);  // Run goes to Attack at once, whose clip raises "Attack" at 0.3 s
  // Attack has no behaviour here, so entering it logs nothing, yet its clip event is still
  // relayed.
  const std::vector<std::string> expected = {"start-enter Walk", "finish-enter Walk", "start-exit Walk",
                                             "event Attack"};
  EXPECT_EQ(w.log, expected);
}

}  // namespace
