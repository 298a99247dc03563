// The window and the renderer on a real OpenGL context (Mesa's software renderer
// under Xvfb in CI): tiny scenes drawn and read back pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Application/Application.h"
#include "Engine/Input/PointerSource.h"
#include "Engine/Platform/Window.h"
#include "Engine/Platform/WindowSession.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GlRenderer.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/Transform.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 320;
const glm::vec4 kBackground{0.0f, 0.0f, 1.0f, 1.0f};

std::unique_ptr<Window> OpenOrSkip() {
  try {
    return std::make_unique<Window>(WindowOptions{.widthPixels = kWidth, .heightPixels = kHeight, .visible = false});
  } catch (const WindowError& error) {
    return nullptr;
  }
}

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

class WindowedRendering : public testing::Test {
 protected:
  void SetUp() override {
    window = OpenOrSkip();
    if (!window) GTEST_SKIP() << "no display for a window; run the windowed tests under xvfb-run";
    renderer = std::make_unique<GlRenderer>(TestSupport::SampleContentDir());
  }

  Camera& MakeCamera(glm::vec3 position) {
    GameObject& object = world.Make("Camera");
    object.GetTransform().SetPosition(position);
    Camera& camera = object.AddComponent<Camera>();
    camera.SetBackgroundColor(kBackground);
    return camera;
  }

  GameObject& MakeBox(glm::vec3 position, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    GameObject& object = world.Make("Box");
    object.GetTransform().SetPosition(position);
    object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    object.AddComponent<Renderer>().SetSharedMaterial(std::move(material));
    return object;
  }

  PixelImage Draw() {
    world.Step();
    renderer->DrawFrame(world.scenes, window->WidthPixels(), window->HeightPixels());
    return window->ReadPixels();
  }

  // The pixel under a screen point given from the bottom-left, as the camera gives them.
  static glm::u8vec4 PixelAt(const PixelImage& image, glm::vec3 screenPoint) {
    return image.At(static_cast<int>(screenPoint.x), image.Height() - 1 - static_cast<int>(screenPoint.y));
  }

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
  EXPECT_EQ(renderer->LastFrameStats().glyphs, 4);
}

TEST_F(WindowedRendering, UnitsSharingAMeshAndAMaterialAreOneInstancedDraw) {
  MakeCamera({0, 0, -30});
  const auto mesh = BoxMesh();
  const auto red = UnlitMaterial({1, 0, 0, 1});
  const auto green = UnlitMaterial({0, 1, 0, 1});
  for (int i = 0; i < 300; ++i) MakeBox({i % 20 - 10.0f, i / 20 - 7.0f, 0}, mesh, red);
  for (int i = 0; i < 5; ++i) MakeBox({i - 2.0f, 9.0f, 0}, mesh, green);

  Draw();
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
  left.SetDepth(1.0f);
  left.SetViewportRect({0.0f, 0.0f, 0.5f, 1.0f});

  const PixelImage image = Draw();
  EXPECT_EQ(image.At(10, kHeight / 2), glm::u8vec4(0, 0, 255, 255));
  EXPECT_EQ(image.At(kWidth - 10, kHeight / 2), glm::u8vec4(0, 255, 0, 255));
  EXPECT_EQ(left.PixelWidth(), kWidth / 2) << "a camera's screen is its viewport";
  EXPECT_EQ(renderer->LastFrameStats().cameras, 2);

  // A depth-only camera drawn last over the left one keeps its colour.
  right.SetDepth(2.0f);
  right.SetViewportRect({0.0f, 0.0f, 1.0f, 1.0f});
  right.SetClearFlags(CameraClearFlags::DepthOnly);
  const PixelImage over = Draw();
  EXPECT_EQ(over.At(10, kHeight / 2), glm::u8vec4(0, 0, 255, 255));
}

TEST(WindowedApplication, ClosingTheWindowQuitsCleanlyAfterTheFrame) {
  std::string pattern = (fs::temp_directory_path() / "windowed-test-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  {
    auto window = OpenOrSkip();
    if (!window) GTEST_SKIP() << "no display for a window; run the windowed tests under xvfb-run";
    Application app({.dataDir = pattern});
    SceneManager scenes(app.Loop());
    GlRenderer renderer(TestSupport::SampleContentDir());
    PointerSource pointers(app.Loop());
    WindowSession session(app, *window, renderer, scenes, pointers);
    int quits = 0;
    app.OnQuit.Subscribe([&] { ++quits; });
    window->PostCloseRequest();
    const int frames = app.Run({.frameLimit = 50});
    EXPECT_EQ(frames, 1) << "the frame that saw the close request is the last";
    EXPECT_EQ(quits, 1);
    const fs::path shot = fs::path(pattern) / "shot.png";
    session.WriteScreenshot(shot);
    const PixelImage read = PixelImage::ReadFile(shot);
    EXPECT_EQ(read.Width(), kWidth);
    EXPECT_EQ(read.At(0, 0), glm::u8vec4(0, 0, 0, 255)) << "no camera: the screen is black";
  }
  fs::remove_all(pattern);
}

}  // namespace
