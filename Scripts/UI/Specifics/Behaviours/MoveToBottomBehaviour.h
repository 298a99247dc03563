#pragma once

#include <cstddef>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/ISerializable.h"

namespace Engine {
class Transform;
}

namespace Implementations::UI {

/// A tutorial step's companion that draws its target above its siblings while
/// the step is active: `Activate` moves it to the last place among them,
/// `Deactivate` (with `_resetOnDisable`) puts it back where it was.
/// Content: "_target", "_resetOnDisable".
class MoveToBottomBehaviour : public Engine::Registered<MoveToBottomBehaviour, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.MoveToBottomBehaviour, Game";

  void SetTarget(Engine::ComponentHandle<Engine::Transform> target, bool resetOnDisable) {
    _target = target;
    _resetOnDisable = resetOnDisable;
  }

  void Activate();
  void Deactivate();

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Transform> _target;
  bool _resetOnDisable = false;
  std::size_t _previousIndex = 0;
};

}  // namespace Implementations::UI
