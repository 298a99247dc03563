#pragma once

#include <string>

namespace Implementations::Fundamentals {

/// What the string binder needs of a text label: a component that shows a text.
/// The engine's label component implements it once it exists; tests use a recorder.
class ITextLabel {
 public:
  virtual ~ITextLabel() = default;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace Implementations::Fundamentals
