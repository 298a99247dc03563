#pragma once

#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::UI {

/// One entry of the instant steps' maps: a component and the value it is given.
/// Content: {"Key": reference, "Value": value}; references resolve after the
/// file is read, so entries are kept in a list rather than keyed by target.
template <class T, class V>
struct TargetValue {
  Engine::ComponentHandle<T> target;
  V value{};

  void Serialize(Engine::JsonArchive& archive) {
    archive.Field("Key", target);
    archive.Field("Value", value);
  }
};

}  // namespace Implementations::UI
