#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"

namespace Engine {
class Text;
}

namespace Implementations::Tutorial {

/// Sets the time scale to "_activateTimescale" when its step begins and to "_deactivateTimescale" when it completes (both 1 by default). An anchor disabled or unloaded while its step is current restores "_deactivateTimescale" too, so a stopped game never outlives its step.
class TutorialStepChangeTimescale final
    : public Engine::Registered<TutorialStepChangeTimescale, Engine::ISerializable, ITutorialStepBehavior> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepChangeTimescale, Game";

  TutorialStepChangeTimescale() = default;
  TutorialStepChangeTimescale(float activate, float deactivate) : _activateTimescale(activate), _deactivateTimescale(deactivate) {}
  void Release() override { Deactivate(); }
  void Activate() override;
  void Deactivate() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  float _activateTimescale = 1.0f;
  float _deactivateTimescale = 1.0f;
};

}  // namespace Implementations::Tutorial
