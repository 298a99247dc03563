#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"

namespace Implementations::Tutorial {

class ITutorialOperations;

/// Calls operations of a tutorial controller by name: "_activateCalls" in order when its
/// step begins, "_deactivateCalls" when it completes. A name the controller does not know
/// is a warning naming the controller and the name, and is skipped.
/// Content: "_controller" (the object holding a component that offers named operations:
/// the auto-aim and speed-up lessons), "_activateCalls", "_deactivateCalls" (lists of names).
class TutorialStepCallOperations final : public Engine::ISerializable, public ITutorialStepBehavior {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepCallOperations, Game";
  using RegisteredBases = Engine::BasesOf<TutorialStepCallOperations, Engine::ISerializable, ITutorialStepBehavior>;

  void Activate() override;
  void Deactivate() override;
  void Serialize(Engine::JsonArchive& archive) override;

  /// The first component of the "_controller" object that offers operations, or null.
  ITutorialOperations* Controller() const;
  const std::vector<std::string>& ActivateCalls() const { return _activateCalls; }
  const std::vector<std::string>& DeactivateCalls() const { return _deactivateCalls; }

 private:
  void Call(const std::vector<std::string>& names) const;

  Engine::ObjectHandle _controller;
  std::vector<std::string> _activateCalls;
  std::vector<std::string> _deactivateCalls;
};

}  // namespace Implementations::Tutorial
