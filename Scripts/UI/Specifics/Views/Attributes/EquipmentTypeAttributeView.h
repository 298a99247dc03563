#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "UI/Specifics/Views/Attributes/AttributableView.h"

namespace Engine {
class Text;
}

namespace Implementations::UI {

/// Writes the name that `_typesNames` gives the item kind's equipment type (under the
/// statics tag) into `_typeText`; every kind of weapon is looked up as
/// `WeaponTypeAttribute`. Empty text without an equipment type or for a type not in the
/// map, which is keyed by type class. Content: the element's fields, "_typeText",
/// "_typesNames" (Key/Value pairs of an equipment type and a name).
class EquipmentTypeAttributeView : public Engine::Registered<EquipmentTypeAttributeView, AttributableView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.EquipmentTypeAttributeView, Game";

  using Names = std::vector<std::pair<std::shared_ptr<Items::EquipmentTypeAttribute>, std::string>>;
  void SetText(Engine::ComponentHandle<Engine::Text> text) { _typeText = text; }
  void SetTypesNames(Names names) { _typesNames = std::move(names); }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Show(const Fundamentals::IAttributable& attributable) override;

 private:
  Engine::ComponentHandle<Engine::Text> _typeText;
  Names _typesNames;
};

}  // namespace Implementations::UI
