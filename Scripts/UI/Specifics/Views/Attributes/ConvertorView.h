#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Converters/Basics/ConvertorsManager.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Implementations::UI {

/// Converts the bound object to `_expectedType` and binds its child views to
/// the result (to none, with the convertors' error logged, when no convertor
/// exists). Content: the element's fields, "_expectedType" (a registered type
/// name), "_views".
class ConvertorView : public Engine::Injectable<ConvertorView, Engine::Registered<ConvertorView, AbstractDataView>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.ConvertorView, Game";

  void Construct(std::shared_ptr<Converters::ConvertorsManager> convertorsManager);

  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;

  void SetExpectedType(std::string typeName) { _expectedType = std::move(typeName); }
  std::vector<Engine::ComponentHandle<AbstractDataView>>& Views() { return _views; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _expectedType;
  std::vector<Engine::ComponentHandle<AbstractDataView>> _views;
  std::shared_ptr<Converters::ConvertorsManager> _convertorsManager;
  std::shared_ptr<Fundamentals::IData> _lastData;
};

}  // namespace Implementations::UI
