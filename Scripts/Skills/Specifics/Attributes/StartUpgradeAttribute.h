#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Skills {

/// A valueless marker kept for authored data; nothing reads it. It cannot be taken over
/// or copied: both throw `std::logic_error`.
class StartUpgradeAttribute : public Fundamentals::Cloneable<StartUpgradeAttribute, Fundamentals::IAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.StartUpgradeAttribute, Game";

  void SetInstance(const Fundamentals::IAttribute*) override {
    throw std::logic_error("StartUpgradeAttribute cannot take over another attribute: not implemented");
  }
  std::shared_ptr<Fundamentals::IAttribute> CopyInstance() const override {
    throw std::logic_error("StartUpgradeAttribute cannot be copied: not implemented");
  }
};

}  // namespace Implementations::Skills
