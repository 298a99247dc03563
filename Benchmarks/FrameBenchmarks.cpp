// The cost of the frame itself and of resuming waiting tasks.
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/FrameLoop.h"

using namespace Engine;

namespace {

Task<> WaitEveryFrame(CancellationToken token, long& resumes) {
  for (;;) {
    co_await NextFrame(FramePhase::Update, token);
    ++resumes;
  }
}

// One frame through every phase with nothing registered but the task scheduler.
void EmptyFrame(benchmark::State& state) {
  FrameLoop loop;
  for (auto _ : state) loop.RunVirtualFrame();
}
BENCHMARK(EmptyFrame);

// One frame in which every one of `range(0)` tasks resumes once and waits again.
// With `range(1)` each task waits with its own cancellation token, as a component's would.
void ResumeWaitingTasks(benchmark::State& state) {
  FrameLoop loop;
  long resumes = 0;
  std::vector<CancellationSource> sources(static_cast<std::size_t>(state.range(1) ? state.range(0) : 0));
  std::vector<Task<>> tasks;
  for (long i = 0; i < state.range(0); ++i)
    tasks.push_back(
        WaitEveryFrame(state.range(1) ? sources[static_cast<std::size_t>(i)].Token() : CancellationToken(), resumes));
  for (auto _ : state) loop.RunVirtualFrame();
  state.SetItemsProcessed(resumes);
  benchmark::DoNotOptimize(resumes);
}
BENCHMARK(ResumeWaitingTasks)->Args({10000, 0})->Args({10000, 1})->ArgNames({"tasks", "tokens"});

}  // namespace
