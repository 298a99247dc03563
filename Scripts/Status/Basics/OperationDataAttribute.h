#pragma once

#include <memory>
#include <string_view>

#include "Fundamentals/Basics/AbstractAttributeVariable.h"
#include "Status/Basics/AttributeOperationData.h"

namespace Implementations::Status {

/// An attribute that holds one authored operation entry. Its copy is a new, empty one.
class OperationDataAttribute
    : public Fundamentals::AbstractAttributeVariable<OperationDataAttribute, std::shared_ptr<AttributeOperationData>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.OperationDataAttribute, Game";

  std::shared_ptr<Fundamentals::IAttribute> CopyInstance() const override { return std::make_shared<OperationDataAttribute>(); }
};

}  // namespace Implementations::Status
