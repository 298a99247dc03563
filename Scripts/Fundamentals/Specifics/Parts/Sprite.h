#pragma once

#include <string>
#include <utility>

namespace Implementations::Fundamentals {

/// A 2D image asset. Stands in for the engine's asset until its rendering layer has one;
/// attributes refer to it through `AssetReference<Sprite>`.
class Sprite {
 public:
  explicit Sprite(std::string name = {}) : _name(std::move(name)) {}
  const std::string& Name() const { return _name; }

 private:
  std::string _name;
};

}  // namespace Implementations::Fundamentals
