/*
 * Feeds pointer reports into the input layer and checks which objects receive which calls, and in
 * what order. Targets write every call they get into one shared log, and the global press and
 * release events can be written into the same log, so a single comparison covers both the calls
 * and their order. The scenes cover plain UI, UI lying over objects in the 3D scene, and a
 * scrolling list that is still moving when the pointer is released.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/ScrollRect.h"
#include "PointerWorld.h"

using namespace Engine;
using InputTests::kCentre;
using InputTests::PointerWorld;

namespace {

// Logs each call the input layer makes on it as "name:call", the release with its overlap.
class LoggingTarget : public Interactable {
 public:
  static constexpr std::string_view kTypeName = "Tests.LoggingTarget, Tests";
  std::vector<std::string>* log = nullptr;

  // Like the other overrides, it logs first and then passes the call on, so the target still
  // behaves as an ordinary Interactable while being watched.
  void PointerEnter(const InputData& data) override { Log("enter"), Interactable::PointerEnter(data); }
  void PointerExit(const InputData& data) override { Log("exit"), Interactable::PointerExit(data); }
  void PointerDown(const InputData& data) override { Log("down"), Interactable::PointerDown(data); }
  void PointerDrag(const InputData& data) override { Log("drag"), Interactable::PointerDrag(data); }
  void PointerUp(const InputData& data, bool isOverlapped) override {
    Log(isOverlapped ? "up over" : "up off");
    Interactable::PointerUp(data, isOverlapped);
  }
  void PointerClick(const InputData& data) override { Log("click"), Interactable::PointerClick(data); }

 private:
  // The object's name leads the entry, so targets sharing a log can be told apart. `log` must be
  // set before the first call arrives, which TapScene::Target does straight after adding the
  // component.
  void Log(const char* call) { log->push_back(GetGameObject().Name() + ":" + call); }
};

struct TapScene {
  PointerWorld world;
  std::vector<std::string> log;

  LoggingTarget& Target(GameObject& object) {
    auto& target = object.AddComponent<LoggingTarget>();
    target.log = &log;
    return target;
  }
  // Optional, because it adds "*down" and "*up" entries to the same log. Tests that expect only
  // the targets' own calls leave it out.
  void ListenToGlobalEvents() {
    auto name = [](const InputData& data) {
      Interactable* target = data.interactable.Get();
      // A press on nothing still raises the global events, with no interactable in the data, and
      // is logged as "none".
      return target ? target->GetGameObject().Name() : std::string("none");
    };
    world.input.OnPointerDown.Subscribe([this, name](const InputData& d) { log.push_back("*down " + name(d)); });
    world.input.OnPointerUp.Subscribe([this, name](const InputData& d) { log.push_back("*up " + name(d)); });
  }
};

}  // namespace

// A touch's first report sets its target without an enter; later changes enter and exit.
TEST(InputManager, TouchSequencesReachTheirTargetsInOrder) {
  struct Report {
    int id;
    PointerPhase phase;
    glm::vec2 position;
  };
  struct Case {
    const char* name;
    std::vector<Report> reports;
    std::vector<std::string> expected;
  };
  const glm::vec2 button = kCentre;                     // "Button", 200 x 200 at the centre
  const glm::vec2 other = kCentre + glm::vec2{0, 400};  // "Other"
  const glm::vec2 empty = kCentre + glm::vec2{400, -600};
  // Leaving a button while pressed sends it an exit and an "up off" at once, but the pointer keeps
  // its target: later moves still drag it, and the real release brings a second "up off". A click
  // follows only an "up over". With two fingers, each pointer keeps its own target, so releasing
  // one does not disturb the other. Hovering raises neither global event.
  const Case cases[] = {
      {"a tap on a button",
       {{0, PointerPhase::Down, button}, {0, PointerPhase::Up, button}},
       {"*down Button", "Button:down", "*up Button", "Button:up over", "Button:click"}},
      {"press, drag off and release elsewhere",
       {{0, PointerPhase::Down, button},
        {0, PointerPhase::Move, button + glm::vec2{2, 0}},
        {0, PointerPhase::Move, empty},
        {0, PointerPhase::Move, empty + glm::vec2{5, 0}},
        {0, PointerPhase::Up, empty}},
       {"*down Button", "Button:down", "Button:drag", "Button:exit", "Button:up off", "Button:drag", "Button:drag",
        "*up Button", "Button:up off"}},
      {"two fingers on two controls",
       {{1, PointerPhase::Down, button},
        {2, PointerPhase::Down, other},
        {1, PointerPhase::Up, button},
        {2, PointerPhase::Move, other + glm::vec2{1, 1}},
        {2, PointerPhase::Up, other + glm::vec2{1, 1}}},
       {"*down Button", "Button:down", "*down Other", "Other:down", "*up Button", "Button:up over", "Button:click",
        "Other:drag", "*up Other", "Other:up over", "Other:click"}},
      {"a mouse moved with its button up",
       {{0, PointerPhase::Hover, empty}, {0, PointerPhase::Hover, button}, {0, PointerPhase::Hover, empty}},
       {"Button:enter", "Button:exit"}},
      {"a press on nothing",
       {{0, PointerPhase::Down, empty}, {0, PointerPhase::Up, empty}},
       {"*down none", "*up none"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so no pointer state or log entries carry over.
    TapScene scene;
    scene.Target(scene.world.MakeImage("Button", {0, 0}));
    scene.Target(scene.world.MakeImage("Other", {0, 400}));
    scene.ListenToGlobalEvents();
    for (const Report& r : c.reports) scene.world.Report(r.id, r.phase, r.position);
    EXPECT_EQ(scene.log, c.expected);
  }
}

TEST(InputManager, UiHidesTheSceneOnlyWhereItHasATarget) {
  TapScene scene;
  // A button over one ball; an image without a target over another ball on a high-priority layer.
  scene.Target(scene.world.MakeImage("Button", {0, 0}));
  // Gets no LoggingTarget, unlike the button: it is drawn over the enemy but must not stop the
  // press from reaching it.
  scene.world.MakeImage("Panel", {0, -480}, {1080, 400});
  scene.Target(scene.world.MakeBall("Hidden", {0, 0, 0}));
  auto& enemy = scene.Target(scene.world.MakeBall("Enemy", {0, -2.5f, 0}, 5));
  // The two masks name layer 0, where the balls are put by default, and layer 5, where the enemy
  // was placed, as the high-priority one.
  scene.world.input.SetLayers(1u << 0, 1u << 5);
  scene.world.Step();
  const glm::vec2 enemyOnScreen = glm::vec2(scene.world.camera->WorldToScreenPoint({0, -2.5f, 0}));
  // The panel is 400 high and centred 480 below the middle, so its top edge lies 480 - 200 = 280
  // below it. With the middle at 960, the enemy must appear below 680 or the test would not press
  // through the panel at all.
  ASSERT_LT(enemyOnScreen.y, 960 - 280);  // under the panel

  scene.world.Report(0, PointerPhase::Down, kCentre);
  scene.world.Report(0, PointerPhase::Up, kCentre);
  scene.world.Report(1, PointerPhase::Down, enemyOnScreen);
  // "Hidden" never appears, because the button over it takes the press. Pointer 1 is still held,
  // so the enemy has a down and no up.
  EXPECT_EQ(scene.log, (std::vector<std::string>{"Button:down", "Button:up over", "Button:click", "Enemy:down"}));
  EXPECT_EQ(scene.world.input.GetSelectedInteractable(1), &enemy);
  EXPECT_EQ(scene.world.input.GetTouch(1)->InitPosition(), enemyOnScreen);
  // A pointer id that never reported has no touch and no current target, and both lookups answer
  // with null.
  EXPECT_EQ(scene.world.input.GetTouch(11), nullptr);
  EXPECT_EQ(scene.world.input.GetCurrentInteractable(11), nullptr);
}

TEST(InputManager, AReleaseOverAFlickingListIsNotOverItsTarget) {
  TapScene scene;
  GameObject& list = scene.world.MakeImage("List", {0, 0}, {600, 600});
  auto& scroll = list.AddComponent<ScrollRect>();
  scene.Target(scene.world.MakeImage("Row", {0, 0}, {500, 100}, &list));
  scene.world.Report(0, PointerPhase::Down, kCentre);
  scroll.BeginDrag();
  // 50 units within one frame of a sixtieth of a second is the 3000 units per second the list
  // keeps when the drag ends.
  scroll.Drag({0, 50});
  scene.world.Step();  // the list moves at 3000 units per second
  scroll.EndDrag();
  // The pointer ends 40 above the centre, within the resting row's half-height of 50. The same
  // movement clicks further down, so what turns this release into "up off" is the moving list.
  scene.world.Report(0, PointerPhase::Move, kCentre + glm::vec2{0, 40});
  scene.world.Report(0, PointerPhase::Up, kCentre + glm::vec2{0, 40});
  EXPECT_EQ(scene.log, (std::vector<std::string>{"Row:down", "Row:drag", "Row:up off"}));
  // The same release once the list rests clicks.
  scene.world.Step(600);
  // Drops the entries of the first gesture, so the comparison below sees only the repeated one.
  scene.log.clear();
  scene.world.Report(0, PointerPhase::Down, kCentre);
  scene.world.Report(0, PointerPhase::Move, kCentre + glm::vec2{0, 40});
  scene.world.Report(0, PointerPhase::Up, kCentre + glm::vec2{0, 40});
  EXPECT_EQ(scene.log, (std::vector<std::string>{"Row:down", "Row:drag", "Row:up over", "Row:click"}));
}
