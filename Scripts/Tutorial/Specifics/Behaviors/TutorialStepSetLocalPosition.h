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

/// Sets the local position of "_object" to "_position" when its step begins; nothing when it completes.
class TutorialStepSetLocalPosition final
    : public Engine::Registered<TutorialStepSetLocalPosition, Engine::ISerializable, ITutorialStepBehavior> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepSetLocalPosition, Game";

  void Set(Engine::Transform& object, glm::vec3 position);
  void Activate() override;
  void Deactivate() override {}
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Transform> _object;
  glm::vec3 _position{0.0f};
};

}  // namespace Implementations::Tutorial
