#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"

namespace Engine {
class Transform;
}

namespace Implementations::Tutorial {

/// When its step begins, puts "_object" under "_target" (keeping its world position), then
/// sets its local position to "_offset", so it stands at the target and follows it.
/// Nothing happens when the step completes.
class TutorialStepSetPositionLikeTarget final
    : public Engine::Registered<TutorialStepSetPositionLikeTarget, Engine::ISerializable, ITutorialStepBehavior> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepSetPositionLikeTarget, Game";

  void Set(Engine::Transform& object, Engine::Transform& target, glm::vec3 offset);
  void Activate() override;
  void Deactivate() override {}
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Transform> _object;
  Engine::ComponentHandle<Engine::Transform> _target;
  glm::vec3 _offset{0.0f};
};

}  // namespace Implementations::Tutorial
