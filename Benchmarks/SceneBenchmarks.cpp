// Cost of the scene layer's per-frame work: dispatching updates, rebuilding the
// phase lists when objects come and go, and copying object trees.
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Content/SceneLoader.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Rendering/RenderingTypes.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneTypes.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/FrameLoop.h"

namespace {

// Drives the scene layer with a deliberately tiny component, so that the engine's own overhead
// dominates the timings. Two benchmarks run virtual frames over N such components, one with a
// fixed population and one with objects coming and going. The third runs no frames and times
// copying a small object tree instead. Each builds its own loop and scene manager, so no objects
// carry over between runs.
struct Mover : Engine::Component {
  float _speed = 1.0f;
  void Update() override {
    Engine::Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + glm::vec3(0.0f, 0.0f, _speed * 0.016f));
  }
  void Serialize(Engine::JsonArchive& a) override { a.Field("_speed", _speed); }
};

// The static initialiser runs on the first call only, so the library can invoke the benchmark
// repeatedly without registering the types twice.
void RegisterOnce() {
  static const bool once = [] {
    Engine::RegisterSceneTypes(Engine::TypeRegistry::Instance());
    Engine::RegisterRenderingTypes(Engine::TypeRegistry::Instance());
    Engine::RegisterComponent<Mover>(Engine::TypeRegistry::Instance(), "Benchmarks.Mover, Benchmarks",
                                     Engine::Bases<Engine::Component>{});
    return true;
  }();
  (void)once;
}

void BM_UpdateDispatch(benchmark::State& state) {
  Engine::FrameLoop loop;
  Engine::SceneManager scenes(loop);
  for (int i = 0; i < state.range(0); ++i) scenes.CreateObject("Unit").AddComponent<Mover>();
  // The first frame after creation stays outside the timing.
  loop.RunVirtualFrame();
  for (auto _ : state) loop.RunVirtualFrame();
  // Counts one item per component per frame, so rates compare across sizes: 1000 objects at 2 ms a
  // frame read as 500,000 items per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateDispatch)->Arg(100)->Arg(1000)->Arg(10000);

// Ten objects made and ten destroyed per frame among N that stay.
void BM_ChurnRebuildsLists(benchmark::State& state) {
  Engine::FrameLoop loop;
  Engine::SceneManager scenes(loop);
  for (int i = 0; i < state.range(0); ++i) scenes.CreateObject("Static").AddComponent<Mover>();
  std::vector<Engine::ObjectHandle> spawned;
  for (auto _ : state) {
    // Empty on the first iteration, which therefore only creates. Later ones remove the previous
    // ten first, so each frame runs with N + 10 live objects. Handles are checked because an
    // object may already be gone.
    for (Engine::ObjectHandle handle : spawned)
      if (Engine::GameObject* object = handle.Get()) object->Destroy();
    spawned.clear();
    for (int i = 0; i < 10; ++i) {
      Engine::GameObject& object = scenes.CreateObject("Projectile");
      object.AddComponent<Mover>();
      spawned.push_back(object.Handle());
    }
    loop.RunVirtualFrame();
  }
}
BENCHMARK(BM_ChurnRebuildsLists)->Arg(100)->Arg(1000)->Arg(10000);

// A root with eight children, each with two components, copied and destroyed.
void BM_InstantiateCopy(benchmark::State& state) {
  RegisterOnce();
  Engine::FrameLoop loop;
  Engine::SceneManager scenes(loop);
  Engine::SceneLoader content(scenes);
  // The root is created inactive and serves only as the source of the copies.
  Engine::GameObject& original = scenes.CreateObject(Engine::ObjectDef{.name = "Template", .active = false});
  for (int i = 0; i < 8; ++i) {
    Engine::GameObject& child = scenes.CreateObject("Part", &original.GetTransform());
    child.AddComponent<Mover>();
    child.AddComponent<Engine::TextLabel>().SetText("part");
  }
  for (auto _ : state) {
    Engine::GameObject& copy = scenes.Instantiate(original);
    copy.Destroy();
    // No frame runs in this loop, so destroyed copies are flushed here, and that cost is part of
    // the measured time.
    scenes.FlushDestroyed();
  }
}
BENCHMARK(BM_InstantiateCopy);

}  // namespace
