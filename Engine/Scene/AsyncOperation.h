#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"

namespace Engine {

enum class OperationStatus {
  None,  ///< still running
  Succeeded,
  Failed,
};

/// An operation that runs over frames: done flag, progress from 0 to 1, status,
/// an error text on failure and a completion callback. Copies share one state;
/// a default-made operation is invalid. Coroutine tasks await it through
/// `OnCompleted`; others poll it.
class AsyncOperation {
 public:
  AsyncOperation() = default;

  /// A new running operation at progress 0.
  static AsyncOperation Start();

  /// False for a default-made operation.
  bool IsValid() const { return _state != nullptr; }
  bool IsDone() const { return _state && _state->done; }
  /// Fraction complete, 0 to 1; 1 once done.
  float Progress() const { return _state ? _state->progress : 0.0f; }
  OperationStatus Status() const { return _state ? _state->status : OperationStatus::None; }
  bool Succeeded() const { return Status() == OperationStatus::Succeeded; }
  /// Why it failed, naming what and where; empty otherwise.
  const std::string& Error() const;

  /// Calls `callback` once when the operation completes, or at once when it has.
  void OnCompleted(std::function<void()> callback) const;

  // Producer side, for the engine code that runs the operation.
  /// Reports progress (clamped to [0, 1]); ignored once done.
  void ReportProgress(float fraction) const;
  /// Completes with success and a result, then calls the completion callbacks.
  void Succeed(std::any result = {}) const;
  /// Completes with failure, then calls the completion callbacks.
  void Fail(std::string error) const;

 protected:
  struct State {
    bool done = false;
    float progress = 0.0f;
    OperationStatus status = OperationStatus::None;
    std::string error;
    std::any result;
    Event<> completed;
  };
  explicit AsyncOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}
  const std::any* ResultSlot() const { return _state ? &_state->result : nullptr; }

  std::shared_ptr<State> _state;
};

/// An operation with a typed result, empty until it succeeds.
template <class T>
class Operation : public AsyncOperation {
 public:
  Operation() = default;
  explicit Operation(const AsyncOperation& operation) : AsyncOperation(operation) {}

  static Operation Start() { return Operation(AsyncOperation::Start()); }

  /// The result once succeeded; a default T otherwise.
  T Result() const {
    const std::any* slot = ResultSlot();
    if (slot == nullptr || !slot->has_value()) return T{};
    const T* value = std::any_cast<T>(slot);
    return value ? *value : T{};
  }
};

}  // namespace Engine
