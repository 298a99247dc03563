/*
 * Looks up the controller anew on each Invoke and hands it the stored operation name, reporting a
 * failed lookup or an unknown name as a warning instead of failing the scene event.
 */
#include "Tutorial/Specifics/Gameplay/TutorialOperationCall.h"

#include <vector>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Tutorial/Basics/ITutorialOperations.h"

namespace Implementations::Tutorial {

ITutorialOperations* TutorialOperationCall::Controller() const {
  Engine::GameObject* object = _controller.Get();
  if (object == nullptr) return nullptr;
  const std::vector<ITutorialOperations*> found = object->GetComponents<ITutorialOperations>();
  return found.empty() ? nullptr : found.front();
}

void TutorialOperationCall::Invoke() {
  ITutorialOperations* controller = Controller();
  if (controller == nullptr) {
    // The message covers two cases: "'X' holds no component" when the object X exists but offers
    // no operations, and "names no component" when the handle resolves to nothing.
    Engine::Log::Warning("A tutorial call's \"_controller\" {} no component with tutorial operations; '{}' is skipped",
                         _controller.Get() ? "'" + _controller->Name() + "' holds" : std::string("names"), _operation);
    return;
  }
  if (!controller->CallOperation(_operation))
    Engine::Log::Warning("Tutorial controller '{}' has no operation '{}'", _controller->Name(), _operation);
}

void TutorialOperationCall::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_controller", _controller);
  archive.Field("_operation", _operation);
}

}  // namespace Implementations::Tutorial
