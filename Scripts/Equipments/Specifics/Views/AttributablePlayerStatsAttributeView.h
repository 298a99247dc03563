#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/Attributes/AttributableView.h"

namespace Engine {
class Text;
}

namespace Implementations::Equipments {

/// Shows an item's main stat (the first player stat under the characteristics
/// tag) rounded to the nearest whole number, halves to the even one: 12.5 shows
/// 12, 13.5 shows 14; empty without one. Content: the element's fields, "_statText".
class AttributablePlayerStatsAttributeView
    : public Engine::Registered<AttributablePlayerStatsAttributeView, UI::AttributableView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributablePlayerStatsAttributeView, Game";

  void SetText(Engine::ComponentHandle<Engine::Text> text) { _statText = text; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Show(const Fundamentals::IAttributable& attributable) override;

 private:
  Engine::ComponentHandle<Engine::Text> _statText;
};

}  // namespace Implementations::Equipments
