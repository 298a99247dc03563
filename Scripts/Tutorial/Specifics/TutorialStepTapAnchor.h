#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"

namespace Engine {
struct InputData;
}
namespace Implementations::Input {
class InputManager;
}

namespace Implementations::Tutorial {

/// Completes its step at any pointer press anywhere on the screen while it is registered;
/// presses while its step is not current do nothing.
class TutorialStepTapAnchor final
    : public Engine::Injectable<TutorialStepTapAnchor, Engine::Registered<TutorialStepTapAnchor, TutorialStepAnchor>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepTapAnchor, Game";

  void Construct(Input::InputManager& inputManager);

 protected:
  void OnRegistered() override;
  void OnUnregistering() override;

 private:
  void OnInputMangerPointerDownHandler(const Engine::InputData& data);

  Input::InputManager* _inputManager = nullptr;
  Engine::SubscriptionToken _pointerDown;
};

}  // namespace Implementations::Tutorial
