#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"

namespace Engine {

class JsonArchive;

/// An object that saves and loads its own members through one function that
/// serves both directions: `archive.Field("_value", _value)`.
class ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Engine.ISerializable, Engine";
  using RegisteredBases = BasesOf<ISerializable>;

  virtual ~ISerializable() = default;
  virtual void Serialize(JsonArchive& archive) = 0;
};

}  // namespace Engine
