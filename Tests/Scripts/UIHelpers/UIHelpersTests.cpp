/*
 * Checks layout fitters, a text typer, a press effect and a single-selection handler against small
 * scenes built in code. The fitter tests call the fitter and read the rect back at once, with no
 * frame in between. The typer and press tests advance the scene by hand in frames of 1/60 s, so
 * their frame counts are durations: 6 frames make 0.1 s. Expectations placed before a step
 * therefore pin what happens inside the call itself, and those after a step pin what needs time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Interactable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Support/UiBuilders.h"
#include "UIHelpers/Basics/ISelectable.h"
#include "UIHelpers/Specifics/CustomContentSizeFitter.h"
#include "UIHelpers/Specifics/GridLayoutSizeFitter.h"
#include "UIHelpers/Specifics/PressedEffect.h"
#include "UIHelpers/Specifics/SelectablesHandler.h"
#include "UIHelpers/Specifics/TextTyper.h"
#include "UIHelpers/Specifics/VerticalLayoutSizeFitter.h"

using namespace Implementations::UIHelpers;
using Engine::Axis;
using TestSupport::MakeCanvas;
using TestSupport::MakeRect;
using TestSupport::RectDef;

TEST(CustomContentSizeFitter, GrowsWithItsTextUpToTheLimit) {
  TestSupport::SceneWorld world;
  Engine::Canvas& canvas = MakeCanvas(world, "Canvas");
  Engine::RectTransform& rect = MakeRect(world, "Label", canvas.GetGameObject());
  auto& text = rect.GetGameObject().AddComponent<Engine::Text>();
  text.SetFontSize(20);  // monospace: 10 units per character
  auto& fitter = rect.GetGameObject().AddComponent<CustomContentSizeFitter>();
  // The horizontal axis has to follow the preferred width, or the text length would not reach the
  // rect at all.
  fitter.SetHorizontalFit(Engine::FitMode::PreferredSize);
  struct Case {
    int characters;
    bool limit;
    float width;
  };
  // At 10 units per character, 64 characters want 640 and are cut to 500, 30 want 300 and stay
  // below the limit, and 64 without the limit get their full 640. The order matters: the last case
  // leaves the limit off and the rect 640 wide, which the checks after the loop start from.
  const Case cases[] = {{64, true, 500}, {30, true, 300}, {64, false, 640}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.characters) + (c.limit ? " limited" : " free"));
    text.SetText(std::string(static_cast<std::size_t>(c.characters), 'x'));
    fitter.SetLimitWidth(c.limit);
    fitter.ForceRebuild();
    EXPECT_NEAR(rect.Size(Axis::Horizontal), c.width, 0.01f);
  }
  // Setting the limit it already has runs no pass: a changed text keeps the old size.
  text.SetText(std::string(10, 'x'));
  // The first case was cut at 500 though no line had set a maximum, so 500 is the value the fitter
  // starts with and this call changes nothing.
  fitter.SetMaxWidth(500);
  EXPECT_NEAR(rect.Size(Axis::Horizontal), 640, 0.01f);
  fitter.SetMaxWidth(80);
  EXPECT_NEAR(rect.Size(Axis::Horizontal), 100, 0.01f);  // changed: laid out, 100 wide, under no limit
}

TEST(GridLayoutSizeFitter, FitsLinesOfCellsWithSpacingBetweenThem) {
  TestSupport::SceneWorld world;
  Engine::Canvas& canvas = MakeCanvas(world, "Canvas");
  // The fitter sets one axis per constraint. The width of 300 must survive the column cases, and
  // the height of 10 the row case.
  Engine::RectTransform& rect = MakeRect(world, "Grid", canvas.GetGameObject(), RectDef{.size = {300, 10}});
  auto& grid = rect.GetGameObject().AddComponent<Engine::GridLayoutGroup>();
  grid.SetCellSize({80, 100});
  grid.SetSpacing({6, 10});
  // The first two values pad horizontally (1 + 2 = 3) and the last two vertically (5 + 5 = 10), as
  // the expected sizes below show.
  grid.SetPadding({1, 2, 5, 5});
  auto& fitter = rect.GetGameObject().AddComponent<GridLayoutSizeFitter>();
  fitter.SetGrid(Engine::ComponentHandle<Engine::GridLayoutGroup>(&grid),
                 Engine::ComponentHandle<Engine::RectTransform>(&rect));
  struct Case {
    Engine::GridConstraint constraint;
    int count;
    float width, height;
  };
  // Lines are rounded up: 7 cells in 3 columns take 3 lines, so 300 of cells, 20 for two gaps and
  // 10 of padding give 330. No cells means no gap either, not a negative one. The count of -1
  // leaves the height of the case before it. With 2 rows, 4 cells take 2 columns: 160 + 6 + 3 =
  // 169.
  const Case cases[] = {
      {Engine::GridConstraint::FixedColumnCount, 7, 300, 3 * 100 + 2 * 10 + 10},  // 3 lines
      {Engine::GridConstraint::FixedColumnCount, 0, 300, 10},                     // padding alone
      {Engine::GridConstraint::FixedColumnCount, -1, 300, 10},                    // ignored
      {Engine::GridConstraint::FixedRowCount, 4, 2 * 80 + 6 + 3, 10},             // 2 columns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    grid.SetConstraint(c.constraint);
    grid.SetConstraintCount(3);
    if (c.constraint == Engine::GridConstraint::FixedRowCount) grid.SetConstraintCount(2);
    fitter.FitToContent(c.count);
    EXPECT_NEAR(rect.Size(Axis::Horizontal), c.width, 0.01f);
    EXPECT_NEAR(rect.Size(Axis::Vertical), c.height, 0.01f);
  }
  // A flexible grid fixes neither columns nor rows, so the number of lines cannot be derived from
  // the cell count and the fitter throws.
  grid.SetConstraint(Engine::GridConstraint::Flexible);
  EXPECT_THROW(fitter.FitToContent(3), std::out_of_range);
}

// Direct children only: a child's height already holds its own children.
TEST(VerticalLayoutSizeFitter, SumsTheActiveRowsAndTheGapsBetweenThem) {
  TestSupport::SceneWorld world;
  Engine::Canvas& canvas = MakeCanvas(world, "Canvas");
  Engine::RectTransform& rect = MakeRect(world, "Column", canvas.GetGameObject(), RectDef{.size = {200, 0}});
  auto& group = rect.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
  group.SetSpacing(4);
  group.SetPadding({0, 0, 3, 7});
  Engine::RectTransform& first = MakeRect(world, "First", rect.GetGameObject(), RectDef{.size = {10, 50}});
  MakeRect(world, "Second", rect.GetGameObject(), RectDef{.size = {10, 70}});
  // Would add its 20 to the column if the fitter walked the whole subtree.
  MakeRect(world, "Nested", first.GetGameObject(), RectDef{.size = {10, 20}});
  // An inactive row counts for neither its height nor a gap; its 900 would stand out in the sum.
  MakeRect(world, "Hidden", rect.GetGameObject(), RectDef{.size = {10, 900}}).GetGameObject().SetActive(false);
  auto& fitter = rect.GetGameObject().AddComponent<VerticalLayoutSizeFitter>();
  fitter.SetLayout(Engine::ComponentHandle<Engine::VerticalLayoutGroup>(&group),
                   Engine::ComponentHandle<Engine::RectTransform>(&rect));
  fitter.FitToContent();
  // Two counted rows have one gap between them: 134 in all.
  EXPECT_NEAR(rect.Size(Axis::Vertical), 3 + 50 + 4 + 70 + 7, 0.01f);
  EXPECT_NEAR(rect.Size(Axis::Horizontal), 200, 0.01f);
}

namespace {

// A label with a typer on it, plus a log of the typer's events in the order they came. The
// callbacks capture this, so an instance has to stay where it was built.
struct TyperWorld {
  TestSupport::SceneWorld world;
  Engine::Text* text = nullptr;
  TextTyper* typer = nullptr;
  std::vector<std::string> events;

  explicit TyperWorld(const std::string& content, float delay = 0.1f) {
    Engine::GameObject& object = world.Make("Label");
    text = &object.AddComponent<Engine::Text>();
    text->SetText(content);
    typer = &object.AddComponent<TextTyper>();
    typer->SetText(Engine::ComponentHandle<Engine::Text>(text));
    typer->SetTypeDelay(delay);
    typer->OnTypingStart.Subscribe([this] { events.push_back("start"); });
    typer->OnTypingEnd.Subscribe([this] { events.push_back("end"); });
  }
};

}  // namespace

TEST(TextTyper, RevealsOneDisplayedCharacterPerDelay) {
  TyperWorld w("<b>abc</b>");
  w.typer->StartTyping();
  // Starting clears the label at once, while the start event waits for the next frame.
  EXPECT_EQ(w.text->VisibleText(), "");
  w.world.Step();  // the frame that lets the label measure its text
  EXPECT_EQ(w.events, (std::vector<std::string>{"start"}));
  EXPECT_EQ(w.text->VisibleText(), "a");
  std::vector<std::string> seen;
  // The tags take no typing time. Only changes of the shown text are collected, so the order of
  // the reveals is pinned but not their exact frames.
  for (int frame = 0; frame < 24; ++frame) {  // 0.4 s of 1/60 s frames
    w.world.Step();
    if (seen.empty() || seen.back() != w.text->VisibleText()) seen.push_back(w.text->VisibleText());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab", "abc"}));
  EXPECT_EQ(w.events, (std::vector<std::string>{"start", "end"}));
  EXPECT_FALSE(w.typer->IsTyping());
}

TEST(TextTyper, KeepsTypingAtTimeScaleZero) {
  TyperWorld w("abcd");
  Engine::Time::SetTimeScale(0.0f);
  w.typer->StartTyping();
  // 30 frames are 0.5 s, enough for four characters at 0.1 s each if the typer runs on unscaled
  // time.
  w.world.Step(30);
  // The time scale is global, so it goes back to 1 before the checks and does not leak into later
  // tests.
  Engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(w.text->VisibleText(), "abcd");
  EXPECT_EQ(w.events, (std::vector<std::string>{"start", "end"}));
}

TEST(TextTyper, EdgeCasesOfStartAndSkip) {
  {
    SCOPED_TRACE("empty label: start, then end, one frame after the call");
    TyperWorld w("");
    w.typer->StartTyping();
    EXPECT_TRUE(w.events.empty());
    w.world.Step();
    EXPECT_EQ(w.events, (std::vector<std::string>{"start", "end"}));
  }
  {
    SCOPED_TRACE("skip in the first frame: no end event, everything shown");
    TyperWorld w("hello");
    w.typer->StartTyping();
    // The start event is still pending here, and skipping drops it along with the end event.
    w.typer->SkipTyping();
    w.world.Step(30);
    EXPECT_TRUE(w.events.empty());
    EXPECT_EQ(w.text->VisibleText(), "hello");
  }
  {
    SCOPED_TRACE("start while typing ends the first run, then starts over");
    TyperWorld w("hello");
    w.typer->StartTyping();
    w.world.Step(10);
    w.typer->StartTyping();
    // The second call closes the first run before it returns. Its own start event is not logged
    // yet, as that comes a frame later.
    EXPECT_EQ(w.events, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(w.text->VisibleText(), "");
    w.world.Step(40);
    EXPECT_EQ(w.events, (std::vector<std::string>{"start", "end", "start", "end"}));
  }
  {
    SCOPED_TRACE("disabling skips");
    TyperWorld w("hello");
    w.typer->StartTyping();
    w.world.Step(3);
    w.typer->SetEnabled(false);
    // Both the end event and the full text arrive inside SetEnabled, without another frame.
    EXPECT_EQ(w.events, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(w.text->VisibleText(), "hello");
  }
}

TEST(PressedEffect, ShrinksOnPressAndGrowsBackFromWhereItStopped) {
  TestSupport::SceneWorld world;
  Engine::GameObject& button = world.Make("Button");
  auto& interactable = button.AddComponent<Engine::Interactable>();
  auto& effect = button.AddComponent<PressedEffect>();
  effect.SetTargets(Engine::ComponentHandle<Engine::Interactable>(&interactable),
                    Engine::ComponentHandle<Engine::Transform>(&button.GetTransform()));
  interactable.PointerDown();
  world.Step(5);  // 0.083 s: past 0.08 s
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.85f, 1e-5f);
  interactable.PointerUp();
  world.Step(5);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-5f);

  // A release after 2 frames goes back to 1 from part way, and gets there in 0.08 s.
  interactable.PointerDown();
  world.Step(2);
  const float partWay = button.GetTransform().LocalScale().x;
  EXPECT_GT(partWay, 0.85f);
  EXPECT_LT(partWay, 1.0f);
  interactable.PointerUp();
  world.Step(1);
  EXPECT_GT(button.GetTransform().LocalScale().x, partWay);
  // With the frame above this makes 5 frames, 0.083 s: the way back takes the full duration though
  // it is shorter.
  world.Step(4);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-5f);

  effect.SetEnabled(false);
  interactable.PointerDown();
  world.Step(10);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-5f);
}

namespace {

// A selectable that records what the handler does to it. Select and Deselect change the state
// before raising their event, so a listener already sees the new value.
class SelectableStub : public Engine::Component, public ISelectable {
 public:
  bool IsSelected() const override { return _selected; }
  void Select() override {
    _selected = true;
    OnSelected.Raise(*this);
  }
  void Deselect() override {
    _selected = false;
    ++deselects;
    OnDeselected.Raise(*this);
  }
  // Sets the state without an event, like an element that was selected before the handler began to
  // listen.
  void Preselect() { _selected = true; }
  int deselects = 0;

 private:
  bool _selected = false;
};

}  // namespace

TEST(SelectablesHandler, KeepsOneElementSelected) {
  TestSupport::SceneWorld world;
  // Created inactive, so the handler has its list before activation enables it and it looks for
  // the selected element.
  Engine::GameObject& group = world.Make("Group", nullptr, false);
  std::vector<SelectableStub*> items;
  std::vector<Engine::ComponentHandle<Engine::Component>> handles;
  for (int i = 0; i < 3; ++i) {
    items.push_back(&world.Make("Item" + std::to_string(i), &group).AddComponent<SelectableStub>());
    handles.emplace_back(items.back());
  }
  items[0]->Preselect();
  items[2]->Preselect();
  auto& handler = group.AddComponent<SelectablesHandler>();
  handler.SetSelectables(handles);
  group.SetActive(true);
  EXPECT_EQ(handler.CurrentSelectable(), items[2]);  // the later of two preselected

  items[1]->Select();
  EXPECT_EQ(items[2]->deselects, 1);
  EXPECT_FALSE(items[2]->IsSelected());
  EXPECT_EQ(handler.CurrentSelectable(), items[1]);
  // Select raises its event again even for the current element, so the handler must tell it from a
  // different one, or it would deselect what was just selected.
  items[1]->Select();  // again: stays selected
  EXPECT_EQ(items[1]->deselects, 0);
  EXPECT_TRUE(items[1]->IsSelected());

  handler.SetEnabled(false);
  // With the handler disabled nobody clears the old choice: items 0 and 1 are now both selected.
  items[0]->Select();
  EXPECT_EQ(items[1]->deselects, 0);
}
