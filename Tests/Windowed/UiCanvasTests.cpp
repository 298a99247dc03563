// UI canvases drawn on a real OpenGL context: nine-sliced images, a world-space
// canvas that moves with its object, the UI manager's layers in their order, and
// elements drawn at their transform scale.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GlRenderer.h"
#include "Engine/Rendering/PixelImage.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Interactable.h"
#include "Engine/UI/ScreenMetrics.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTypes.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"
#include "Support/StartUpWorld.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/Effects/PulsatingEffect.h"
#include "UI/Specifics/LoadingScreen.h"
#include "UI/Specifics/UiContainer.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Several tests hold literal pixel positions worked out for this size, such as the centre at (90,
// 160). 180 by 320 is also exactly a sixth of the 1080 by 1920 units used in the widget test, so a
// new size means working those numbers out again.
constexpr int kWidth = 180;
constexpr int kHeight = 320;

// Returns null when the window throws WindowError; other exceptions pass through and fail the
// test. The skip itself is left to the callers, because GTEST_SKIP returns from the function it
// stands in and so needs one that returns void.
std::unique_ptr<Window> OpenOrSkip() {
  try {
    return std::make_unique<Window>(WindowOptions{.widthPixels = kWidth, .heightPixels = kHeight, .visible = false});
  } catch (const WindowError&) {
    return nullptr;
  }
}

// The pixel at x, y counted from the bottom-left.
glm::u8vec4 At(const PixelImage& image, int x, int y) { return image.At(x, image.Height() - 1 - y); }

// Compares colour channels and ignores alpha. The bytes are promoted to int before the
// subtraction, so a negative difference does not wrap round. The tolerance is inclusive: against
// 255, a channel of 252 passes and 251 does not.
bool Near(glm::u8vec4 p, glm::u8vec4 expected, int tolerance = 3) {
  return std::abs(p.r - expected.r) <= tolerance && std::abs(p.g - expected.g) <= tolerance &&
         std::abs(p.b - expected.b) <= tolerance;
}

class WindowedCanvas : public testing::Test {
 protected:
  // The window comes first because the renderer needs its OpenGL context. A skip here returns at
  // once and keeps gtest from running the test body, so the tests may use window and renderer
  // without checking for null.
  void SetUp() override {
    window = OpenOrSkip();
    if (!window) GTEST_SKIP() << "no display for a window; run the windowed tests under xvfb-run";
    renderer = std::make_unique<GlRenderer>(TestSupport::SampleContentDir());
    ScreenMetrics::SetSize(kWidth, kHeight);
  }
  // The screen size is static state shared by the whole process, so it is put back for the tests
  // that follow. gtest calls this after a skipped SetUp too, when no size was set.
  void TearDown() override { ScreenMetrics::Reset(); }

  // An overlay canvas of one canvas unit per pixel.
  GameObject& MakePixelCanvas(const std::string& name) {
    GameObject& object = world.Make(name);
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>();
    return object;
  }

  // With anchors and pivot at the parent's bottom-left, the anchored position is the image's own
  // bottom-left corner and the size delta its full size: {40, 40, 60, 60} fills pixels 40 to 99
  // both ways on a pixel canvas. Siblings draw in the order they are made, so a backdrop has to be
  // made first.
  Image& MakeImage(GameObject& parent, UiRect rect, glm::vec4 color) {
    GameObject& object = world.Make("Image", &parent);
    auto& place = object.AddComponent<RectTransform>();
    place.SetAnchorMin({0, 0});
    place.SetAnchorMax({0, 0});
    place.SetPivot({0, 0});
    place.SetAnchoredPosition({rect.x, rect.y});
    place.SetSizeDelta({rect.width, rect.height});
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    return image;
  }

  // Steps the world once, renders and reads the pixels back. Each call therefore moves time on by
  // a step, which matters to tests that count steps, and LastFrameStats afterwards describes this
  // frame.
  PixelImage Draw() {
    world.Step();
    renderer->DrawFrame(world.scenes, window->WidthPixels(), window->HeightPixels());
    PixelImage image = window->ReadPixels();
    // When the variable names a folder, each frame is also saved there as a PNG under the test's
    // name and a running number, so a test's second Draw ends in "2.png".
    if (const char* shots = std::getenv("GAME_WINDOWED_SHOTS"))
      image.WritePng(fs::path(shots) / (testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        std::to_string(++shot) + ".png"));
    return image;
  }

  // Members are destroyed in reverse order: the renderer goes while the window and its context
  // still exist, and the world goes last. Keep the renderer declared after the window.
  TestSupport::SceneWorld world;
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderer> renderer;
  int shot = 0;
};

}  // namespace

// Plain stretching would widen the one-texel ring with the panel: to 5 pixels across at 40 wide
// (40 / 8), and to almost 14 at 110 wide. Two very different sizes show that the border stays at
// one pixel in both.
TEST_F(WindowedCanvas, ANineSlicedPanelKeepsItsOnePixelBorderAtEverySize) {
  // The process id keeps test processes running side by side from writing to, or deleting, each
  // other's folder.
  const fs::path folder = fs::temp_directory_path() / ("windowed-slices-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Eight by eight texels: a black ring one texel wide round a white middle.
  PixelImage sprite(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool ring = x == 0 || y == 0 || x == 7 || y == 7;
      const std::uint8_t v = ring ? 0 : 255;
      const std::uint8_t texel[] = {v, v, v, 255};
      // Four bytes a texel, row by row: the texel at x 3, y 2 starts at byte 4 * (2 * 8 + 3) = 76.
      std::copy_n(texel, 4, sprite.Pixels().begin() + 4 * (y * 8 + x));
    }
  sprite.WritePng(folder / "Ring.png");
  GameObject& canvas = MakePixelCanvas("Canvas");
  // The red backdrop gives the pixels just outside a panel a known colour, so a panel drawn one
  // pixel too large is noticed.
  MakeImage(canvas, {0, 0, kWidth, kHeight}, {1, 0, 0, 1});
  // The two panels do not overlap and leave at least one backdrop pixel on every side, which the
  // checks just outside their edges rely on.
  const UiRect small{10, 10, 40, 20};
  const UiRect large{60, 100, 110, 190};
  for (const UiRect& rect : {small, large}) {
    Image& panel = MakeImage(canvas, rect, {1, 1, 1, 1});
    panel.SetSprite((folder / "Ring.png").string());
    panel.SetType(ImageType::Sliced);
    panel.SetBorder({1, 1, 1, 1});
  }

  const PixelImage image = Draw();
  // Removed only after the frame is drawn, so the sprite can be read from disk either when it is
  // set or when it is first drawn.
  fs::remove_all(folder);
  const glm::u8vec4 black(0, 0, 0, 255), white(255, 255, 255, 255), red(255, 0, 0, 255);
  for (const UiRect& rect : {small, large}) {
    const int left = static_cast<int>(rect.x), bottom = static_cast<int>(rect.y);
    // XMax and YMax lie one past the last pixel, hence the minus one. The small panel covers x 10
    // to 49 and y 10 to 29.
    const int right = static_cast<int>(rect.XMax()) - 1, top = static_cast<int>(rect.YMax()) - 1;
    const std::string size = std::to_string(static_cast<int>(rect.width)) + "x" + std::to_string(static_cast<int>(rect.height));
    for (int x = left; x <= right; ++x) {
      EXPECT_TRUE(Near(At(image, x, bottom), black)) << size << ": bottom edge at x " << x;
      EXPECT_TRUE(Near(At(image, x, top), black)) << size << ": top edge at x " << x;
      EXPECT_TRUE(Near(At(image, x, bottom - 1), red)) << size << ": below the panel at x " << x;
      // The first and last columns are border from top to bottom, so the white check one pixel
      // inwards holds only strictly between them.
      if (x > left && x < right) {
        EXPECT_TRUE(Near(At(image, x, bottom + 1), white)) << size << ": the border is one pixel at x " << x;
        EXPECT_TRUE(Near(At(image, x, top - 1), white)) << size << ": the border is one pixel at x " << x;
      }
    }
    for (int y = bottom; y <= top; ++y) {
      EXPECT_TRUE(Near(At(image, left, y), black)) << size << ": left edge at y " << y;
      EXPECT_TRUE(Near(At(image, right, y), black)) << size << ": right edge at y " << y;
      EXPECT_TRUE(Near(At(image, right + 1, y), red)) << size << ": right of the panel at y " << y;
      if (y > bottom && y < top) {
        EXPECT_TRUE(Near(At(image, left + 1, y), white)) << size << ": the border is one pixel at y " << y;
        EXPECT_TRUE(Near(At(image, right - 1, y), white)) << size << ": the border is one pixel at y " << y;
      }
    }
    EXPECT_TRUE(Near(At(image, (left + right) / 2, (bottom + top) / 2), white)) << size << ": the middle";
  }
}

TEST_F(WindowedCanvas, AWorldSpaceLabelFollowsItsMovingObject) {
  GameObject& eye = world.Make("Camera");
  eye.GetTransform().SetPosition({0, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();
  camera.SetBackgroundColor({0, 0, 1, 1});
  GameObject& unit = world.Make("Unit");
  // A label one metre above the unit: 100 x 40 canvas units at a centimetre each.
  GameObject& label = world.Make("Label", &unit);
  label.GetTransform().SetLocalPosition({0, 1, 0});
  // At this scale the 100 by 40 canvas is 1 m by 0.4 m, reaching 0.5 m to either side of the
  // label's position and 0.2 m above and below it.
  label.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
  label.AddComponent<RectTransform>();
  Canvas& canvas = label.AddComponent<Canvas>();
  canvas.SetRenderMode(CanvasRenderMode::WorldSpace);
  canvas.SetWorldSize({100, 40});
  GameObject& back = world.Make("Back", &label);
  back.AddComponent<RectTransform>().Stretch(0, 0, 0, 0);
  back.AddComponent<Image>().SetColor({0, 1, 0, 1});
  GameObject& words = world.Make("Words", &label);
  words.AddComponent<RectTransform>().Stretch(0, 0, 0, 0);
  Text& text = words.AddComponent<Text>();
  text.SetText("HP");
  text.SetFontSize(30);
  text.SetAlignment(UiAlignment::MiddleCenter);
  text.SetColor({1, 1, 1, 1});

  const glm::u8vec4 green(0, 255, 0, 255), blue(0, 0, 255, 255);
  // Counts nearly white pixels in a window 21 wide and 13 high round a screen point. The panel's
  // green and the background's blue each fail on two channels, so what is counted is text. The
  // threshold of 200 lets in slightly blended glyph edges.
  const auto whiteNear = [&](const PixelImage& image, glm::vec3 screen) {
    int count = 0;
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -10; dx <= 10; ++dx) {
        const glm::u8vec4 p = At(image, static_cast<int>(screen.x) + dx, static_cast<int>(screen.y) + dy);
        count += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
      }
    return count;
  };
  struct Step {
    glm::vec3 unitAt;
  };
  glm::vec3 before{};
  bool first = true;
  for (const Step& step : {Step{{-1.5f, -1.0f, 0}}, Step{{1.5f, 0.5f, 0}}}) {
    unit.GetTransform().SetPosition(step.unitAt);
    const PixelImage image = Draw();
    const glm::vec3 above = camera.WorldToScreenPoint(step.unitAt + glm::vec3(0, 1, 0));
    // 0.4 m right and 0.15 m up from the label's centre: inside the panel, whose half size is 0.5
    // by 0.2, but near its corner and clear of the text in the middle.
    const glm::vec3 edge = camera.WorldToScreenPoint(step.unitAt + glm::vec3(0.4f, 1.15f, 0));
    EXPECT_TRUE(Near(At(image, static_cast<int>(edge.x), static_cast<int>(edge.y)), green))
        << "the label's panel above the unit at x " << step.unitAt.x;
    EXPECT_GT(whiteNear(image, above), 3) << "its text in the middle";
    EXPECT_TRUE(Near(At(image, static_cast<int>(above.x), static_cast<int>(above.y) - 30), blue))
        << "nothing below the label";
    // The first frame has to build the label and has no earlier place to compare, so these checks
    // start with the second. The panel then goes from x -2 to -1 over to x 1 to 2, so its old
    // place must show plain background.
    if (!first) {
      const glm::vec3 old = camera.WorldToScreenPoint(before + glm::vec3(0, 1, 0));
      EXPECT_TRUE(Near(At(image, static_cast<int>(old.x), static_cast<int>(old.y)), blue))
          << "the label left where the unit was";
      EXPECT_EQ(renderer->LastFrameStats().uiBuilds, 0) << "a moved object moves its kept label as it is";
    }
    EXPECT_EQ(renderer->LastFrameStats().canvases, 1);
    before = step.unitAt;
    first = false;
  }
}

// Uses the start-up world instead of the fixture, because the UI manager is resolved from its
// root. The order of the locals matters as in the fixture: the renderer is made after the window
// and destroyed before it.
TEST(WindowedLayers, AScreenShownOnLayerSevenCoversWhatLayerFiveShows) {
  auto window = OpenOrSkip();
  if (!window) GTEST_SKIP() << "no display for a window; run the windowed tests under xvfb-run";
  GlRenderer renderer(TestSupport::SampleContentDir());
  TestSupport::StartUpWorld startUp;
  TestSupport::SceneWorld& world = startUp.World();
  const auto ui = startUp.Root().Resolve<Implementations::UI::UiManager>();
  ASSERT_NE(ui, nullptr);
  // Past the first start's scene switch, whose loading screen then hides.
  for (int i = 0; i < 600; ++i) world.Step();
  // The start's own loading screen must be gone: it could cover the panel on layer 5, and the one
  // shown later has to come from this test's call.
  ASSERT_EQ(ui->GetUiElement<Implementations::UI::LoadingScreen>(), nullptr);
  Implementations::UI::UiContainer& five = ui->GetUiContainer(5);
  ASSERT_EQ(five.LayerOrder(), 5);

  // A panel widget over the whole of layer 5.
  auto made = world.content.InstantiateAsync("UiPanel", &five.GetGameObject().GetTransform());
  // The instantiation is asynchronous and is finished by stepping the world; the result may be
  // read only once it has succeeded.
  world.Step();
  ASSERT_TRUE(made.Succeeded()) << made.Error();
  auto* panel = made.Result().Get()->GetComponent<RectTransform>();
  panel->Stretch(0, 0, 0, 0);
  const auto draw = [&] {
    world.Step();
    renderer.DrawFrame(world.scenes, window->WidthPixels(), window->HeightPixels());
    return window->ReadPixels();
  };
  const glm::u8vec4 screenColour(20, 23, 31, 255);
  const PixelImage under = draw();
  const glm::u8vec4 panelColour = At(under, kWidth / 2, kHeight / 2);
  // A guard for the checks below. If the panel had nearly the colour of the loading screen,
  // finding that colour later would not prove that anything was covered. The tolerance is wider
  // than the default to keep the two clearly apart.
  EXPECT_FALSE(Near(panelColour, screenColour, 6)) << "the panel shows on layer 5";

  auto shown = ui->ShowUiElement<Implementations::UI::LoadingScreen>(7);
  // Gives the screen up to ten steps to appear and stops early once the call completes. The assert
  // after it fails on a timeout as well as on a failed call.
  for (int i = 0; i < 10 && !shown.IsCompleted(); ++i) world.Step();
  ASSERT_TRUE(shown.IsSucceeded());
  ASSERT_NE(shown.Result().Get(), nullptr);
  const PixelImage over = draw();
  EXPECT_TRUE(Near(At(over, kWidth / 2, kHeight / 2), screenColour)) << "the layer 7 screen covers the panel";
  EXPECT_TRUE(Near(At(over, 3, kHeight - 4), screenColour)) << "up to the corners";

  ui->HideUiElement(shown.Result());
  const PixelImage after = draw();
  // Compared with the colour sampled before the screen was shown, so the test does not depend on
  // the panel sprite's actual colour.
  EXPECT_TRUE(Near(At(after, kWidth / 2, kHeight / 2), panelColour)) << "hidden again, the panel shows";
}

// The widget set on one scaled canvas: each draws its sprites where it stands.
TEST_F(WindowedCanvas, TheWidgetPrefabsDrawTheirSprites) {
  TestSupport::RegisterEngineTypes();
  // A static local is initialised once per process, so the UI types are not registered a second
  // time when the test is repeated in the same run.
  static const bool ui = [] {
    RegisterUiTypes(TypeRegistry::Instance());
    return true;
  }();
  (void)ui;
  // The index has to be loaded before the loop below, which asks for the prefabs by their keys.
  world.content.Assets().LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
  GameObject& root = world.Make("Canvas");
  root.AddComponent<RectTransform>();
  root.AddComponent<CanvasScaler>();
  root.AddComponent<Canvas>();
  MakeImage(root, {0, 0, 1080, 1920}, {0.3f, 0.35f, 0.4f, 1});
  struct Placed {
    const char* key;
    glm::vec2 at;  // canvas units from the bottom-left
  };
  const Placed widgets[] = {{"UiPanel", {540, 1560}}, {"UiButton", {300, 1160}}, {"UiCard", {780, 1000}},
                            {"UiRow", {540, 700}},    {"UiProgressBar", {540, 520}}, {"UiCurrencyCounter", {540, 300}}};
  for (const Placed& widget : widgets) {
    auto made = world.content.InstantiateAsync(widget.key, &root.GetTransform());
    world.Step();
    ASSERT_TRUE(made.Succeeded()) << widget.key << ": " << made.Error();
    auto* place = made.Result().Get()->GetComponent<RectTransform>();
    // Both anchors go to the bottom-left corner so that the position counts from there, as the
    // table gives it. The pivot stays as the prefab has it.
    place->SetAnchorMin({0, 0});
    place->SetAnchorMax({0, 0});
    place->SetAnchoredPosition(widget.at);
    if (std::string(widget.key) == "UiRow") place->SetSizeDelta({900, 110});
  }
  const PixelImage image = Draw();
  // Sampled from the frame, near a corner no widget reaches, so the comparison needs no rounding
  // of the backdrop's float colour.
  const glm::u8vec4 background = At(image, 2, 2);
  // One sixth, from canvas units to pixels: the panel at (540, 1560) is looked for round pixel
  // (90, 260).
  const float toPixels = static_cast<float>(kWidth) / 1080.0f;
  for (const Placed& widget : widgets) {
    int drawn = 0;
    const int cx = static_cast<int>(widget.at.x * toPixels), cy = static_cast<int>(widget.at.y * toPixels);
    // The window is 25 by 9, or 225 pixels, and more than 100 of them must differ from the
    // backdrop by over 8 in some channel. A stray line or a few specks would not pass.
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -12; dx <= 12; ++dx) drawn += Near(At(image, cx + dx, cy + dy), background, 8) ? 0 : 1;
    EXPECT_GT(drawn, 100) << widget.key << " draws over the background round its centre";
  }
  EXPECT_GE(renderer->LastFrameStats().drawCalls, 6) << "one draw per sprite texture and font in tree order";
}

// Each text draws in its own font and size: bold covers more than the default at one
// size, twice the size about four times as much, and a font that cannot be read is
// named once and drawn in the default font.
TEST_F(WindowedCanvas, TextsDrawInTheirOwnFontAndSize) {
  GameObject& canvas = MakePixelCanvas("Canvas");
  struct Row {
    const char* font;
    float size;
    float y;
  };
  // The rows' boxes are one and a half times the font size high, 30 pixels or 60, and do not
  // overlap: 280 to 309, 240 to 269, 200 to 229 and 100 to 159. Each ink count therefore sees one
  // text.
  const Row rows[] = {{"", 20, 280}, {"Fonts/DejaVuSans-Bold.ttf", 20, 240}, {"Fonts/NoSuchFont.ttf", 20, 200}, {"", 40, 100}};
  for (const Row& row : rows) {
    GameObject& object = world.Make("Text", &canvas);
    auto& place = object.AddComponent<RectTransform>();
    place.SetAnchorMin({0, 0});
    place.SetAnchorMax({0, 0});
    place.SetPivot({0, 0});
    place.SetAnchoredPosition({5, row.y});
    place.SetSizeDelta({170, row.size * 1.5f});
    Text& text = object.AddComponent<Text>();
    text.SetText("HWHW");
    text.SetFont(row.font);
    text.SetFontSize(row.size);
  }
  // Capture starts after the fonts are set and before the first frame, so the warning counted
  // below is one given while drawing.
  LogCapture log;
  const PixelImage image = Draw();
  // A second frame with the same texts, drawn so that a warning repeated per frame would raise the
  // count to two.
  Draw();
  // Counts the bright pixels across the full width of a row's box. This works because the texts
  // are light and there is no backdrop behind them.
  const auto inked = [&](const Row& row) {
    int count = 0;
    for (int y = static_cast<int>(row.y); y < static_cast<int>(row.y + row.size * 1.5f); ++y)
      for (int x = 0; x < kWidth; ++x) count += At(image, x, y).r > 128 ? 1 : 0;
    return count;
  };
  const int regular = inked(rows[0]), bold = inked(rows[1]), missing = inked(rows[2]), large = inked(rows[3]);
  EXPECT_GT(regular, 50);
  EXPECT_GT(bold, regular * 1.15) << "the bold font's strokes are wider";
  EXPECT_EQ(missing, regular) << "an unreadable font draws as the default";
  // Ink grows with the square of the size. The margin accepts three to five times: with 200 pixels
  // at size 20, anything from 600 to 1000 at size 40.
  EXPECT_NEAR(large, regular * 4.0, regular * 1.0) << "twice the size, four times the ink";
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "one warning for the missing font, not one per frame";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchFont.ttf"));
}

// A canvas builds its vertices again only after something it shows changed: idle
// frames draw what it kept, a new colour or a deactivated element shows at once.
TEST_F(WindowedCanvas, ACanvasRebuildsOnlyWhatChangedAndShowsEveryChange) {
  GameObject& canvas = MakePixelCanvas("Canvas");
  Image& back = MakeImage(canvas, {0, 0, kWidth, kHeight}, {1, 0, 0, 1});
  Image& square = MakeImage(canvas, {40, 40, 60, 60}, {0, 1, 0, 1});
  const glm::u8vec4 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
  struct Step {
    const char* what;
    std::function<void()> change;
    int builds;
    glm::u8vec4 inside;
  };
  // The steps build on one another, so their order matters: the moved square is already blue, and
  // the last step leaves it at its new place. Setting a colour equal to the present one must not
  // count as a change.
  const Step steps[] = {
      {"the first frame", [] {}, 1, green},
      {"an idle frame", [] {}, 0, green},
      {"the same colour again", [&] { square.SetColor({0, 1, 0, 1}); }, 0, green},
      {"a new colour", [&] { square.SetColor({0, 0, 1, 1}); }, 1, blue},
      {"a moved square", [&] { square.GetComponent<RectTransform>()->SetAnchoredPosition({100, 200}); }, 1, red},
      {"a deactivated backdrop", [&] { back.GetGameObject().SetActive(false); }, 1, glm::u8vec4(0, 0, 0, 255)},
  };
  for (const Step& step : steps) {
    step.change();
    const PixelImage image = Draw();
    EXPECT_EQ(renderer->LastFrameStats().uiBuilds, step.builds) << step.what;
    // (70, 70) is the middle of the square at first. Once the square has moved to (100, 200) the
    // red backdrop shows there, and without the backdrop the black of an empty frame.
    EXPECT_TRUE(Near(At(image, 70, 70), step.inside)) << step.what;
  }
}

TEST_F(WindowedCanvas, AScaledElementDrawsItselfAndItsChildrenAtItsScaleAroundItsPivot) {
  GameObject& canvas = MakePixelCanvas("Canvas");
  MakeImage(canvas, {0, 0, kWidth, kHeight}, {1, 0, 0, 1});
  // A green square of 40 centred on (90, 160), with a blue child over its top-right quarter.
  GameObject& square = world.Make("Square", &canvas);
  auto& place = square.AddComponent<RectTransform>();
  place.SetAnchorMin({0, 0});
  place.SetAnchorMax({0, 0});
  place.SetPivot({0.5f, 0.5f});
  place.SetAnchoredPosition({90, 160});
  place.SetSizeDelta({40, 40});
  square.AddComponent<Image>().SetColor({0, 1, 0, 1});
  GameObject& corner = world.Make("Corner", &square);
  auto& cornerPlace = corner.AddComponent<RectTransform>();
  cornerPlace.SetAnchorMin({0.5f, 0.5f});
  cornerPlace.SetAnchorMax({1, 1});
  // A zero size delta makes the child exactly its anchor rectangle, the parent's top-right
  // quarter: x 90 to 110 and y 160 to 180 when unscaled.
  cornerPlace.SetSizeDelta({0, 0});
  corner.AddComponent<Image>().SetColor({0, 0, 1, 1});
  const glm::u8vec4 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);

  struct Probe {
    int x, y;
    glm::u8vec4 colour;
  };
  struct Step {
    const char* what;
    float scale;
    std::vector<Probe> probes;
  };
  // Round the pivot at (90, 160) the square spans x 70 to 110 unscaled, 80 to 100 at half size and
  // 60 to 120 at one and a half. So (75, 145) is green at first and red at half size, while (63,
  // 133) is green only at the largest. The blue probes show that the child scales round the
  // parent's pivot too.
  const Step steps[] = {
      {"unscaled", 1.0f, {{105, 175, blue}, {75, 145, green}, {65, 135, red}}},
      {"half size", 0.5f, {{95, 165, blue}, {105, 175, red}, {82, 152, green}, {75, 145, red}}},
      {"one and a half", 1.5f, {{115, 185, blue}, {63, 133, green}, {85, 155, green}, {57, 127, red}}},
      {"back to one", 1.0f, {{65, 135, red}, {75, 145, green}}},
  };
  for (const Step& step : steps) {
    // The scale is absolute, not multiplied onto the last one: 1.5 after 0.5 gives a square of 60
    // pixels, not 30.
    RectTransform::SetLocalScaleOf(square.GetTransform(), glm::vec3(step.scale));
    const PixelImage image = Draw();
    for (const Probe& probe : step.probes)
      EXPECT_TRUE(Near(At(image, probe.x, probe.y), probe.colour)) << step.what << " at " << probe.x << ", " << probe.y;
  }
  // Reads the loop's last frame, in which the scale went from 1.5 back to 1.
  EXPECT_EQ(renderer->LastFrameStats().uiBuilds, 1) << "a scale change draws the canvas anew";
  Draw();
  EXPECT_EQ(renderer->LastFrameStats().uiBuilds, 0) << "an unchanged scale does not";
}

TEST_F(WindowedCanvas, APulsingButtonGrowsOnTheScreen) {
  GameObject& canvas = MakePixelCanvas("Canvas");
  MakeImage(canvas, {0, 0, kWidth, kHeight}, {1, 0, 0, 1});
  GameObject& button = world.Make("Button", &canvas);
  auto& place = button.AddComponent<RectTransform>();
  place.SetAnchorMin({0, 0});
  place.SetAnchorMax({0, 0});
  place.SetPivot({0.5f, 0.5f});
  place.SetAnchoredPosition({90, 160});
  place.SetSizeDelta({40, 40});
  button.AddComponent<Image>().SetColor({0, 1, 0, 1});
  auto& interactable = button.AddComponent<Interactable>();
  auto& pulse = button.AddComponent<Implementations::UI::PulsatingEffect>();
  pulse.SetTargets(ComponentHandle<Interactable>(&interactable), ComponentHandle<Transform>(&button.GetTransform()));
  // Switching the effect off and on enables it afresh with its targets in place, as it was added
  // before they were known.
  pulse.SetEnabled(false);
  pulse.SetEnabled(true);
  const glm::u8vec4 red(255, 0, 0, 255), green(0, 255, 0, 255);
  // The probe lies three pixels outside the resting button's bottom-left corner at (70, 140). At
  // 1.2 times the size the corner moves out to (66, 136), and the same pixel is covered.
  EXPECT_TRUE(Near(At(Draw(), 67, 137), red)) << "at rest the button ends at 70";
  // 120 steps make up the 2 s wait at 60 steps a second, and 28 go to the growing. The Draw calls
  // before and after add a step each, so changing their number shifts the moment that is
  // photographed.
  world.Step(120 + 28);  // the 2 s wait and the grow to 1.2, which spans 66 to 114
  const PixelImage grown = Draw();
  EXPECT_TRUE(Near(At(grown, 67, 137), green)) << "the grown button covers what lay beside it";
  EXPECT_TRUE(Near(At(grown, 112, 182), green));
  // The frame must fall while the scale is still changing; on a frame with an unchanged scale the
  // canvas would be kept and the count would be 0.
  EXPECT_EQ(renderer->LastFrameStats().uiBuilds, 1) << "each pulse frame draws the canvas anew";
}
