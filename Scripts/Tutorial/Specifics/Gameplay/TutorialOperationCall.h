#pragma once

#include <string>
#include <string_view>

#include "Engine/Content/ISceneCall.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Tutorial {

class ITutorialOperations;

/// A scene call that runs one named operation of a tutorial controller (the auto-aim and
/// speed-up lessons), so that a step's scene events can show a lesson's button, hold the HUD
/// and switch it. An object without such a controller, or a name the controller does not know,
/// is a warning naming both, and nothing runs.
/// Content: "_controller" (the object holding the controller), "_operation" (its name).
class TutorialOperationCall final
    : public Engine::Registered<TutorialOperationCall, Engine::ISerializable, Engine::ISceneCall> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialOperationCall, Game";

  TutorialOperationCall() = default;
  TutorialOperationCall(Engine::ObjectHandle controller, std::string operation)
      : _controller(controller), _operation(std::move(operation)) {}

  void Invoke() override;
  void Serialize(Engine::JsonArchive& archive) override;

  /// The first component of the "_controller" object that offers operations, or null.
  ITutorialOperations* Controller() const;
  const std::string& Operation() const { return _operation; }

 private:
  Engine::ObjectHandle _controller;
  std::string _operation;
};

}  // namespace Implementations::Tutorial
