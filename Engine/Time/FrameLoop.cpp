#include "Engine/Time/FrameLoop.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "Engine/Time/Time.h"

namespace Engine {
namespace {
FrameLoop* g_current = nullptr;
constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;
}  // namespace

FrameLoop::FrameLoop() : _phases(kPhaseCount) {
  assert(g_current == nullptr && "only one frame loop may exist at a time");
  g_current = this;
  Time::Reset();
  // The task pass holds the first place at its order in every phase, whenever it is attached.
  for (std::size_t i = 0; i < kPhaseCount; ++i) {
    const auto phase = static_cast<FramePhase>(i);
    AddHandler(phase, PhaseOrder::Tasks, [this, phase] {
      if (_taskPass) _taskPass->RunPass(phase);
    });
  }
}

FrameLoop::~FrameLoop() {
  // Waiting tasks go first, while the loop they may still touch is whole.
  _taskPass.reset();
  if (g_current == this) g_current = nullptr;
}

FrameLoop* FrameLoop::Current() { return g_current; }

IPhasePass& FrameLoop::AttachTaskPass(std::unique_ptr<IPhasePass> pass) {
  if (!pass) throw std::invalid_argument("FrameLoop::AttachTaskPass: no pass given");
  if (_taskPass) throw std::logic_error("FrameLoop::AttachTaskPass: the loop already has its task pass");
  _taskPass = std::move(pass);
  return *_taskPass;
}

PhaseHandlerId FrameLoop::AddHandler(FramePhase phase, int order, std::function<void()> handler) {
  auto entry = std::make_shared<Handler>();
  entry->id = PhaseHandlerId{++_lastId};
  entry->order = order;
  entry->call = std::move(handler);
  auto& list = _phases[static_cast<std::size_t>(phase)];
  // Keep the list sorted by order, stable for equal orders.
  auto at = std::upper_bound(list.begin(), list.end(), order,
                             [](int value, const std::shared_ptr<Handler>& h) { return value < h->order; });
  list.insert(at, entry);
  return entry->id;
}

void FrameLoop::RemoveHandler(PhaseHandlerId id) {
  for (auto& list : _phases) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if ((*it)->id.value == id.value) {
        (*it)->removed = true;
        list.erase(it);
        return;
      }
    }
  }
}

void FrameLoop::RunPhase(FramePhase phase) {
  // Walk a snapshot: handlers may add or remove handlers while they run.
  const auto snapshot = _phases[static_cast<std::size_t>(phase)];
  for (const auto& handler : snapshot)
    if (!handler->removed) handler->call();
}

void FrameLoop::RunVirtualFrames(int count) {
  for (int i = 0; i < count; ++i) RunVirtualFrame();
}

void FrameLoop::RunFrame(float unscaledSeconds) {
  Time::State& time = Time::Mutable();
  time.unscaledDeltaTime = unscaledSeconds;
  time.deltaTime = unscaledSeconds * time.timeScale;
  time.unscaledTime += unscaledSeconds;
  time.time += time.deltaTime;
  _runningFrame = true;

  // (1) Initialisation: input takes the events since the last frame, then tasks waiting for the next frame resume.
  RunPhase(FramePhase::Initialization);
  // (2) Early update.
  RunPhase(FramePhase::EarlyUpdate);
  // (3) Fixed steps: components, tasks, then the physics world, once per 0.02 s of scaled time.
  _fixedAccumulator += time.deltaTime;
  const float frameDelta = time.deltaTime;
  int steps = 0;
  while (_fixedAccumulator + 1e-9 >= Time::FixedDeltaTime() && steps < kMaxFixedStepsPerFrame) {
    _fixedAccumulator -= Time::FixedDeltaTime();
    time.fixedTime += Time::FixedDeltaTime();
    time.inFixedStep = true;
    time.deltaTime = Time::FixedDeltaTime();
    RunPhase(FramePhase::FixedStep);
    time.inFixedStep = false;
    time.deltaTime = frameDelta;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) _fixedAccumulator = std::min(_fixedAccumulator, double(Time::FixedDeltaTime()));
  // (4) Update: components' per-frame callbacks, then tasks resumed at update.
  RunPhase(FramePhase::Update);
  // (5) Late update.
  RunPhase(FramePhase::LateUpdate);
  // (6) Post-late update: tasks waiting after the late update resume.
  RunPhase(FramePhase::PostLateUpdate);
  // (7) End of frame: deferred destruction, layout.
  RunPhase(FramePhase::EndOfFrame);

  _runningFrame = false;
  const std::uint64_t finished = time.frameCount;
  ++time.frameCount;
  OnFrameEnded.Raise(finished);
}

}  // namespace Engine
