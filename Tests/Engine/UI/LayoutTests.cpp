/*
 * Builds small canvases and checks the rectangles and texts that the UI layout gives them.
 * Anchors, canvas scaling and the safe area are tried on several screen sizes, then groups and
 * fitters, text measuring, and finally when a layout pass runs at all. Layout happens either at
 * the end of a stepped frame or at once through RebuildLayout, so a test calls one of them before
 * it reads sizes set by a group. Rectangles have their origin at the bottom left with y pointing
 * up, which is why positions from the top are written as the canvas height minus something.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/Transform.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/SafeArea.h"
#include "Engine/UI/ScreenMetrics.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Support/UiBuilders.h"

using namespace Engine;
using TestSupport::MakeCanvas;
using TestSupport::MakeRect;
using TestSupport::RectDef;

namespace {

// Screen size and safe area are static, so a test that sets them restores the defaults on leaving
// its scope, even after an early return.
struct ScreenGuard {
  ~ScreenGuard() { ScreenMetrics::Reset(); }
};

// Compares field by field with a tolerance for float scaling. Failures are reported at these lines
// and not at the caller, so loops add a SCOPED_TRACE to name their case.
void ExpectRect(const UiRect& actual, const UiRect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

}  // namespace

// A corner element keeps its margin and size in canvas units on every portrait
// screen; a stretched one keeps its insets and grows with the canvas.
TEST(CanvasLayout, AnchoredAndStretchedElementsKeepTheirPlaceAcrossScreens) {
  ScreenGuard guard;
  TestSupport::SceneWorld world;
  Canvas& canvas = MakeCanvas(world, "Canvas");
  RectTransform& corner = MakeRect(
      world, "TopRight", canvas.GetGameObject(),
      RectDef{.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-20, -30}, .size = {200, 80}});
  RectTransform& stretched = MakeRect(world, "Panel", canvas.GetGameObject());
  // The insets are left, bottom, right, top: the width becomes 1080 - 10 - 10 = 1060 and the
  // height loses 40 + 120 = 160.
  stretched.Stretch(10, 40, 10, 120);

  struct Case {
    float width, height;
    float scale;         // expected pixels per canvas unit (match width)
    float canvasHeight;  // expected canvas height in units
  };
  // With the width matched, the scale is screen width over 1080: 720 / 1080 = 2/3, and 1280 px /
  // (2/3) gives 1920 units of height. The 2340 px screen keeps scale 1 and gets a taller canvas.
  const Case cases[] = {{1080, 1920, 1.0f, 1920}, {720, 1280, 2.0f / 3.0f, 1920}, {1080, 2340, 1.0f, 2340}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // The size changes after the elements were made and no layout is requested, so the rectangles
    // read below must follow the screen by themselves.
    ScreenMetrics::SetSize(c.width, c.height);
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas.Size().x, 1080.0f, 0.01f);
    EXPECT_NEAR(canvas.Size().y, c.canvasHeight, 0.01f);
    // Anchor and pivot both sit at the top right, so the position is the margin of the element's
    // top right corner: x = 1080 - 20 - 200 = 860. On the 720 px screen that is about 573.3 px.
    ExpectRect(corner.CanvasRect(), {1080 - 20 - 200, c.canvasHeight - 30 - 80, 200, 80});
    ExpectRect(stretched.CanvasRect(), {10, 40, 1060, c.canvasHeight - 160});
    // On the screen the corner element stays at the same fraction of the width.
    ExpectRect(corner.ScreenRect(), {(860) * c.scale, (c.canvasHeight - 110) * c.scale, 200 * c.scale, 80 * c.scale});
  }
}

TEST(CanvasLayout, MatchingHeightKeepsTheReferenceHeight) {
  ScreenGuard guard;
  TestSupport::SceneWorld world;
  // The last argument, 1, matches the height instead of the width. The scale is 2340 / 1920 =
  // 1.21875, so the width shrinks to about 886.2 units.
  Canvas& canvas = MakeCanvas(world, "Canvas", 0, 1.0f);
  ScreenMetrics::SetSize(1080, 2340);
  EXPECT_NEAR(canvas.Size().y, 1920.0f, 0.01f);
  EXPECT_NEAR(canvas.Size().x, 1080.0f * 1920.0f / 2340.0f, 0.01f);
}

TEST(CanvasLayout, SafeAreaInsetsItsElement) {
  ScreenGuard guard;
  TestSupport::SceneWorld world;
  Canvas& canvas = MakeCanvas(world, "Canvas");
  ScreenMetrics::SetSize(1080, 2340);
  // Leaves 60 px free at the bottom and 120 px at the top. The screen is 1080 wide, so the scale
  // is 1 and these pixels equal canvas units in the expectation.
  ScreenMetrics::SetSafeArea({0, 60, 1080, 2340 - 60 - 120});
  RectTransform& safe = MakeRect(world, "Safe", canvas.GetGameObject());
  safe.GetGameObject().AddComponent<SafeArea>();
  canvas.RebuildLayout();
  ExpectRect(safe.CanvasRect(), {0, 60, 1080, 2160});
}

// A vertical group with a fitter on its own element sizes to its children:
// padding, the children's preferred heights (layout element, text) and n - 1 spacings.
TEST(CanvasLayout, VerticalGroupWithFitterSizesToItsChildren) {
  TestSupport::SceneWorld world;
  Canvas& canvas = MakeCanvas(world, "Canvas");
  // Anchor and pivot at the top left keep the top edge fixed, so the list grows downwards. The
  // height of 10 is a placeholder that the fitter replaces.
  RectTransform& list = MakeRect(world, "List", canvas.GetGameObject(),
                                 RectDef{.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {400, 10}});
  auto& group = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
  // Padding is given as left, right, top, bottom: the first child starts 10 below the top and 20
  // stay free under the last.
  group.SetPadding({5, 5, 10, 20});
  group.SetSpacing(4);
  group.SetControlChildSize(true, true);
  // Expanding across gives the children the full inner width, 400 - 5 - 5 = 390; without expansion
  // downwards they keep their preferred heights.
  group.SetChildForceExpand(true, false);
  auto& fitter = list.GetGameObject().AddComponent<ContentSizeFitter>();
  fitter.SetVerticalFit(FitMode::PreferredSize);

  RectTransform& first = MakeRect(world, "First", list.GetGameObject());
  first.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(50);
  RectTransform& label = MakeRect(world, "Label", list.GetGameObject());
  auto& text = label.GetGameObject().AddComponent<Text>();
  text.SetFontSize(20);  // monospace: 10 wide per character, lines 24 apart
  // The tags take no room and the line break makes two lines, so the preferred height is 2 * 24 =
  // 48.
  text.SetText("<b>two</b> lines\nhere");
  RectTransform& hidden = MakeRect(world, "Hidden", list.GetGameObject());
  hidden.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(500);
  // An inactive child must add neither its 500 of height nor another spacing, so the sum below has
  // a single spacing of 4.
  hidden.GetGameObject().SetActive(false);

  world.Step();  // the end of the frame lays the canvas out

  // 132 in all: top padding, first child, spacing, label, bottom padding.
  EXPECT_NEAR(list.Size(Axis::Vertical), 10 + 50 + 4 + 48 + 20, 0.01f);
  // Children fill the inner width and stack from the top, padding first.
  ExpectRect(first.CanvasRect(), {5, 1920 - 10 - 50, 390, 50});
  ExpectRect(label.CanvasRect(), {5, 1920 - 10 - 50 - 4 - 48, 390, 48});
}

TEST(CanvasLayout, GridFitsItsCount) {
  TestSupport::SceneWorld world;
  Canvas& canvas = MakeCanvas(world, "Canvas");
  RectTransform& grid = MakeRect(world, "Grid", canvas.GetGameObject(),
                                 RectDef{.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {0, 0}});
  auto& layout = grid.GetGameObject().AddComponent<GridLayoutGroup>();
  layout.SetCellSize({100, 50});
  layout.SetSpacing({10, 6});
  layout.SetPadding({4, 4, 2, 2});
  auto& fitter = grid.GetGameObject().AddComponent<ContentSizeFitter>();
  fitter.SetHorizontalFit(FitMode::PreferredSize);
  fitter.SetVerticalFit(FitMode::PreferredSize);

  struct Case {
    GridConstraint constraint;
    int constraintCount, cells;
    float width, height;
  };
  // Seven cells in three columns need three rows: 328 x 166. Two cells fill just two of the three
  // allowed columns, so the width counts columns in use: 218. Five cells in two rows need three
  // columns. With no cells the padding alone remains, 8 x 4, with no negative spacing from n - 1.
  const Case cases[] = {
      {GridConstraint::FixedColumnCount, 3, 7, 4 + 3 * 100 + 2 * 10 + 4, 2 + 3 * 50 + 2 * 6 + 2},
      {GridConstraint::FixedColumnCount, 3, 2, 4 + 2 * 100 + 10 + 4, 2 + 50 + 2},
      {GridConstraint::FixedRowCount, 2, 5, 4 + 3 * 100 + 2 * 10 + 4, 2 + 2 * 50 + 6 + 2},
      {GridConstraint::FixedColumnCount, 3, 0, 8, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cells) + " cells");
    // Counting down keeps the index valid whether or not Destroy takes the child out of the list
    // at once, and the i-- > 0 form handles an empty grid despite the unsigned type.
    for (std::size_t i = grid.GetGameObject().ChildCount(); i-- > 0;) grid.GetGameObject().Child(i).Destroy();
    // Steps a frame before new cells are made, so the destroyed ones are not counted with them.
    world.Step();
    for (int i = 0; i < c.cells; ++i) MakeRect(world, "Cell" + std::to_string(i), grid.GetGameObject());
    layout.SetConstraint(c.constraint);
    layout.SetConstraintCount(c.constraintCount);
    canvas.RebuildLayout();
    EXPECT_NEAR(grid.Size(Axis::Horizontal), c.width, 0.01f);
    EXPECT_NEAR(grid.Size(Axis::Vertical), c.height, 0.01f);
  }
  // The last layout's cells sit row by row from the top-left.
}

TEST(CanvasLayout, GridPlacesCellsRowByRow) {
  TestSupport::SceneWorld world;
  Canvas& canvas = MakeCanvas(world, "Canvas");
  RectTransform& grid =
      MakeRect(world, "Grid", canvas.GetGameObject(),
               RectDef{.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {330, 200}});
  auto& layout = grid.GetGameObject().AddComponent<GridLayoutGroup>();
  layout.SetCellSize({100, 50});
  layout.SetSpacing({10, 6});
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(&MakeRect(world, "Cell", grid.GetGameObject()));
  // Three columns take 3 * 100 + 2 * 10 = 320 and a fourth would need 430. The fourth cell
  // therefore wraps, one cell height and spacing lower: 50 + 6 + 50 = 106 from the top.
  canvas.RebuildLayout();  // flexible: 330 holds three columns
  ExpectRect(cells[0]->CanvasRect(), {0, 1920 - 50, 100, 50});
  ExpectRect(cells[2]->CanvasRect(), {220, 1920 - 50, 100, 50});
  ExpectRect(cells[3]->CanvasRect(), {0, 1920 - 106, 100, 50});
}

TEST(TextLabel, MarkupIsNeitherDisplayedNorCounted) {
  TestSupport::SceneWorld world;
  auto& text = world.Make("Label").AddComponent<Text>();
  struct Case {
    const char* text;
    const char* displayed;
    int count;
  };
  // An unknown tag and a lone "<" are ordinary text and are counted. Characters are counted, not
  // bytes: the accented word takes five bytes and counts three. In these literals a hex escape
  // runs on through any hex digit, so a letter from a to f must not directly follow one.
  const Case cases[] = {
      {"<b>Bold</b> and <color=#FF0000AA>red</color>", "Bold and red", 12},
      {"a < b", "a < b", 5},
      {"<unknown>x", "<unknown>x", 10},
      {"<size=40>\xC3\xA9t\xC3\xA9</size>", "\xC3\xA9t\xC3\xA9", 3},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    text.SetText(c.text);
    EXPECT_EQ(text.DisplayedText(), c.displayed);
    EXPECT_EQ(text.DisplayedCharacterCount(), c.count);
  }
  text.SetText("<b>Hello</b>");
  // The limit applies to the displayed characters, so the opening tag uses up none of the three.
  text.SetMaxVisibleCharacters(3);
  EXPECT_EQ(text.VisibleText(), "Hel");
}

TEST(TextLabel, WrapsAtWordsAndAutoSizesToFit) {
  TestSupport::SceneWorld world;
  Canvas& canvas = MakeCanvas(world, "Canvas");
  RectTransform& rect = MakeRect(world, "Label", canvas.GetGameObject(), RectDef{.size = {100, 60}});
  auto& text = rect.GetGameObject().AddComponent<Text>();
  text.SetFontSize(20);  // 10 units per character
  text.SetText("one two three");
  // A line of 100 holds ten characters: "one two" has seven, and adding " three" would make
  // thirteen. The space at the break is dropped.
  EXPECT_EQ(text.Lines(20), (std::vector<std::string>{"one two", "three"}));
  // The preferred width is that of the unwrapped text, 13 * 10, while the preferred height counts
  // the two lines wrapped at the current width, 2 * 24.
  EXPECT_NEAR(text.PreferredWidth(), 130.0f, 0.01f);
  EXPECT_NEAR(text.PreferredHeight(), 48.0f, 0.01f);
  // A word longer than the line has no space to break at, so it is cut after ten letters.
  text.SetText("abcdefghijkl");
  EXPECT_EQ(text.Lines(20), (std::vector<std::string>{"abcdefghij", "kl"}));
  // In 100 x 40: at 16 the twelve letters fit one line of 19.2; at 17 they wrap into 40.8.
  rect.SetSizeDelta({100, 40});
  // A character is half the font size wide: 12 * 8 = 96 fits at 16, 12 * 8.5 = 102 does not at 17.
  // Size 16.5 would fit as well, so the expected 16 also shows that sizes are tried in whole
  // steps.
  text.SetAutoSize(true, 8, 40);
  EXPECT_EQ(text.EffectiveFontSize(), 16.0f);
  // At 8, 25 letters fit a line, so 200 letters need eight lines of 9.6, or 76.8, well over the 40
  // available.
  text.SetText(std::string(200, 'x'));
  EXPECT_EQ(text.EffectiveFontSize(), 8.0f);  // nothing fits: the minimum
}

// The end-of-frame layout runs only in frames in which something it reads changed:
// an element's rectangle or settings, a text, or the shape of the tree.
TEST(CanvasLayout, IdleFramesLayNothingOutAndAChangeIsLaidOutAtTheFrameEnd) {
  TestSupport::SceneWorld world;
  Canvas& canvas = MakeCanvas(world, "Canvas");
  RectTransform& list = MakeRect(world, "List", canvas.GetGameObject(),
                                 RectDef{.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {400, 10}});
  auto& group = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
  group.SetControlChildSize(true, true);
  list.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
  RectTransform& first = MakeRect(world, "First", list.GetGameObject());
  auto& firstSize = first.GetGameObject().AddComponent<LayoutElement>();
  firstSize.SetPreferredHeight(50);
  RectTransform& second = MakeRect(world, "Second", list.GetGameObject());
  second.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(30);
  world.Step();
  // The pass counter is static and counts across canvases and tests, so only differences from a
  // reading taken here are meaningful.
  const std::uint64_t laidOut = Canvas::LayoutPasses();

  world.Step(5);
  EXPECT_EQ(Canvas::LayoutPasses(), laidOut) << "idle frames run no layout pass";

  struct Row {
    const char* change;
    std::function<void()> apply;
    float listHeight;
    float secondTop;
  };
  // The rows build on each other and their order matters. Heights go 70 + 30 = 100, then 30
  // without the first element, then 30 + 5 = 35. The inactive element keeps its sibling index, so
  // index 2 puts the second element behind the third, and its top drops by 5.
  const std::vector<Row> rows{
      {"a preferred height", [&] { firstSize.SetPreferredHeight(70); }, 100, 1920 - 70},
      {"the same height again", [&] { firstSize.SetPreferredHeight(70); }, 100, 1920 - 70},
      {"a deactivated element", [&] { first.GetGameObject().SetActive(false); }, 30, 1920},
      {"an element made", [&] {
         MakeRect(world, "Third", list.GetGameObject()).GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(5);
       }, 35, 1920},
      {"a sibling order", [&] { second.GetTransform().SetSiblingIndex(2); }, 35, 1920 - 5},
  };
  std::uint64_t before = Canvas::LayoutPasses();
  for (const Row& row : rows) {
    row.apply();
    world.Step();
    // Recognises the one row that changes nothing by its text, so rewording that row means
    // changing this line too.
    const bool same = std::string(row.change) == "the same height again";
    // Making an element is several changes in one frame, yet they must share a single pass;
    // setting an equal value must cause none.
    EXPECT_EQ(Canvas::LayoutPasses(), before + (same ? 0 : 1)) << row.change;
    EXPECT_NEAR(list.Size(Axis::Vertical), row.listHeight, 0.01f) << row.change;
    EXPECT_NEAR(second.CanvasRect().YMax(), row.secondTop, 0.01f) << row.change;
    before = Canvas::LayoutPasses();
  }
}

// A canvas with a fixed layout is laid out once after each enable; later passes skip it.
TEST(CanvasLayout, AFixedLayoutIsLaidOutOnceAfterEachEnable) {
  TestSupport::SceneWorld world;
  // Holds plain pointers to objects owned by the world, so a column must not be used after it.
  struct Column {
    Canvas* canvas;
    RectTransform* row;
    LayoutElement* size;
  };
  const auto makeColumn = [&](const std::string& name) {
    Canvas& canvas = MakeCanvas(world, name);
    RectTransform& list = MakeRect(world, name + " List", canvas.GetGameObject(),
                                   RectDef{.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {400, 200}});
    list.GetGameObject().AddComponent<VerticalLayoutGroup>().SetControlChildSize(true, true);
    RectTransform& row = MakeRect(world, name + " Row", list.GetGameObject());
    auto& size = row.GetGameObject().AddComponent<LayoutElement>();
    size.SetPreferredHeight(50);
    return Column{&canvas, &row, &size};
  };
  const Column fixed = makeColumn("Bar");
  // Fixed before its first layout, the canvas still has to be laid out once, or the row would not
  // get its height of 50.
  fixed.canvas->SetFixedLayout(true);
  const Column other = makeColumn("Other");
  world.Step();
  EXPECT_NEAR(fixed.row->Size(Axis::Vertical), 50.0f, 0.01f) << "laid out at first";

  fixed.size->SetPreferredHeight(70);
  // The same change on an ordinary canvas is the control: it shows that a pass did run in this
  // frame and that the fixed canvas was skipped.
  other.size->SetPreferredHeight(70);
  world.Step();
  EXPECT_NEAR(other.row->Size(Axis::Vertical), 70.0f, 0.01f) << "other canvases follow their changes";
  EXPECT_NEAR(fixed.row->Size(Axis::Vertical), 50.0f, 0.01f) << "the fixed one keeps its layout";

  // Off and on again without a frame between them must already count as a new enable.
  fixed.canvas->GetGameObject().SetActive(false);
  fixed.canvas->GetGameObject().SetActive(true);
  world.Step();
  EXPECT_NEAR(fixed.row->Size(Axis::Vertical), 70.0f, 0.01f) << "an enable lays it out again";
}
