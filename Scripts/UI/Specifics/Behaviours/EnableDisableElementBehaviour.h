#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ObjectHandle.h"
#include "UI/Basics/Behaviour.h"

namespace Implementations::UI {

/// Activates `_enableElements`, then deactivates `_disableElements` (an object
/// in both lists ends inactive), in the same frame. `Interrupt` reaches the same
/// end state. Content: "_enableElements", "_disableElements" (object references).
class EnableDisableElementBehaviour : public Engine::Registered<EnableDisableElementBehaviour, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.EnableDisableElementBehaviour, Game";

  std::vector<Engine::ObjectHandle>& EnableElements() { return _enableElements; }
  std::vector<Engine::ObjectHandle>& DisableElements() { return _disableElements; }

  Engine::Task<> Execute() override;
  void Interrupt() override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Apply();

  std::vector<Engine::ObjectHandle> _enableElements;
  std::vector<Engine::ObjectHandle> _disableElements;
};

}  // namespace Implementations::UI
