#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Engine {
class Text;
}

namespace Implementations::Menus {

/// Shows an item reward as "{item id} +{amount}" in `_text`; any other object leaves it
/// unchanged. Content: the element's fields, "_text".
class ItemRewardLabel : public Engine::Registered<ItemRewardLabel, UI::AbstractDataView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.ItemRewardLabel, Game";

  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
  void SetText(Engine::ComponentHandle<Engine::Text> text) { _text = text; }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Text> _text;
  std::shared_ptr<Fundamentals::IData> _lastData;
};

}  // namespace Implementations::Menus
