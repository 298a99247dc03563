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

/// Sets the label "_textLabel" to "_text" when its step begins, remembering the text it had; with "_autoReset", puts that text back when the step completes.
class TutorialStepSetText final
    : public Engine::Registered<TutorialStepSetText, Engine::ISerializable, ITutorialStepBehavior> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepSetText, Game";

  void Activate() override;
  void Deactivate() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Text> _textLabel;
  std::string _text;
  bool _autoReset = false;
  std::string _cachedText;
};

}  // namespace Implementations::Tutorial
