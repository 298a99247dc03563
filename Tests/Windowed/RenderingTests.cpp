// The window and the renderer on a real OpenGL context (Mesa's software renderer
// under Xvfb in CI): tiny scenes drawn and read back pixel by pixel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Bootstrap/Installers/GameTypes.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Engine/Application/Application.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/EngineTypes.h"
#include "Engine/Input/PointerSource.h"
#include "Engine/Platform/Window.h"
#include "Engine/Platform/WindowSession.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GlRenderer.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Text.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"
#include "Support/StartUpWorld.h"
#include "Support/UiBuilders.h"
#include "Turrets/Specifics/Turret.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/LoadingScreen.h"
#include "UI/Specifics/UiContainer.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A sixth of the 1080 x 1920 layout on both axes, so layout units divide by 6 to give pixels: 240
// units are 40 pixels. The expected positions in the tests below are worked out from this size.
constexpr int kWidth = 180;
constexpr int kHeight = 320;
// Opaque blue, which reads back as (0, 0, 255, 255).
const glm::vec4 kBackground{0.0f, 0.0f, 1.0f, 1.0f};

// Opens a hidden window, or returns null when the platform cannot provide one, which callers turn
// into a skipped test. Other exceptions pass through and fail the test.
std::unique_ptr<Window> OpenOrSkip() {
  try {
    return std::make_unique<Window>(WindowOptions{.widthPixels = kWidth, .heightPixels = kHeight, .visible = false});
  } catch (const WindowError& error) {
    return nullptr;
  }
}

// Without lighting the material's colour reaches the screen unchanged, so the tests can compare
// pixels exactly.
std::shared_ptr<Material> UnlitMaterial(glm::vec4 color) {
  auto material = std::make_shared<Material>();
  material->SetShader("Unlit");
  material->SetColor("_Color", color);
  return material;
}

std::shared_ptr<Mesh> BoxMesh() {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetName("Box");
  mesh->SetPrimitive(PrimitiveShape::Box);
  return mesh;
}

// Gives each test its own scene world, window and renderer. A test fills the world through the
// Make helpers, calls Draw for a frame, and then checks pixels of the returned image and the
// renderer's counts for that last frame.
class WindowedRendering : public testing::Test {
 protected:
  void SetUp() override {
    window = OpenOrSkip();
    // A skip in SetUp also keeps the test body from running, so the bodies use the window and the
    // renderer without null checks.
    if (!window) GTEST_SKIP() << "no display for a window; run the windowed tests under xvfb-run";
    // Created after the window, because the renderer needs the window's OpenGL context.
    renderer = std::make_unique<GlRenderer>(TestSupport::SampleContentDir());
  }

  // The camera is left unrotated and looks along +z, so a position with negative z faces objects
  // standing at the origin.
  Camera& MakeCamera(glm::vec3 position) {
    GameObject& object = world.Make("Camera");
    object.GetTransform().SetPosition(position);
    Camera& camera = object.AddComponent<Camera>();
    camera.SetBackgroundColor(kBackground);
    return camera;
  }

  // The mesh and the material are shared, not copied: boxes given the same two pointers can be
  // drawn together in one instanced call.
  GameObject& MakeBox(glm::vec3 position, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    GameObject& object = world.Make("Box");
    object.GetTransform().SetPosition(position);
    object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    object.AddComponent<Renderer>().SetSharedMaterial(std::move(material));
    return object;
  }

  // Steps the scene before drawing, so changes made since the last frame have been through an
  // update, and reads the pixels back straight after. Each call therefore advances the scene's
  // time by one step.
  PixelImage Draw() {
    world.Step();
    renderer->DrawFrame(world.scenes, window->WidthPixels(), window->HeightPixels());
    return window->ReadPixels();
  }

  // The pixel under a screen point given from the bottom-left, as the camera gives them.
  static glm::u8vec4 PixelAt(const PixelImage& image, glm::vec3 screenPoint) {
    // Image rows count from the top while screen points count from the bottom, so y is flipped: in
    // a 320-pixel-high image, y 0 is row 319 and y 160 is row 159.
    return image.At(static_cast<int>(screenPoint.x), image.Height() - 1 - static_cast<int>(screenPoint.y));
  }

  // Members are destroyed in reverse order: the renderer goes first, while the window's context
  // still exists, then the window, then the world.
  TestSupport::SceneWorld world;
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderer> renderer;
};

TEST_F(WindowedRendering, BoxShowsItsColourAtItsCentreTheBackgroundElsewhereAndTheLabelWhereItsTextIs) {
  Camera& camera = MakeCamera({0, 0, -5});
  MakeBox({0, -1, 0}, BoxMesh(), UnlitMaterial({1, 0, 0, 1}));
  GameObject& label = world.Make("Label");
  label.GetTransform().SetPosition({0, 1.2f, 0});
  label.AddComponent<TextLabel>().SetText("WWWW");

  const PixelImage image = Draw();
  ASSERT_EQ(image.Width(), kWidth);
  ASSERT_EQ(image.Height(), kHeight);
  EXPECT_EQ(PixelAt(image, camera.WorldToScreenPoint({0, -1, 0})), glm::u8vec4(255, 0, 0, 255)) << "the box's centre";
  EXPECT_EQ(image.At(0, 0), glm::u8vec4(0, 0, 255, 255)) << "the top-left corner shows the background";
  EXPECT_EQ(image.At(kWidth - 1, kHeight - 1), glm::u8vec4(0, 0, 255, 255)) << "the bottom-right corner too";

  // The text is white on blue: count the white pixels round the label's projected centre.
  const glm::vec3 centre = camera.WorldToScreenPoint({0, 1.2f, 0});
  // Looks at a box of 81 x 25 pixels round the point. The box may reach past the picture's edge,
  // so pixels outside the image are skipped. The threshold of 200 accepts letter edges that are
  // slightly blended with the blue.
  auto whiteAround = [&](glm::vec3 at) {
    int white = 0;
    for (int dy = -12; dy <= 12; ++dy)
      for (int dx = -40; dx <= 40; ++dx) {
        const int x = static_cast<int>(at.x) + dx;
        const int y = image.Height() - 1 - static_cast<int>(at.y) + dy;
        if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) continue;
        const glm::u8vec4 p = image.At(x, y);
        if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
      }
    return white;
  };
  EXPECT_GT(whiteAround(centre), 40) << "the label's letters";
  EXPECT_EQ(whiteAround(camera.WorldToScreenPoint({0, -3.0f, 0})), 0) << "no white where there is no text";
  // One glyph for each letter of "WWWW".
  EXPECT_EQ(renderer->LastFrameStats().glyphs, 4);
}

TEST_F(WindowedRendering, UnitsSharingAMeshAndAMaterialAreOneInstancedDraw) {
  MakeCamera({0, 0, -30});
  const auto mesh = BoxMesh();
  const auto red = UnlitMaterial({1, 0, 0, 1});
  const auto green = UnlitMaterial({0, 1, 0, 1});
  // Integer division lays the boxes out in 15 rows of 20: x runs from -10 to 9 and y from -7 to 7.
  // Box 45, for instance, stands at x -5, y -5.
  for (int i = 0; i < 300; ++i) MakeBox({i % 20 - 10.0f, i / 20 - 7.0f, 0}, mesh, red);
  // The green row at y 9 lies above the red grid, whose top row is at y 7. It uses the same mesh,
  // so only the material separates the two draws.
  for (int i = 0; i < 5; ++i) MakeBox({i - 2.0f, 9.0f, 0}, mesh, green);

  Draw();
  // 300 red and 5 green boxes.
  EXPECT_EQ(renderer->LastFrameStats().instances, 305);
  EXPECT_EQ(renderer->LastFrameStats().drawCalls, 2) << "one draw per mesh and material";
}

TEST_F(WindowedRendering, CamerasDrawInDepthOrderIntoTheirViewports) {
  Camera& left = MakeCamera({0, 0, -5});
  Camera& right = MakeCamera({0, 0, -5});
  right.SetBackgroundColor({0, 1, 0, 1});
  right.SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
  // The first camera in scene order has the higher depth, so it draws last, over the whole screen
  // except where it does not clear: it keeps the green of the right half underneath.
  right.SetDepth(-1.0f);
  // With depth 1 this camera draws after the right one, which has -1. The two viewports do not
  // overlap, so each half shows its own camera's background.
  left.SetDepth(1.0f);
  left.SetViewportRect({0.0f, 0.0f, 0.5f, 1.0f});

  const PixelImage image = Draw();
  EXPECT_EQ(image.At(10, kHeight / 2), glm::u8vec4(0, 0, 255, 255));
  EXPECT_EQ(image.At(kWidth - 10, kHeight / 2), glm::u8vec4(0, 255, 0, 255));
  // Half of the 180-pixel window, which is 90.
  EXPECT_EQ(left.PixelWidth(), kWidth / 2) << "a camera's screen is its viewport";
  EXPECT_EQ(renderer->LastFrameStats().cameras, 2);

  // A depth-only camera drawn last over the left one keeps its colour.
  right.SetDepth(2.0f);
  right.SetViewportRect({0.0f, 0.0f, 1.0f, 1.0f});
  // The right camera now covers the whole window and draws after the left one (depth 2 against 1).
  // Clearing only depth leaves the colours beneath in place; clearing colour as well would turn
  // the pixel at x 10 green.
  right.SetClearFlags(CameraClearFlags::DepthOnly);
  const PixelImage over = Draw();
  EXPECT_EQ(over.At(10, kHeight / 2), glm::u8vec4(0, 0, 255, 255));
}

// The layout is made for 1080 x 1920; the window is a sixth of that.
Image& MakeImage(TestSupport::SceneWorld& world, GameObject& parent, const TestSupport::RectDef& def, glm::vec4 color) {
  // Puts the image on a rectangle of its own under the parent. Without a sprite it draws as a
  // plain area of the given colour.
  RectTransform& rect = TestSupport::MakeRect(world, "Image", parent, def);
  Image& image = rect.GetGameObject().AddComponent<Image>();
  image.SetColor(color);
  return image;
}

// Counts the pixels of a window-space rectangle (from the bottom-left) that pass `test`.
template <class Test>
int CountPixels(const PixelImage& image, UiRect area, Test&& test) {
  // The bounds are cut to whole pixels and the upper ones are exclusive, so {0, 0, 180, 50} covers
  // rows 0 to 49, or 9000 pixels. Rows are flipped as in PixelAt.
  int count = 0;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.YMax()); ++y)
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.XMax()); ++x)
      if (test(image.At(x, image.Height() - 1 - y))) ++count;
  return count;
}

TEST_F(WindowedRendering, CanvasImagesDrawInSortingOrderWithTheirFillAndTheirGroupsAlpha) {
  // Anchors at opposite corners with a zero size stretch the image over its whole parent.
  const TestSupport::RectDef fullScreen{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}};
  // Created first but sorted above: the blue half-transparent strip across the top.
  Canvas& over = TestSupport::MakeCanvas(world, "Over", 5);
  // The group's alpha applies to the images under it, so the opaque blue strip is drawn at half
  // strength.
  over.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  MakeImage(world, over.GetGameObject(), {.anchorMin = {0, 0.9f}, .anchorMax = {1, 1}, .size = {0, 0}}, {0, 0, 1, 1});
  Canvas& under = TestSupport::MakeCanvas(world, "Under", 0);
  MakeImage(world, under.GetGameObject(), fullScreen, {1, 0, 0, 1});
  Image& bar = MakeImage(world, under.GetGameObject(),
                         {.anchorMin = {0.1f, 0.4f}, .anchorMax = {0.9f, 0.6f}, .size = {0, 0}}, {0, 1, 0, 1});
  bar.SetType(ImageType::Filled);
  bar.SetFillAmount(0.5f);

  const PixelImage image = Draw();
  const glm::u8vec4 red(255, 0, 0, 255), green(0, 255, 0, 255);
  // The bar spans x 18 to 162 and y 128 to 192 of 180 x 320; its fill ends at x 90.
  EXPECT_EQ(PixelAt(image, {40, 160, 0}), green) << "the filled half of the bar";
  // This point and the next, at x 88 and 93, lie close on either side of the fill's end, so a fill
  // that is off by a few pixels is noticed.
  EXPECT_EQ(PixelAt(image, {88, 150, 0}), green);
  EXPECT_EQ(PixelAt(image, {93, 160, 0}), red) << "past the fill the background shows";
  EXPECT_EQ(PixelAt(image, {140, 160, 0}), red);
  EXPECT_EQ(PixelAt(image, {40, 120, 0}), red) << "below the bar";
  EXPECT_EQ(PixelAt(image, {2, 2, 0}), red) << "the full-screen image reaches the corners";
  // This corner lies under the blue strip, so it is a blend of red and blue; only the absence of
  // green is checked.
  EXPECT_EQ(PixelAt(image, {177, 317, 0}).g, 0);
  // The strip covers the top tenth, y 288 to 320. Half blue over red gives 127.5 in both channels,
  // and the tolerance of 2 allows for rounding.
  const glm::u8vec4 blended = PixelAt(image, {90, 310, 0});
  EXPECT_NEAR(blended.r, 128, 2) << "half-alpha blue over red";
  EXPECT_NEAR(blended.b, 128, 2);
  EXPECT_EQ(renderer->LastFrameStats().canvases, 2);
  // The full-screen image and the bar on the lower canvas go into a single draw.
  EXPECT_EQ(renderer->LastFrameStats().drawCalls, 2) << "one draw per canvas";

  bar.SetFillAmount(0.0f);
  // With the upper canvas switched off and the bar's fill at zero, only the full-screen red image
  // is left, so every pixel of the window must be red.
  over.GetGameObject().SetActive(false);
  const PixelImage empty = Draw();
  EXPECT_EQ(CountPixels(empty, {0, 0, 180, 320}, [&](glm::u8vec4 p) { return p != red; }), 0)
      << "an empty fill and a disabled canvas draw nothing";
}

TEST_F(WindowedRendering, RadialFillsSweepClockwiseFromTheTop) {
  Canvas& canvas = TestSupport::MakeCanvas(world, "Canvas");
  Image& dial = MakeImage(world, canvas.GetGameObject(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}},
                          {1, 1, 1, 1});
  dial.SetType(ImageType::Filled);
  dial.SetFillMethod(FillMethod::Radial360);
  // Points round the centre (90, 160) of the 180 x 320 window, by the clock.
  const glm::vec3 oneOClock{120, 280, 0}, fiveOClock{120, 40, 0}, sevenOClock{60, 40, 0}, elevenOClock{60, 280, 0};
  // A fill amount and, for each of the four points, whether the sweep has reached it.
  struct Case {
    float amount;
    bool one, five, seven, eleven;  // lit
  };
  // Measured clockwise from the top, the points lie at about 14, 166, 194 and 346 degrees. An
  // amount of 0.1 sweeps 36 degrees and reaches the first only; 0.5 sweeps 180 and reaches two;
  // 0.625 sweeps 225 and reaches three; 1 reaches all four.
  for (const Case& c : {Case{0.1f, true, false, false, false}, Case{0.5f, true, true, false, false},
                        Case{0.625f, true, true, true, false}, Case{1.0f, true, true, true, true}}) {
    SCOPED_TRACE(c.amount);
    dial.SetFillAmount(c.amount);
    const PixelImage image = Draw();
    EXPECT_EQ(PixelAt(image, oneOClock).r == 255, c.one);
    EXPECT_EQ(PixelAt(image, fiveOClock).r == 255, c.five);
    EXPECT_EQ(PixelAt(image, sevenOClock).r == 255, c.seven);
    EXPECT_EQ(PixelAt(image, elevenOClock).r == 255, c.eleven);
  }
}

TEST_F(WindowedRendering, CanvasTextIsAlignedInItsRectAndMasksClipTheirChildren) {
  Canvas& canvas = TestSupport::MakeCanvas(world, "Canvas");
  const auto isWhite = [](glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  // A text rect across the middle of the screen: 1080 x 240 units, y 840 to 1080 (pixels 140 to 180).
  RectTransform& rect = TestSupport::MakeRect(world, "Label", canvas.GetGameObject(), {.size = {1080, 240}});
  Text& text = rect.GetGameObject().AddComponent<Text>();
  text.SetText("HH");
  // 120 units are 20 pixels, half the height of the 40-pixel text rect.
  text.SetFontSize(120);
  // A masked panel at the bottom whose child image spills out upwards.
  RectTransform& panel = TestSupport::MakeRect(
      world, "Panel", canvas.GetGameObject(),
      {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 300}});
  panel.GetGameObject().AddComponent<RectMask>();
  // The child is 600 units taller than its 300-unit panel, 150 pixels in all, and centred on it,
  // so it would reach from y -50 to 100. The mask has to cut it at the panel's top, y 50.
  MakeImage(world, panel.GetGameObject(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 600}}, {1, 1, 1, 1});

  // An alignment with the part of the text's rect where letters must appear and a part that must
  // stay empty.
  struct Case {
    UiAlignment alignment;
    UiRect lit;    // pixels that must hold letters
    UiRect unlit;  // pixels of the text's rect that must not
  };
  for (const Case& c : {Case{UiAlignment::MiddleLeft, {0, 140, 60, 40}, {100, 140, 80, 40}},
                        Case{UiAlignment::MiddleRight, {120, 140, 60, 40}, {0, 140, 80, 40}},
                        Case{UiAlignment::MiddleCenter, {60, 140, 60, 40}, {0, 140, 45, 40}}}) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    // The same text object is realigned between frames, so each pass also checks that the changed
    // alignment takes effect in the next frame.
    text.SetAlignment(c.alignment);
    const PixelImage image = Draw();
    EXPECT_GT(CountPixels(image, c.lit, isWhite), 50) << "the letters";
    EXPECT_EQ(CountPixels(image, c.unlit, isWhite), 0);
    EXPECT_EQ(CountPixels(image, {0, 200, 180, 120}, isWhite), 0) << "nothing above the text";
    EXPECT_EQ(CountPixels(image, {0, 0, 180, 50}, isWhite), 180 * 50) << "the masked image fills its panel";
    EXPECT_EQ(CountPixels(image, {0, 50, 180, 40}, isWhite), 0) << "and is cut at the panel's top";
  }
}

TEST_F(WindowedRendering, SpritesStretchOverTheirImageAreCutByMasksAndAMissingOneLeavesTheColour) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  const fs::path folder = fs::temp_directory_path() / ("windowed-sprite-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Eight texels: four blue on the left, four yellow on the right.
  PixelImage sprite(8, 1);
  for (int x = 0; x < 8; ++x) {
    // Red and green are 0 and blue is 255 for the first four texels, and the other way round for
    // the rest: blue, then yellow, both opaque.
    const std::uint8_t texel[] = {x < 4 ? std::uint8_t{0} : std::uint8_t{255}, x < 4 ? std::uint8_t{0} : std::uint8_t{255},
                                  x < 4 ? std::uint8_t{255} : std::uint8_t{0}, 255};
    // Each texel takes four bytes, so texel 5 starts at byte 20.
    std::copy_n(texel, 4, sprite.Pixels().begin() + 4 * x);
  }
  sprite.WritePng(folder / "TwoTone.png");
  Canvas& canvas = TestSupport::MakeCanvas(world, "Canvas");
  // The top half of the screen shows the whole sprite.
  Image& whole = MakeImage(world, canvas.GetGameObject(), {.anchorMin = {0, 0.5f}, .anchorMax = {1, 1}, .size = {0, 0}},
                           {1, 1, 1, 1});
  whole.SetSprite((folder / "TwoTone.png").string());
  // Below, a mask over the right half of the screen shows the right half of the same sprite.
  RectTransform& mask = TestSupport::MakeRect(world, "Mask", canvas.GetGameObject(),
                                              {.anchorMin = {0.5f, 0.25f}, .anchorMax = {1, 0.5f}, .size = {0, 0}});
  mask.GetGameObject().AddComponent<RectMask>();
  // The mask is 540 units wide and the size adds another 540, so the image is as wide as the
  // screen. The pivot at its right edge makes it grow to the left, and the mask then leaves only
  // pixels 90 to 180 visible.
  Image& cut = MakeImage(world, mask.GetGameObject(),
                         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {1, 0.5f}, .size = {1080 / 2.0f, 0}},
                         {1, 1, 1, 1});
  cut.SetSprite((folder / "TwoTone.png").string());
  Image& missing = MakeImage(world, canvas.GetGameObject(),
                             {.anchorMin = {0, 0}, .anchorMax = {1, 0.25f}, .size = {0, 0}}, {0, 1, 0, 1});
  missing.SetSprite("Sprites/NoSuchSprite.png");

  // Capturing starts before the first frame, so a warning given while drawing is counted.
  LogCapture log;
  const PixelImage image = Draw();
  // A second frame with the same missing sprite, to show that the warning is not repeated.
  Draw();
  // Removed only after both frames, so the picture is still there when the renderer needs it.
  fs::remove_all(folder);
  const glm::u8vec4 blue(0, 0, 255, 255), yellow(255, 255, 0, 255), green(0, 255, 0, 255);
  EXPECT_EQ(PixelAt(image, {4, 240, 0}), blue) << "the sprite's left edge does not wrap round to its right texel";
  EXPECT_EQ(PixelAt(image, {175, 240, 0}), yellow);
  EXPECT_EQ(PixelAt(image, {4, 120, 0}).b, 0) << "nothing outside the mask";
  // The cut image spans the screen with only its right half (x 90 on) shown: a squeezed sprite would be blue here.
  EXPECT_EQ(PixelAt(image, {110, 120, 0}), yellow) << "the masked image keeps its texture where it is cut";
  EXPECT_EQ(PixelAt(image, {90, 40, 0}), green) << "a sprite that cannot be read leaves the colour";
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "one warning for the missing sprite, not one per frame";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchSprite.png"));
  // The image without a readable sprite takes the other draw.
  EXPECT_EQ(renderer->LastFrameStats().drawCalls, 2) << "the two images of one sprite share a draw";
}

TEST_F(WindowedRendering, LinesAreRibbonsOfTheirWidthWhoseTextureScrollsByItsInstancesOffset) {
  const fs::path folder = fs::temp_directory_path() / ("windowed-line-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Blue along the first half of the line, yellow along the second.
  PixelImage texture(8, 1);
  for (int x = 0; x < 8; ++x) {
    const std::uint8_t texel[] = {x < 4 ? std::uint8_t{0} : std::uint8_t{255}, x < 4 ? std::uint8_t{0} : std::uint8_t{255},
                                  x < 4 ? std::uint8_t{255} : std::uint8_t{0}, 255};
    std::copy_n(texel, 4, texture.Pixels().begin() + 4 * x);
  }
  texture.WritePng(folder / "TwoTone.png");
  Camera& camera = MakeCamera({0, 0, -5});
  camera.SetBackgroundColor({0, 0, 0, 1});
  auto material = UnlitMaterial({1, 1, 1, 1});
  material->SetTexture("_MainTex", (folder / "TwoTone.png").string());
  LineRenderer& line = world.Make("Line").AddComponent<LineRenderer>();
  // The line is 3.2 long, so the points checked at x -0.8 and 0.8 lie a quarter and three quarters
  // along it, in the middle of the blue and the yellow half.
  line.SetPositions(std::vector<glm::vec3>{{-1.6f, 0, 0}, {1.6f, 0, 0}});
  line.SetStartWidth(0.5f);
  line.SetEndWidth(0.5f);
  line.SetSharedMaterial(material);

  const glm::u8vec4 blue(0, 0, 255, 255), yellow(255, 255, 0, 255), black(0, 0, 0, 255);
  const PixelImage still = Draw();
  const glm::vec3 left = camera.WorldToScreenPoint({-0.8f, 0, 0});
  const glm::vec3 right = camera.WorldToScreenPoint({0.8f, 0, 0});
  EXPECT_EQ(PixelAt(still, left), blue);
  EXPECT_EQ(PixelAt(still, right), yellow);
  // A width of 0.5 reaches 0.25 to either side of the line: 0.2 is still on the ribbon, 0.35 is
  // off it.
  EXPECT_EQ(PixelAt(still, camera.WorldToScreenPoint({-0.8f, 0.2f, 0})), blue) << "inside the half width";
  EXPECT_EQ(PixelAt(still, camera.WorldToScreenPoint({-0.8f, 0.35f, 0})), black) << "beyond the half width";
  EXPECT_EQ(renderer->LastFrameStats().lines, 1);

  // The offset is set on the line's own material instance, not on the shared material. It moves
  // the left point from 0.25 to 0.75 of the texture, which is yellow, and the right one from 0.75
  // to 1.25, which wraps round to 0.25, blue.
  line.MaterialInstance()->SetTextureOffset("_MainTex", {0.5f, 0.0f});
  const PixelImage scrolled = Draw();
  fs::remove_all(folder);
  EXPECT_EQ(PixelAt(scrolled, left), yellow) << "half a repeat along the line swaps the halves";
  EXPECT_EQ(PixelAt(scrolled, right), blue);
}

// Takes every hit and keeps nothing.
class IgnoringReceiver : public Component, public Implementations::Combat::IDamageReceiver {
 public:
  DamageEvent& OnDamageReceived() override { return _received; }
  void ReceiveDamage(const std::shared_ptr<Implementations::Fundamentals::IData>&) override {}

 private:
  // Handed out by reference, so it has to live as long as the receiver.
  DamageEvent _received;
};

TEST_F(WindowedRendering, TheLaserTurretsBeamGlowsFromItsMuzzleToItsTargetForItsAnimationTime) {
  namespace Game = Implementations;
  // The engine's and the game's types are registered before anything is loaded, because the
  // turret's content names its components by type.
  Engine::RegisterEngineTypes(TypeRegistry::Instance());
  Game::Bootstrap::RegisterGameTypes(TypeRegistry::Instance());
  world.content.Assets().LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
  auto spawned = world.content.InstantiateAsync("LaserTurret");
  // The instantiation is asynchronous and finishes as the world steps, so its result is checked
  // only after two steps.
  world.Step(2);
  ASSERT_TRUE(spawned.Succeeded()) << spawned.Error();
  GameObject& enemy = world.Make("Enemy");
  enemy.GetTransform().SetPosition({0.0f, 1.0f, 8.0f});
  auto& target = enemy.AddComponent<Game::Combat::CombatTarget>();
  target.SetTransform(&enemy.GetTransform());
  target.SetCenter(&enemy.GetTransform());
  target.SetDamageReceiver(&enemy.AddComponent<IgnoringReceiver>());
  Camera& camera = MakeCamera({0.0f, 7.0f, -4.0f});
  // Looking down at 40 degrees from (0, 7, -4), the view's axis meets the beam's height at about z
  // 3, between the muzzle and the target.
  camera.GetTransform().SetEulerAngles({40.0f, 0.0f, 0.0f});
  camera.SetBackgroundColor({0, 0, 0, 1});
  auto& unit = *spawned.Result().Get()->GetComponent<Game::Turrets::Turret>();
  // The target is set before the shoot marker is added, so the beam has an end point when the shot
  // begins.
  unit.GetAttribute<Game::Gameplay::VariablesTag, Game::Combat::CombatTargetAttribute>()->SetValue(
      ComponentHandle<Component>(&target));
  unit.AddAttribute<Game::Gameplay::EffectsTag, Game::Combat::ShootEffectAttribute>();

  const PixelImage beam = Draw();
  // When the variable names a folder, the picture is also saved there for viewing; the checks do
  // not depend on it.
  if (const char* shot = std::getenv("GAME_WINDOWED_SHOTS")) beam.WritePng(fs::path(shot) / "laser-beam.png");
  const auto bright = [](glm::u8vec4 p) { return p.r > 200 && p.g > 60; };
  // Along the beam between the muzzle (0, 1.2, 0.6) and the target's centre.
  for (float t : {0.2f, 0.5f, 0.8f}) {
    SCOPED_TRACE(t);
    // For t 0.5 the point is (0, 1.1, 4.3), the same one that must be black again once the beam
    // has ended.
    EXPECT_TRUE(bright(PixelAt(beam, camera.WorldToScreenPoint(glm::mix(glm::vec3(0, 1.2f, 0.6f), glm::vec3(0, 1, 8), t)))));
  }
  EXPECT_EQ(PixelAt(beam, camera.WorldToScreenPoint({1.0f, 1.1f, 4.0f})), glm::u8vec4(0, 0, 0, 255)) << "beside it";
  EXPECT_EQ(renderer->LastFrameStats().lines, 1);

  world.Step(40);  // past the template's 0.5 s
  const PixelImage after = Draw();
  EXPECT_EQ(PixelAt(after, camera.WorldToScreenPoint({0.0f, 1.1f, 4.3f})), glm::u8vec4(0, 0, 0, 255));
  EXPECT_EQ(renderer->LastFrameStats().lines, 0);
}

TEST(WindowedLoadingScreen, TheScreenShownDuringTheFirstSwitchCoversTheWindowWithItsBarAndPercentage) {
  auto window = OpenOrSkip();
  if (!window) GTEST_SKIP() << "no display for a window; run the windowed tests under xvfb-run";
  GlRenderer renderer(TestSupport::SampleContentDir());
  // Created without a levels record, so the flow runs as on a first start.
  TestSupport::StartUpWorld startUp;
  const auto ui = startUp.Root().Resolve<Implementations::UI::UiManager>();
  ASSERT_NE(ui, nullptr);
  Implementations::UI::LoadingScreen* screen = nullptr;
  // Steps until the loading screen exists and reports some progress, for at most 300 steps so that
  // a switch that never starts fails the test instead of hanging it.
  for (int i = 0; i < 300 && screen == nullptr; ++i) {
    startUp.World().Step();
    screen = ui->GetUiElement<Implementations::UI::LoadingScreen>();
    // A screen at zero progress is dropped and looked up again after the next step, because an
    // empty bar would have no fill to measure.
    if (screen != nullptr && screen->Progress() <= 0.0f) screen = nullptr;
  }
  ASSERT_NE(screen, nullptr) << "the loading screen shows with some progress during the switch";
  ASSERT_EQ(screen->Container()->LayerOrder(), 10);
  // No step comes between reading the progress and drawing, so the value belongs to the frame that
  // is measured.
  const float progress = screen->Progress();
  renderer.DrawFrame(startUp.World().scenes, window->WidthPixels(), window->HeightPixels());
  const PixelImage image = window->ReadPixels();
  if (const char* shot = std::getenv("GAME_WINDOWED_SHOTS")) image.WritePng(fs::path(shot) / "loading-screen.png");

  // Allows a difference of 3 per channel for rounding of the colours.
  const auto near = [](glm::u8vec4 p, glm::u8vec4 expected) {
    return std::abs(p.r - expected.r) <= 3 && std::abs(p.g - expected.g) <= 3 && std::abs(p.b - expected.b) <= 3;
  };
  const glm::u8vec4 background(20, 23, 31, 255), fill(242, 191, 51, 255);
  for (glm::ivec2 corner : {glm::ivec2(1, 1), glm::ivec2(kWidth - 2, 1), glm::ivec2(1, kHeight - 2),
                            glm::ivec2(kWidth - 2, kHeight - 2)})
    EXPECT_TRUE(near(image.At(corner.x, corner.y), background)) << "the dark background at " << corner.x << ", "
                                                                 << corner.y;
  // The bar runs from 10% to 90% of the width round a fifth of the height, filled from the left.
  const UiRect bar{0.1f * kWidth, 0.2f * kHeight - 3.0f, 0.8f * kWidth, 6.0f};
  const int filled = CountPixels(image, bar, [&](glm::u8vec4 p) { return near(p, fill); });
  // At progress 0.5, for example, the 144 x 6 pixel bar should have 432 filled pixels. The
  // tolerance of 14 is a little over two columns of the bar.
  EXPECT_NEAR(filled, progress * bar.width * bar.height, bar.height * 2 + 2) << "the fill covers the progress";
  // The search covers y 70 to 90 and so starts above the bar, which ends at y 67; the fill's red
  // of 242 would otherwise pass as text.
  EXPECT_GT(CountPixels(image, {0, 0.2f * kHeight + 6, kWidth, 20}, [](glm::u8vec4 p) { return p.r > 200; }), 10)
      << "the percentage above the bar";
}

TEST(WindowedApplication, ClosingTheWindowQuitsCleanlyAfterTheFrame) {
  std::string pattern = (fs::temp_directory_path() / "windowed-test-XXXXXX").string();
  // Replaces the X's in place, so from here on the string holds the path of the new, unique
  // folder.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  {
    auto window = OpenOrSkip();
    if (!window) GTEST_SKIP() << "no display for a window; run the windowed tests under xvfb-run";
    Application app({.dataDir = pattern});
    SceneManager scenes(app.Loop());
    GlRenderer renderer(TestSupport::SampleContentDir());
    PointerSource pointers(app.Loop());
    // The session works with all the objects above it; being declared last, it is destroyed before
    // them.
    WindowSession session(app, *window, renderer, scenes, pointers);
    int quits = 0;
    app.OnQuit.Subscribe([&] { ++quits; });
    // Posted before the loop starts, so the first frame already finds it. The limit of 50 frames
    // ends the run even if the request is not acted on, and the frame count then shows it.
    window->PostCloseRequest();
    const int frames = app.Run({.frameLimit = 50});
    EXPECT_EQ(frames, 1) << "the frame that saw the close request is the last";
    EXPECT_EQ(quits, 1);
    const fs::path shot = fs::path(pattern) / "shot.png";
    // Written after the run has ended, so the session must still be able to take a picture once
    // the application has quit.
    session.WriteScreenshot(shot);
    const PixelImage read = PixelImage::ReadFile(shot);
    EXPECT_EQ(read.Width(), kWidth);
    EXPECT_EQ(read.At(0, 0), glm::u8vec4(0, 0, 0, 255)) << "no camera: the screen is black";
  }
  // The inner scope has closed by now, so the application and the session are gone before their
  // folder is deleted.
  fs::remove_all(pattern);
}

}  // namespace
