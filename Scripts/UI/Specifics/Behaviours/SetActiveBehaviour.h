#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ObjectHandle.h"
#include "UI/Basics/Behaviour.h"

namespace Implementations::UI {

/// Sets one object's active state. `Interrupt` only ends the step: the object
/// keeps its state, and a later `Execute` changes nothing until `Initialize`.
/// Content: "_gameObject", "_state".
class SetActiveBehaviour : public Engine::Registered<SetActiveBehaviour, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.SetActiveBehaviour, Game";

  void SetTarget(Engine::ObjectHandle object, bool state) {
    _gameObject = object;
    _state = state;
  }

  Engine::Task<> Execute() override;
  void Interrupt() override { _isExecuted = true; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ObjectHandle _gameObject;
  bool _state = false;
};

}  // namespace Implementations::UI
