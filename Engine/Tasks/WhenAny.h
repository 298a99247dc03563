#pragma once

#include <coroutine>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Tasks/Task.h"

namespace Engine {

namespace Detail {

/// The race of one `WhenAny`: the first input to end wakes the waiting coroutine.
/// The inputs' observers own it; when every input is abandoned without ending,
/// it goes and takes the waiting frame with it.
class AnyState {
 public:
  AnyState() = default;
  AnyState(const AnyState&) = delete;
  AnyState& operator=(const AnyState&) = delete;
  ~AnyState();

  /// Called when input `index` ends; only the first call counts.
  void Complete(std::size_t index);
  void SetWaiter(std::coroutine_handle<> waiter) { _waiter = waiter; }
  std::size_t Winner() const { return _winner; }

 private:
  std::coroutine_handle<> _waiter;
  std::size_t _winner = 0;
  bool _done = false;
};

/// Suspends until the race has a winner. Holds the race weakly, so the waiting
/// frame does not keep its own owner alive. It has a constructor on purpose:
/// g++ 12 destroys a brace-initialised aggregate awaiter twice.
class AnyAwaiter {
 public:
  explicit AnyAwaiter(std::weak_ptr<AnyState> race) : _race(std::move(race)) {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiter) { _race.lock()->SetWaiter(waiter); }
  // Resumed from inside `Complete`, so the race is still alive here.
  std::size_t await_resume() const { return _race.lock()->Winner(); }

 private:
  std::weak_ptr<AnyState> _race;
};

/// Makes the race of `tasks`, owned by their observers only; returns it weakly.
template <class T>
std::weak_ptr<AnyState> StartRace(const std::vector<Task<T>>& tasks) {
  auto race = std::make_shared<AnyState>();
  for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i].OnCompleted([race, i] { race->Complete(i); });
  return race;
}

}  // namespace Detail

/// Ends when the first of `tasks` ends, with that task's index; the others run on.
/// If the first to end failed or was cancelled, so does this. An empty list is an error.
template <class T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
  if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i].IsCompleted()) {
      tasks[i].Result();  // rethrows a failure
      co_return i;
    }
  }
  const std::size_t winner = co_await Detail::AnyAwaiter(Detail::StartRace(tasks));
  tasks[winner].Result();
  co_return winner;
}

}  // namespace Engine
