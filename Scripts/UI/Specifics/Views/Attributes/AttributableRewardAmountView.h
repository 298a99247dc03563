#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Items/Basics/ItemsManager.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Engine {
class Text;
}

namespace Implementations::UI {

/// Shows the amount of an item reward in `_amountText`: the bare number for a currency
/// kind, "X" and the number for any other (and for an item id the items manager does
/// not know). Any other object leaves it unchanged. Content: the element's fields,
/// "_amountText"; the items manager is injected.
class AttributableRewardAmountView
    : public Engine::Injectable<AttributableRewardAmountView,
                                Engine::Registered<AttributableRewardAmountView, AbstractDataView>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributableRewardAmountView, Game";

  void Construct(Items::ItemsManager& itemsManager) { _itemsManager = &itemsManager; }

  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;

  void SetText(Engine::ComponentHandle<Engine::Text> text) { _amountText = text; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Text> _amountText;
  Items::ItemsManager* _itemsManager = nullptr;
  std::shared_ptr<Fundamentals::IData> _lastData;
};

}  // namespace Implementations::UI
