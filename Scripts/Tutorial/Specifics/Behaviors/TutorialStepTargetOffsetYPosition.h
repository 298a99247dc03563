#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"

namespace Engine {
class Transform;
}

namespace Implementations::Tutorial {

/// When its step begins, lifts or lowers "_object" to the height of "_target" plus
/// "_offset", keeping its own x and z (world space). With "_withDelay" the object's scene
/// object is made inactive first, the move waits one frame (so the target has settled) and
/// the object is made active again. A wait still pending when its anchor is disabled or
/// unloaded is dropped and the object made active again, so it never stays hidden.
class TutorialStepTargetOffsetYPosition final
    : public Engine::Registered<TutorialStepTargetOffsetYPosition, Engine::ISerializable, ITutorialStepBehavior> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepTargetOffsetYPosition, Game";

  ~TutorialStepTargetOffsetYPosition() override;

  void Set(Engine::Transform& object, Engine::Transform& target, float offset, bool withDelay);
  void Activate() override;
  void Deactivate() override {}
  void Release() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> MoveAfterFrame(Engine::CancellationToken token);
  void Move();
  void StopWaiting();

  Engine::ComponentHandle<Engine::Transform> _object;
  Engine::ComponentHandle<Engine::Transform> _target;
  float _offset = 0.0f;
  bool _withDelay = false;
  Engine::CancellationSource _wait;
  bool _waiting = false;
};

}  // namespace Implementations::Tutorial
