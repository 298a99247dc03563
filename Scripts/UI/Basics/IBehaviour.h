#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Basics/IData.h"

namespace Implementations::UI {

/// One step of a presentation sequence (a case opening, a button's look, a
/// task's marks), authored as a plain object inside its owner's lists. A step
/// is either not executed or executed: `Initialize` resets it, finishing
/// `Execute` or `Interrupt` ends it, and in the executed state both do nothing.
/// Kinds that need services are also `Engine::Injectable`; their owner's
/// injection reaches them.
class IBehaviour : public Engine::ISerializable, public std::enable_shared_from_this<IBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.IBehaviour, Game";
  using RegisteredBases = Engine::BasesOf<IBehaviour, Engine::ISerializable>;

  /// True once the step reached its end, by finishing or by being interrupted.
  virtual bool IsExecuted() const = 0;
  /// Resets the step for a new run; some kinds take what they need from `data` (may be null).
  virtual void Initialize(std::shared_ptr<Fundamentals::IData> data = nullptr) = 0;
  /// Runs the step; completes at once when it is executed already.
  virtual Engine::Task<> Execute() = 0;
  /// Brings the step to its end state now, without waiting; a running `Execute` finishes soon after.
  virtual void Interrupt() = 0;

  void Serialize(Engine::JsonArchive&) override {}

 protected:
  /// Keeps a step held by a shared pointer alive for a run that outlives its owner's list.
  std::shared_ptr<IBehaviour> KeepAlive() { return weak_from_this().lock(); }
};

}  // namespace Implementations::UI
