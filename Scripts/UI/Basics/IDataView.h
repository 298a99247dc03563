#pragma once

#include <memory>

#include "Fundamentals/Basics/IData.h"

namespace Implementations::UI {

/// A view bound to one data object: it shows what it can of it and remembers it.
class IDataView {
 public:
  virtual ~IDataView() = default;
  /// The data last accepted, or null.
  virtual std::shared_ptr<Fundamentals::IData> LastData() const = 0;
  /// Binds the view to `data` (may be null); a view leaves itself unchanged by data it cannot show.
  virtual void Initialize(std::shared_ptr<Fundamentals::IData> data) = 0;
};

}  // namespace Implementations::UI
