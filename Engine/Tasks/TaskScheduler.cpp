#include "Engine/Tasks/TaskScheduler.h"

#include <cassert>
#include <memory>
#include <stdexcept>

namespace Engine {

TaskScheduler::~TaskScheduler() {
  assert(_passDepth == 0 && "the frame loop was destroyed from inside a task it was resuming");
  // Destroying a frame can end other tasks (their continuations go with it),
  // but never adds a wait, so one sweep per list empties it.
  for (Detail::WaitList& list : _waiting)
    while (Detail::WaitNode* node = list.PopFront()) node->DestroyWaiter();
}

TaskScheduler& TaskScheduler::Current() {
  FrameLoop* loop = FrameLoop::Current();
  if (loop == nullptr)
    throw std::logic_error("no frame loop is running: create an Engine::FrameLoop before waiting for frames");
  if (IPhasePass* pass = loop->TaskPass()) {
    auto* scheduler = dynamic_cast<TaskScheduler*>(pass);
    if (scheduler == nullptr) throw std::logic_error("the frame loop's task pass is not a task scheduler");
    return *scheduler;
  }
  return static_cast<TaskScheduler&>(loop->AttachTaskPass(std::make_unique<TaskScheduler>()));
}

void TaskScheduler::Add(FramePhase phase, Detail::WaitNode& node) {
  _waiting[static_cast<std::size_t>(phase)].PushBack(node);
}

std::size_t TaskScheduler::WaitingCount() const {
  std::size_t count = 0;
  for (const Detail::WaitList& list : _waiting) count += list.Count();
  return count;
}

void TaskScheduler::RunPass(FramePhase phase) {
  Detail::WaitList& live = _waiting[static_cast<std::size_t>(phase)];
  if (live.IsEmpty()) return;
  ++_passDepth;
  // Take the whole list: waits added while resuming land in `live` for the next pass.
  Detail::WaitList pass;
  pass.AppendAll(live);
  Detail::WaitList kept;
  // Always pop the front: a resumed coroutine may cancel (unlink) any other node.
  while (Detail::WaitNode* node = pass.PopFront()) {
    bool ready = false;
    std::exception_ptr failure;
    try {
      ready = node->IsReady();
    } catch (...) {
      failure = std::current_exception();
    }
    if (ready || failure)
      node->Resume(failure);
    else
      kept.PushBack(*node);
  }
  // Waits still running keep their place ahead of the ones added during the pass.
  live.PrependAll(kept);
  --_passDepth;
}

}  // namespace Engine
