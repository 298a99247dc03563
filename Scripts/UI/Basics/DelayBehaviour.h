#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Tasks/CancellationToken.h"
#include "UI/Basics/Behaviour.h"

namespace Implementations::UI {

/// Waits `_delay` seconds of scaled game time (standing still at time scale 0).
/// `Interrupt` cancels the wait; the running `Execute` then ends at the next
/// update, so a sequence interrupted during the wait interrupts its later steps
/// before it reaches them. Content: "_delay" (seconds).
class DelayBehaviour : public Engine::Registered<DelayBehaviour, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.DelayBehaviour, Game";

  float Delay() const { return _delay; }
  void SetDelay(float seconds) { _delay = seconds; }

  Engine::Task<> Execute() override;
  void Interrupt() override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  float _delay = 0.0f;
  std::shared_ptr<Engine::CancellationSource> _cancellationSource;  // made by each run; none before the first
};

}  // namespace Implementations::UI
