// Cost of drawing one frame in a hidden window (run it under xvfb-run on a machine
// without a screen): 300 units sharing one mesh and one material, and 300 text labels.
// Each iteration draws and waits for the GPU (Mesa's software renderer in CI).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GlRenderer.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/FrameLoop.h"

namespace {

constexpr int kUnits = 300;

struct World {
  Engine::FrameLoop loop;
  Engine::SceneManager scenes{loop};
  Engine::GameObject& Make(std::string name) { return scenes.CreateObject(std::move(name)); }
};

// The content folder with the font: GAME_CONTENT_DIR, else "Content" (run from the project's root).
std::string ContentDir() {
  const char* dir = std::getenv("GAME_CONTENT_DIR");
  return dir != nullptr ? dir : "Content";
}

// Runs `draw` once per iteration in a 540 x 960 window; skips without a display.
template <class Build>
void DrawFrames(benchmark::State& state, Build&& build) {
  std::unique_ptr<Engine::Window> window;
  try {
    window = std::make_unique<Engine::Window>(Engine::WindowOptions{.visible = false});
  } catch (const Engine::WindowError& error) {
    state.SkipWithError(error.what());
    for (auto _ : state) {
    }
    return;
  }
  Engine::GlRenderer renderer(ContentDir());
  World world;
  Engine::GameObject& eye = world.Make("Camera");
  eye.GetTransform().SetPosition({0, 12, -14});
  eye.GetTransform().SetLocalEulerAngles({40, 0, 0});
  eye.AddComponent<Engine::Camera>();
  build(world);
  world.loop.RunVirtualFrame();
  for (auto _ : state) {
    renderer.DrawFrame(world.scenes, window->WidthPixels(), window->HeightPixels());
    renderer.Finish();
  }
  state.counters["drawCalls"] = renderer.LastFrameStats().drawCalls;
}

void BM_Draw300UnitsSharingMeshAndMaterial(benchmark::State& state) {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->SetPrimitive(Engine::PrimitiveShape::Capsule);
  mesh->SetSize({0.6f, 1.8f, 0.6f});
  auto material = std::make_shared<Engine::Material>();
  material->SetShader("Standard");
  material->SetColor("_Color", {0.8f, 0.2f, 0.2f, 1.0f});
  DrawFrames(state, [&](World& world) {
    for (int i = 0; i < kUnits; ++i) {
      Engine::GameObject& unit = world.Make("Enemy");
      unit.GetTransform().SetPosition({(i % 20) * 0.8f - 8.0f, 0.9f, (i / 20) * 1.2f});
      unit.AddComponent<Engine::MeshFilter>().SetSharedMesh(mesh);
      unit.AddComponent<Engine::Renderer>().SetSharedMaterial(material);
    }
  });
}
BENCHMARK(BM_Draw300UnitsSharingMeshAndMaterial)->Unit(benchmark::kMillisecond);

void BM_Draw300TextLabels(benchmark::State& state) {
  DrawFrames(state, [&](World& world) {
    for (int i = 0; i < kUnits; ++i) {
      Engine::GameObject& label = world.Make("Label");
      label.GetTransform().SetPosition({(i % 20) * 0.8f - 8.0f, 2.0f, (i / 20) * 1.2f});
      auto& text = label.AddComponent<Engine::TextLabel>();
      text.SetText(std::to_string(100 + i));
      text.SetCharacterSize(0.3f);
    }
  });
}
BENCHMARK(BM_Draw300TextLabels)->Unit(benchmark::kMillisecond);

}  // namespace
