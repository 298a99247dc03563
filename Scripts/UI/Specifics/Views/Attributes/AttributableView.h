#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Implementations::UI {

/// The base of the leaf views that show one attribute of the bound object: an
/// object that is not attributable (or none) leaves the view and its last data
/// unchanged; otherwise the view shows its attribute (or its "absent" look) and
/// keeps the object.
class AttributableView : public Engine::Registered<AttributableView, AbstractDataView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributableView, Game";

  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;

 protected:
  /// Writes the attribute's look from `attributable`.
  virtual void Show(const Fundamentals::IAttributable& attributable) = 0;

  std::shared_ptr<Fundamentals::IData> _lastData;
};

}  // namespace Implementations::UI
