/*
 * Switches a list of handlers on or off when a tutorial step begins, with the direction fixed at
 * compile time. AddHandler or Serialize fills the list, and Activate walks it. The two aliases at
 * the end give each direction a name of its own.
 */
#pragma once

#include <string_view>
#include <vector>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Handlers/AbstractHandler.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"

namespace Implementations::Tutorial {

/// Switches every handler of "_abstractHandlers" on (`kActivate` true) or off when its step
/// begins, in list order, and leaves them so when the step completes. Content names the two
/// kinds `TutorialStepActivateHandlers` and `TutorialStepDeactivateHandlers`.
template <bool kActivate>
class TutorialStepCallHandlers final : public Engine::ISerializable, public ITutorialStepBehavior {
 public:
  // The name depends on the flag because both instantiations are registered, and each needs its
  // own name in content.
  static constexpr std::string_view kTypeName = kActivate ? "Implementations.Tutorial.TutorialStepActivateHandlers, Game"
                                                          : "Implementations.Tutorial.TutorialStepDeactivateHandlers, Game";
  using RegisteredBases = Engine::BasesOf<TutorialStepCallHandlers, Engine::ISerializable, ITutorialStepBehavior>;

  // Stores a handle to the handler and does not own it; adding the same handler twice makes
  // Activate call it twice.
  void AddHandler(Fundamentals::AbstractHandler& handler) { _abstractHandlers.emplace_back(&handler); }
  void Activate() override {
    for (const auto& handle : _abstractHandlers) {
      // The handle is resolved at each activation rather than once at load, so a handler that is
      // gone by then is skipped and the rest of the list still runs.
      Fundamentals::AbstractHandler* handler = handle.Get();
      if (handler == nullptr) continue;
      // The choice is made at compile time: the instantiation for true contains only the Activate
      // call, the one for false only the Deactivate call.
      if constexpr (kActivate) handler->Activate();
      else handler->Deactivate();
    }
  }
  // Empty on purpose of the interface: undoing the switch takes a behaviour of the opposite kind
  // on a later step.
  void Deactivate() override {}
  void Serialize(Engine::JsonArchive& archive) override { archive.Field("_abstractHandlers", _abstractHandlers); }

 private:
  std::vector<Engine::ComponentHandle<Fundamentals::AbstractHandler>> _abstractHandlers;
};

using TutorialStepActivateHandlers = TutorialStepCallHandlers<true>;
using TutorialStepDeactivateHandlers = TutorialStepCallHandlers<false>;

}  // namespace Implementations::Tutorial
