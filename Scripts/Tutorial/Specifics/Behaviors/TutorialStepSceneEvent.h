#pragma once

#include <string_view>

#include "Engine/Content/SceneEvent.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"

namespace Implementations::Tutorial {

/// Invokes the scene event "_activateEvent" when its step begins and "_deactivateEvent" when
/// it completes (each only when it holds calls); an anchor that goes while its step is
/// current invokes "_deactivateEvent" too, so what the step switched on is switched off.
class TutorialStepSceneEvent final
    : public Engine::Registered<TutorialStepSceneEvent, Engine::ISerializable, ITutorialStepBehavior> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepSceneEvent, Game";

  Engine::SceneEvent& ActivateEvent() { return _activateEvent; }
  Engine::SceneEvent& DeactivateEvent() { return _deactivateEvent; }
  void Activate() override;
  void Deactivate() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::SceneEvent _activateEvent;
  Engine::SceneEvent _deactivateEvent;
};

}  // namespace Implementations::Tutorial
