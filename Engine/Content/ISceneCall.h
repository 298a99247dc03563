#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"

namespace Engine {

/// One call of a scene event, authored in content with its target and arguments.
class ISceneCall {
 public:
  static constexpr std::string_view kTypeName = "Engine.ISceneCall, Engine";
  using RegisteredBases = BasesOf<ISceneCall>;

  virtual ~ISceneCall() = default;
  virtual void Invoke() = 0;
};

}  // namespace Engine
