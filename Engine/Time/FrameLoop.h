#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"

namespace Engine {

/// The phases of one frame, in the order they run.
enum class FramePhase {
  Initialization,  ///< the key state advances, then tasks waiting for the start of the next frame resume
  EarlyUpdate,
  FixedStep,       ///< zero or more fixed steps of 0.02 s of scaled time
  Update,          ///< components' per-frame callbacks, then tasks at update
  LateUpdate,
  PostLateUpdate,  ///< tasks waiting after the late update resume
  EndOfFrame,      ///< deferred destruction, layout
};

/// Where a handler runs within its phase; lower runs first.
namespace PhaseOrder {
inline constexpr int Input = -100;    ///< the key state advances (initialisation phase)
inline constexpr int Components = 0;  ///< scene components' callbacks
inline constexpr int Tasks = 100;     ///< coroutine tasks resumed at this phase
inline constexpr int Physics = 200;   ///< the physics world steps (fixed step only)
inline constexpr int Cleanup = 300;   ///< deferred destruction (end of frame)
}  // namespace PhaseOrder

/// A pass the loop owns and runs in every phase at `PhaseOrder::Tasks` (the task
/// scheduler, which lives in a folder above and attaches itself on first use).
/// The loop calls its slot at the place the pass's handlers always held, so a pass
/// attached during a phase already runs later in that phase.
class IPhasePass {
 public:
  virtual ~IPhasePass() = default;
  virtual void RunPass(FramePhase phase) = 0;
};

/// Identifies a phase handler so that it can be removed.
struct PhaseHandlerId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

/// Drives the frame: subsystems register handlers per phase and the loop calls
/// them in phase order, then by their order value, then by registration.
/// Creating a loop resets `Time`. Only one loop runs at a time. The loop owns
/// its task pass; destroying the loop destroys it first, with every task still waiting.
class FrameLoop {
 public:
  /// Most fixed steps run in one frame; the rest of a long frame is dropped.
  static constexpr int kMaxFixedStepsPerFrame = 8;
  /// Frame length of the virtual clock: 1/60 s.
  static constexpr float kVirtualFrameSeconds = 1.0f / 60.0f;

  FrameLoop();
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  /// The loop currently alive, or null.
  static FrameLoop* Current();

  /// The pass run at `PhaseOrder::Tasks` of every phase, or null before one is attached.
  IPhasePass* TaskPass() const { return _taskPass.get(); }
  /// Gives the loop its task pass (once); the loop owns it from now on.
  IPhasePass& AttachTaskPass(std::unique_ptr<IPhasePass> pass);

  /// Adds a handler to a phase; handlers added during a frame run from the next call of their phase.
  PhaseHandlerId AddHandler(FramePhase phase, int order, std::function<void()> handler);
  /// Removes a handler; removing one during its own phase takes effect at once for later handlers.
  void RemoveHandler(PhaseHandlerId id);

  /// Runs one frame of `unscaledSeconds` through every phase.
  void RunFrame(float unscaledSeconds);
  /// Runs one frame of the virtual clock (1/60 s).
  void RunVirtualFrame() { RunFrame(kVirtualFrameSeconds); }
  /// Runs `count` virtual frames.
  void RunVirtualFrames(int count);

  /// True while `RunFrame` runs its phases.
  bool IsRunningFrame() const { return _runningFrame; }

  /// Raised after every frame, with its frame number.
  Event<std::uint64_t> OnFrameEnded;

 private:
  void RunPhase(FramePhase phase);

  struct Handler {
    PhaseHandlerId id;
    int order = 0;
    std::function<void()> call;
    bool removed = false;
  };
  std::vector<std::vector<std::shared_ptr<Handler>>> _phases;
  std::uint64_t _lastId = 0;
  double _fixedAccumulator = 0.0;
  bool _runningFrame = false;
  std::unique_ptr<IPhasePass> _taskPass;
};

}  // namespace Engine
