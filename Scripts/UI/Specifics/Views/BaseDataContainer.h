#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Implementations::UI {

/// A view that hands the object it is bound to on to its child views, in list
/// order and depth first (a child container passes it on in turn), so one call
/// fills a whole card. Keeps the object across hide and show. Content: the
/// element's fields, "_views" (references to the child views).
class BaseDataContainer : public Engine::Registered<BaseDataContainer, AbstractDataView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.BaseDataContainer, Game";

  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  /// Stores `data` (also null) and binds every child view to it; a missing child fails with an error.
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;

  std::vector<Engine::ComponentHandle<AbstractDataView>>& Views() { return _views; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  std::vector<Engine::ComponentHandle<AbstractDataView>> _views;
  std::shared_ptr<Fundamentals::IData> _lastData;
};

}  // namespace Implementations::UI
