/*
 * Matches an object's world height to a target's, at once or a frame later with the object hidden
 * in between. During the delay the waiting flag records that the object still has to be shown
 * again, and the cancellation source can end the coroutine.
 */
#include "Tutorial/Specifics/Behaviors/TutorialStepTargetOffsetYPosition.h"

#include <glm/vec3.hpp>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"

namespace Implementations::Tutorial {

// The coroutine uses this instance after its wait, so it must not resume once the instance is
// gone.
TutorialStepTargetOffsetYPosition::~TutorialStepTargetOffsetYPosition() { _wait.Cancel(); }

void TutorialStepTargetOffsetYPosition::Set(Engine::Transform& object, Engine::Transform& target, float offset,
                                            bool withDelay) {
  _object = Engine::ComponentHandle<Engine::Transform>(&object);
  _target = Engine::ComponentHandle<Engine::Transform>(&target);
  _offset = offset;
  _withDelay = withDelay;
}

void TutorialStepTargetOffsetYPosition::Activate() {
  // Drops an earlier wait first, so two delayed moves never overlap.
  StopWaiting();
  Engine::Transform* object = _object.Get();
  if (object == nullptr) return;
  if (!_withDelay) {
    Move();
    return;
  }
  object->GetGameObject().SetActive(false);
  _wait = Engine::CancellationSource();
  _waiting = true;
  MoveAfterFrame(_wait.Token()).Forget();
}

Engine::Task<> TutorialStepTargetOffsetYPosition::MoveAfterFrame(Engine::CancellationToken token) {
  try {
    co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  } catch (const Engine::OperationCanceled&) {
    // StopWaiting has already cleared the flag and shows the object itself.
    co_return;
  }
  _waiting = false;
  Move();
  // Resolved again, since the object may have gone during the frame. It is shown even when a lost
  // target made Move do nothing.
  if (Engine::Transform* object = _object.Get()) object->GetGameObject().SetActive(true);
}

void TutorialStepTargetOffsetYPosition::Move() {
  Engine::Transform* object = _object.Get();
  Engine::Transform* target = _target.Get();
  if (object == nullptr || target == nullptr) return;
  const glm::vec3 own = object->Position();
  // With the target at height 3 and an offset of 1.5, an object at (2, 0, 7) goes to (2, 4.5, 7).
  object->SetPosition({own.x, target->Position().y + _offset, own.z});
}

void TutorialStepTargetOffsetYPosition::Release() { StopWaiting(); }

void TutorialStepTargetOffsetYPosition::StopWaiting() {
  // Without a pending wait the object's active state is not this step's to change.
  if (!_waiting) return;
  _waiting = false;
  _wait.Cancel();
  if (Engine::Transform* object = _object.Get()) object->GetGameObject().SetActive(true);
}

void TutorialStepTargetOffsetYPosition::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_object", _object);
  archive.Field("_target", _target);
  archive.Field("_offset", _offset);
  archive.Field("_withDelay", _withDelay);
}

}  // namespace Implementations::Tutorial
