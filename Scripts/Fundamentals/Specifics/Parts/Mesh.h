#pragma once

#include <string>
#include <utility>

namespace Implementations::Fundamentals {

/// A mesh asset. Stands in for the engine's asset until its rendering layer has one;
/// attributes refer to it through `AssetReference<Mesh>`.
class Mesh {
 public:
  explicit Mesh(std::string name = {}) : _name(std::move(name)) {}
  const std::string& Name() const { return _name; }

 private:
  std::string _name;
};

}  // namespace Implementations::Fundamentals
