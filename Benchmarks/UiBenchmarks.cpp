// Cost of a scroll list of 500 rows (a sliced background, a label and a value
// each) in a masked viewport on a 1080 x 1920 canvas: the end-of-frame layout,
// and the layout with the renderer's drawing in a hidden window (run under
// xvfb-run without a screen; the GPU is not waited for, so the figures are the
// CPU's share). Idle frames change nothing; the others change one row's value.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Platform/Window.h"
#include "Engine/Rendering/GlRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/UI/CanvasScaler.h"

namespace {

constexpr int kRows = 500;

std::string ContentDir() {
  const char* dir = std::getenv("GAME_CONTENT_DIR");
  return dir != nullptr ? dir : "Content";
}

// The loop is declared before the scenes because they are constructed from it, and members are
// destroyed in reverse order, so it also outlives them.
struct World {
  Engine::FrameLoop loop;
  Engine::SceneManager scenes{loop};
  void Step(int count) { loop.RunVirtualFrames(count); }
};

// The defaults describe a centred rect of 100 x 100; callers override only the fields they need.
struct RectDef {
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 size{100.0f, 100.0f};
};

Engine::RectTransform& MakeRect(World& world, const std::string& name, Engine::GameObject& parent,
                                const RectDef& def = {}) {
  Engine::GameObject& object = world.scenes.CreateObject(name, &parent.GetTransform());
  auto& rect = object.AddComponent<Engine::RectTransform>();
  rect.SetAnchorMin(def.anchorMin);
  rect.SetAnchorMax(def.anchorMax);
  rect.SetPivot(def.pivot);
  rect.SetSizeDelta(def.size);
  return rect;
}

// Builds Canvas > Viewport > Content > 500 rows, each row with a Label and a Value child, which
// makes 1503 objects. The raw pointers refer to components in the world's scene, so they are
// usable only as long as this object lives.
struct ScrollList {
  World world;
  Engine::Canvas* canvas = nullptr;
  std::vector<Engine::Text*> values;

  ScrollList() {
    Engine::GameObject& root = world.scenes.CreateObject("Canvas");
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::CanvasScaler>();
    Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
    // The local reference hides the member of the same name, hence the explicit this. The member
    // is kept so that a benchmark can disable the canvas later.
    this->canvas = &canvas;
    Engine::RectTransform& viewport = MakeRect(world, "Viewport", canvas.GetGameObject());
    viewport.Stretch(40, 200, 40, 200);
    viewport.GetGameObject().AddComponent<Engine::RectMask>();
    // Both anchors lie on the viewport's top edge and span its width, and the pivot is at the top
    // as well, so the content grows downwards as rows are added. Its height starts at 0 because
    // the fitter below supplies it.
    Engine::RectTransform& content = MakeRect(
        world, "Content", viewport.GetGameObject(),
        RectDef{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}});
    auto& group = content.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    group.SetSpacing(8);
    group.SetControlChildSize(true, true);
    // Rows are widened to fill the content but not stretched in height, so each keeps the
    // preferred height its LayoutElement asks for.
    group.SetChildForceExpand(true, false);
    // Takes the content's height from the group's rows: 500 rows of 110 plus 499 gaps of 8 give
    // 58992 units, many times the height of the viewport, so most rows lie outside the mask at any
    // moment.
    content.GetGameObject().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::FitMode::PreferredSize);
    auto& scroll = viewport.GetGameObject().AddComponent<Engine::ScrollRect>();
    scroll.SetViewport(Engine::ComponentHandle<Engine::RectTransform>(&viewport));
    scroll.SetContent(Engine::ComponentHandle<Engine::RectTransform>(&content));
    for (int i = 0; i < kRows; ++i) {
      Engine::RectTransform& row = MakeRect(world, "Row", content.GetGameObject());
      row.GetGameObject().AddComponent<Engine::LayoutElement>().SetPreferredHeight(110);
      auto& back = row.GetGameObject().AddComponent<Engine::Image>();
      back.SetSprite("Sprites/UI/Row.png");
      back.SetType(Engine::ImageType::Sliced);
      back.SetBorder({6, 6, 6, 6});
      Engine::RectTransform& label = MakeRect(world, "Label", row.GetGameObject());
      label.Stretch(20, 0, 260, 0);
      auto& labelText = label.GetGameObject().AddComponent<Engine::Text>();
      labelText.SetText("Row " + std::to_string(i));
      labelText.SetFontSize(40);
      labelText.SetAlignment(Engine::UiAlignment::MiddleLeft);
      Engine::RectTransform& value = MakeRect(world, "Value", row.GetGameObject());
      value.Stretch(820, 0, 20, 0);
      auto& valueText = value.GetGameObject().AddComponent<Engine::Text>();
      valueText.SetText(std::to_string(i * 10));
      valueText.SetFontSize(40);
      valueText.SetFont("Fonts/DejaVuSans-Bold.ttf");
      valueText.SetAlignment(Engine::UiAlignment::MiddleRight);
      // Kept in row order, so that ChangeOneRow can reach a value by index without searching the
      // scene.
      values.push_back(&valueText);
    }
    // Runs two frames before anything is measured, so the first layout of the whole list is not
    // counted in a benchmark's timed frames.
    world.Step(2);
  }

  // Gives one row a new value (a different row and value each call).
  void ChangeOneRow(int iteration) {
    // Stepping by 37, which shares no factor with 500, visits all rows once before one repeats:
    // call 1 changes row 37, and call 14 changes row 18 (518 modulo 500). Changes are thus spread
    // over the list instead of moving to the neighbouring row.
    values[static_cast<std::size_t>(iteration * 37) % values.size()]->SetText(std::to_string(iteration));
  }
};

// Every benchmark of the file reports the same counters (the CSV output needs them all).
void Report(benchmark::State& state, std::uint64_t passesBefore, double builds = 0, double quads = 0,
            double drawCalls = 0) {
  // LayoutPasses is a running total shared by all canvases, so the difference from the earlier
  // reading is what counts. kAvgIterations then divides it: 200 passes over 100 iterations are
  // reported as 2.
  state.counters["layoutPasses"] = benchmark::Counter(static_cast<double>(Engine::Canvas::LayoutPasses() - passesBefore),
                                                      benchmark::Counter::kAvgIterations);
  // Takes the total over all timed frames and reports it per frame, whereas the quads and draw
  // calls below are plain values taken from one frame.
  state.counters["uiBuilds"] = benchmark::Counter(builds, benchmark::Counter::kAvgIterations);
  state.counters["uiQuads"] = quads;
  state.counters["drawCalls"] = drawCalls;
}

void BM_ScrollList500LayoutIdleFrame(benchmark::State& state) {
  ScrollList list;
  // Read after the list is built, so the passes of its two setup frames stay out of the counter.
  const std::uint64_t passes = Engine::Canvas::LayoutPasses();
  for (auto _ : state) list.world.loop.RunVirtualFrame();
  Report(state, passes);
}
BENCHMARK(BM_ScrollList500LayoutIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_ScrollList500LayoutOneRowChanged(benchmark::State& state) {
  ScrollList list;
  const std::uint64_t passes = Engine::Canvas::LayoutPasses();
  int iteration = 0;
  for (auto _ : state) {
    // The text is set before the frame runs, so the same iteration pays for the layout it causes.
    // The cost of making and setting the string is timed too.
    list.ChangeOneRow(++iteration);
    list.world.loop.RunVirtualFrame();
  }
  Report(state, passes);
}
BENCHMARK(BM_ScrollList500LayoutOneRowChanged)->Unit(benchmark::kMicrosecond);

// The layout and the drawing of each frame in a hidden window; skips without a display.
void DrawScrollList(benchmark::State& state, bool change, bool hidden = false) {
  std::unique_ptr<Engine::Window> window;
  try {
    // The window comes first because OpenGL calls need its context. Being declared before the
    // renderer, it is also destroyed after it.
    window = std::make_unique<Engine::Window>(Engine::WindowOptions{.visible = false});
  } catch (const Engine::WindowError& error) {
    state.SkipWithError(error.what());
    // Once the state is marked as skipped, this loop ends without running an iteration.
    for (auto _ : state) {
    }
    return;
  }
  Engine::GlRenderer renderer(ContentDir());
  ScrollList list;
  if (hidden) list.canvas->SetEnabled(false);
  // One untimed draw takes the first-use costs out of the measurement, and Finish completes that
  // work before timing starts.
  renderer.DrawFrame(list.world.scenes, window->WidthPixels(), window->HeightPixels());
  renderer.Finish();
  int iteration = 0;
  int builds = 0;
  const std::uint64_t passes = Engine::Canvas::LayoutPasses();
  for (auto _ : state) {
    if (change) list.ChangeOneRow(++iteration);
    list.world.loop.RunVirtualFrame();
    renderer.DrawFrame(list.world.scenes, window->WidthPixels(), window->HeightPixels());
    // The stats cover only the frame just drawn, so the builds are added up here for Report to
    // average.
    builds += renderer.LastFrameStats().uiBuilds;
  }
  renderer.Finish();
  Report(state, passes, builds, renderer.LastFrameStats().uiQuads, renderer.LastFrameStats().drawCalls);
}

void BM_ScrollList500DrawIdleFrame(benchmark::State& state) { DrawScrollList(state, false); }
BENCHMARK(BM_ScrollList500DrawIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_ScrollList500DrawOneRowChanged(benchmark::State& state) { DrawScrollList(state, true); }
BENCHMARK(BM_ScrollList500DrawOneRowChanged)->Unit(benchmark::kMicrosecond);

// The same scene with the canvas disabled: what the frame costs without the UI
// (gathering the scene's objects, the clear and the window's buffers).
void BM_ScrollList500DrawCanvasDisabled(benchmark::State& state) { DrawScrollList(state, false, true); }
BENCHMARK(BM_ScrollList500DrawCanvasDisabled)->Unit(benchmark::kMicrosecond);

}  // namespace
