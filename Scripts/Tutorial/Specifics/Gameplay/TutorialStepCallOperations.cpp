/*
 * Runs a list of named operations on a controller when a step begins and another when it
 * completes. Both entry points share Call, which looks the controller up once per list and then
 * goes through the names in order.
 */
#include "Tutorial/Specifics/Gameplay/TutorialStepCallOperations.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Tutorial/Basics/ITutorialOperations.h"

namespace Implementations::Tutorial {

ITutorialOperations* TutorialStepCallOperations::Controller() const {
  Engine::GameObject* object = _controller.Get();
  if (object == nullptr) return nullptr;
  const std::vector<ITutorialOperations*> found = object->GetComponents<ITutorialOperations>();
  return found.empty() ? nullptr : found.front();
}

void TutorialStepCallOperations::Activate() { Call(_activateCalls); }

void TutorialStepCallOperations::Deactivate() { Call(_deactivateCalls); }

void TutorialStepCallOperations::Call(const std::vector<std::string>& names) const {
  // Returns before the lookup, so a step that fills just one of its lists gets no warning about
  // the controller for the empty one.
  if (names.empty()) return;
  ITutorialOperations* controller = Controller();
  if (controller == nullptr) {
    // One warning stands for the whole list and quotes its first name.
    Engine::Log::Warning("A tutorial step's \"_controller\" {} no component with tutorial operations; '{}' and the rest are skipped",
                         _controller.Get() ? "'" + _controller->Name() + "' holds" : std::string("names"), names.front());
    return;
  }
  // An unknown name does not stop the rest: of three names with a bad second one, the first and
  // third are still called.
  for (const std::string& name : names)
    if (!controller->CallOperation(name))
      Engine::Log::Warning("Tutorial controller '{}' has no operation '{}'", _controller->Name(), name);
}

void TutorialStepCallOperations::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_controller", _controller);
  archive.Field("_activateCalls", _activateCalls);
  archive.Field("_deactivateCalls", _deactivateCalls);
}

}  // namespace Implementations::Tutorial
