#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"

namespace Engine {
class Transform;
}

namespace Implementations::Tutorial {

/// When its step begins, remembers the parent "_object" has then and puts it under "_parent",
/// keeping its world position; with "_revert", puts it back under that remembered parent
/// (keeping the world position) when the step completes, or when its anchor goes while the
/// step is current. A remembered parent that is gone by then leaves the object where it is.
class TutorialStepSetParent final
    : public Engine::Registered<TutorialStepSetParent, Engine::ISerializable, ITutorialStepBehavior> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepSetParent, Game";

  void Set(Engine::Transform& object, Engine::Transform* parent, bool revert);
  void Activate() override;
  void Deactivate() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Transform> _object;
  Engine::ComponentHandle<Engine::Transform> _parent;
  bool _revert = false;
  Engine::ComponentHandle<Engine::Transform> _oldParent;
  bool _hadParent = false;  // the remembered parent, empty, was the scene root
};

}  // namespace Implementations::Tutorial
