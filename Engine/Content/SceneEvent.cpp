#include "Engine/Content/SceneEvent.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

void SceneEvent::Invoke() const {
  // A copy: a call may change the scene that holds this event.
  const std::vector<std::shared_ptr<ISceneCall>> calls = _calls;
  for (const auto& call : calls) call->Invoke();
}

void SceneEvent::Serialize(JsonArchive& archive) {
  archive.Field("_calls", _calls);
  if (!archive.IsReading()) return;
  for (const auto& call : _calls)
    if (!call) archive.Fail("expected every entry of \"_calls\" to be a scene call, found null");
}

}  // namespace Engine
