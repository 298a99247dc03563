#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Status/Basics/OperationInfo.h"

namespace Implementations::Status {

/// The operation stack of one controlled attribute.
class IAttributeController {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.IAttributeController, Game";
  using RegisteredBases = Engine::BasesOf<IAttributeController>;

  virtual ~IAttributeController() = default;

  virtual const std::shared_ptr<Fundamentals::ITag>& Tag() const = 0;
  virtual const std::shared_ptr<Fundamentals::IAttribute>& Attribute() const = 0;
  virtual void Initialize(Fundamentals::IAttributable& container) = 0;
  virtual void AddOperationInfo(OperationInfo operation) = 0;
  /// Counts the held operations down by the frame's scaled time step.
  virtual void Update() = 0;
};

}  // namespace Implementations::Status
