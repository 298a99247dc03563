#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"

namespace Engine {
class NavMeshAgent;
}

namespace Implementations::Tutorial {

/// Sets the speed of the navigation agent "_navigationAgent" to "_speed" (metres per second)
/// when its step begins; nothing when it completes. A negative speed fails the read.
class TutorialStepSetNavigationSpeed final
    : public Engine::Registered<TutorialStepSetNavigationSpeed, Engine::ISerializable, ITutorialStepBehavior> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepSetNavigationSpeed, Game";

  void Set(Engine::NavMeshAgent& agent, float speed);
  void Activate() override;
  void Deactivate() override {}
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::NavMeshAgent> _navigationAgent;
  float _speed = 0.0f;
};

}  // namespace Implementations::Tutorial
