#pragma once

#include <string_view>

#include "Engine/Content/ISceneCall.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Serialization/ISerializable.h"

namespace Engine {

/// A scene call that makes "_target" (a scene object) active or inactive ("_active").
class SetObjectActiveCall final : public Engine::Registered<SetObjectActiveCall, ISerializable, ISceneCall> {
 public:
  static constexpr std::string_view kTypeName = "Engine.SetObjectActiveCall, Engine";

  SetObjectActiveCall() = default;
  SetObjectActiveCall(ObjectHandle target, bool active) : _target(target), _active(active) {}
  void Invoke() override;
  void Serialize(JsonArchive& archive) override;

 private:
  ObjectHandle _target;
  bool _active = true;
};

}  // namespace Engine
