#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"

namespace Engine {
class Text;
}

namespace Implementations::Tutorial {

/// Activates the scene objects of "_objects" when its step begins; with "_autoDeactive", deactivates them again when it completes.
class TutorialStepEnableObjects final : public Engine::ISerializable, public ITutorialStepBehavior {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepEnableObjects, Game";
  using RegisteredBases = Engine::BasesOf<TutorialStepEnableObjects, Engine::ISerializable, ITutorialStepBehavior>;

  void Activate() override;
  void Deactivate() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<Engine::ObjectHandle> _objects;
  bool _autoDeactive = false;
};

}  // namespace Implementations::Tutorial
