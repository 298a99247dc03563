#pragma once

#include <string>

#include "Engine/Serialization/ISerializable.h"

namespace Engine {

/// A mesh asset as the game refers to it: a name and its vertex count. The
/// geometry arrives with the window; until then meshes are identities to bind.
class Mesh : public ISerializable {
 public:
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int VertexCount() const { return _vertexCount; }
  void SetVertexCount(int count) { _vertexCount = count; }

  void Serialize(JsonArchive& archive) override;

 private:
  std::string _name;
  int _vertexCount = 0;
};

}  // namespace Engine
