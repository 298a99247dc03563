#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Items/Specifics/Attributes/RarityAttributes.h"
#include "UI/Specifics/Views/Attributes/AttributableView.h"

namespace Engine {
class Text;
}

namespace Implementations::UI {

/// Colours `_nameText` by the item kind's rarity (under the statics tag) through
/// `_colors`, keyed by rarity class; a kind without a rarity counts as common. A
/// rarity missing from the map is a content fault: the colour stays and a warning
/// names the view's object and the rarity. Content: the element's fields,
/// "_nameText", "_colors" (Key/Value pairs of a rarity and an RGBA colour).
class AttributableColorNameView : public Engine::Registered<AttributableColorNameView, AttributableView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributableColorNameView, Game";

  using Colors = std::vector<std::pair<std::shared_ptr<Items::RarityAttribute>, glm::vec4>>;
  void SetText(Engine::ComponentHandle<Engine::Text> text) { _nameText = text; }
  void SetColors(Colors colors) { _colors = std::move(colors); }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Show(const Fundamentals::IAttributable& attributable) override;

 private:
  Engine::ComponentHandle<Engine::Text> _nameText;
  Colors _colors;
};

}  // namespace Implementations::UI
