#pragma once

namespace Engine {

class JsonArchive;

/// An object that saves and loads its own members through one function that
/// serves both directions: `archive.Field("_value", _value)`.
class ISerializable {
 public:
  virtual ~ISerializable() = default;
  virtual void Serialize(JsonArchive& archive) = 0;
};

}  // namespace Engine
