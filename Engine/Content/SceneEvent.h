#pragma once

#include <memory>
#include <vector>

#include "Engine/Content/ISceneCall.h"

namespace Engine {

class JsonArchive;

/// A list of calls on scene objects set in content, invoked together in list order. Read
/// and written as the member's value: {"_calls": {"$values": [call, ...]}}; a null call fails
/// the read. A call whose target is gone does nothing.
class SceneEvent {
 public:
  bool Empty() const { return _calls.empty(); }
  void AddCall(std::shared_ptr<ISceneCall> call) { _calls.push_back(std::move(call)); }
  void Invoke() const;
  void Serialize(JsonArchive& archive);

 private:
  std::vector<std::shared_ptr<ISceneCall>> _calls;
};

}  // namespace Engine
