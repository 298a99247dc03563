#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ObjectHandle.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Implementations::UI {

/// Shows `_objectsToActivate` and hides `_objectsToDeactivate` while an object
/// is bound, the reverse when none is. Keeps no data.
/// Content: the element's fields, "_objectsToActivate", "_objectsToDeactivate".
class ActivityView : public Engine::Registered<ActivityView, AbstractDataView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.ActivityView, Game";

  std::vector<Engine::ObjectHandle>& ObjectsToActivate() { return _objectsToActivate; }
  std::vector<Engine::ObjectHandle>& ObjectsToDeactivate() { return _objectsToDeactivate; }

  std::shared_ptr<Fundamentals::IData> LastData() const override { return nullptr; }
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<Engine::ObjectHandle> _objectsToActivate;
  std::vector<Engine::ObjectHandle> _objectsToDeactivate;
};

}  // namespace Implementations::UI
